/* fuse.h: the steps that stand for a short run of commands.
 *
 * fuse_commands gives the first command of such a run one of these as its
 * `op`; the loop (command.cpp) then does the whole run at once and goes on
 * at the command's `after`.  Each step first checks everything the run
 * could stumble on (an operand not resolved yet, a stack that is not what
 * the run expects, a division by zero) and, when anything is unusual, runs
 * the first command by its type instead, exactly as without fusing.  The
 * commands of a run stay in the list as they were: a jump that lands in the
 * middle of one runs them one by one.
 *
 * Operands are a number constant (PUSHDBL) or a numeric variable
 * (PUSHDBLSYM); both keep the address of their value in `symbol`, the
 * constant from the start and the variable once resolved. */
#pragma once

#include "qel.h"

/* Arithmetic and comparisons, in the order of their command types. */
#define FUSED_ARITH(X) X(ADD) X(MIN) X(MUL) X(DIV)
#define FUSED_REL(X) X(LT) X(GT) X(LE) X(GE) X(EQ) X(NE)

enum fused_op : unsigned short {
    fFIRST = cLAST_COMMAND + 1,
/* fTOP_k    operand; k              the top entry k= the operand
 * fPAIR_k   operand; operand; k     pushes the result
 * fSTORE_k  k; POPDBLSYM            the result goes into the variable
 * fTOP_STORE_k   operand; k; POPDBLSYM
 * fPAIR_STORE_k  operand; operand; k; POPDBLSYM */
#define FUSED_ARITH_OPS(k) fTOP_##k, fPAIR_##k, fSTORE_##k, fTOP_STORE_##k, fPAIR_STORE_##k,
    FUSED_ARITH(FUSED_ARITH_OPS)
#undef FUSED_ARITH_OPS
/* fk_DECIDE       k; DECIDE                     compares the two top entries
 * fTOP_k_DECIDE   operand; k; DECIDE            compares the top with the operand
 * fPAIR_k_DECIDE  operand; operand; k; DECIDE */
#define FUSED_REL_OPS(k) f##k##_DECIDE, fTOP_##k##_DECIDE, fPAIR_##k##_DECIDE,
    FUSED_REL(FUSED_REL_OPS)
#undef FUSED_REL_OPS
/* The two sides of "a and b" or "a or b" when each is a comparison, l
 * being AND or OR:
 * fk_SHORT_l       k; lSHORT; GOTO      the left side: a result that
 *                                       decides goes on where the whole
 *                                       "and" or "or" is done with (see
 *                                       below), else it stays for the right
 * fTOP_k_SHORT_l   operand; k; lSHORT; GOTO
 * fPAIR_k_SHORT_l  operand; operand; k; lSHORT; GOTO
 * fk_l_DECIDE      k; l; DECIDE         the right side, joined with the
 *                                       left side's value below it, and the
 *                                       branch
 * fTOP_k_l_DECIDE  operand; k; l; DECIDE
 * fPAIR_k_l_DECIDE operand; operand; k; l; DECIDE
 * The labels between k and l (where the left side's GOTO lands) are passed
 * over.  Where the left side decides is kept in its lSHORT command: its
 * `after` is where the run goes on, and its `with` is set when the result
 * (0 for "and", 1 for "or") must be pushed there, that is unless l is
 * followed by a DECIDE, whose branch is then taken at once. */
#define FUSED_LOGIC_OPS(k)                                                   \
    f##k##_SHORT_AND, fTOP_##k##_SHORT_AND, fPAIR_##k##_SHORT_AND,           \
    f##k##_SHORT_OR, fTOP_##k##_SHORT_OR, fPAIR_##k##_SHORT_OR,              \
    f##k##_AND_DECIDE, fTOP_##k##_AND_DECIDE, fPAIR_##k##_AND_DECIDE,        \
    f##k##_OR_DECIDE, fTOP_##k##_OR_DECIDE, fPAIR_##k##_OR_DECIDE,
    FUSED_REL(FUSED_LOGIC_OPS)
#undef FUSED_LOGIC_OPS
    fAND_DECIDE,    /* AND; DECIDE */
    fOR_DECIDE,     /* OR; DECIDE */
    fCOPY,          /* operand; POPDBLSYM */
    fMARK_OPERAND,  /* PUSHFREE; operand */
    fMARK_OPERANDS, /* PUSHFREE; operand; operand */
    fELEMENT1,      /* PUSHFREE; operand; DOARRAY reading a number */
    fELEMENT2,      /* PUSHFREE; operand; operand; DOARRAY reading a number */
    fSTORE_ELEMENT1, /* PUSHFREE; operand; operand; DOARRAY assigning a number */
    fSTORE_ELEMENT2, /* PUSHFREE; operand; operand; operand; DOARRAY assigning a number */
    fFOR_HEAD,      /* operand; operand; operand; SKIPONCE: start, end and step of a FOR */
    fFOR_HEAD2,     /* operand; operand; SKIPONCE: end and step, after a start worked out */
    fFOR_STEP,      /* PUSHDBLSYM v; FORINCREMENT; POPDBLSYM v; PUSHDBLSYM v; FORCHECK; DECIDE */
    fLEND_TEXT,     /* PUSHSTRSYM v, whose text a built-in function only reads */
    fAPPEND_START,  /* PUSHSTRSYM v, where the text of v is only appended to (below) */
    fAPPEND_CALLS_START, /* the same, where the first piece may call a subroutine */
    fAPPEND_END,    /* CONCAT; POPSTRSYM v, ending v = v + an expression */
    fAPPEND_PIECE,  /* CONCAT adding one piece of v = v + e1 + e2 ... to v, the rest to come */
    fENTER_SUB,     /* PUSHSYMLIST; CLEARREFS; NUMPARAM; the parameters; REQUIRE; POP */
    fLEAVE_SUB,     /* CLEARREFS; POPSYMLIST; RETVAL; RET_FROM_FUN */
    fLAST
};

/* What fENTER_SUB knows of its subroutine (kept in the PUSHSYMLIST's
 * pointer, and in the pointer of each CLEARREFS on the way out).
 *
 * The activations that fENTER_SUB makes keep numparams and the parameters
 * in one set of symbols per subroutine, `slots`, which the commands of the
 * subroutine that read or write them point to for good: a call binds its
 * parameters by writing their values there, not by pointing every command
 * at new symbols.  The scope of such an activation holds symbols of the
 * same names linked to these, so that every lookup by name finds them.  A
 * call made while another activation of the subroutine made this way is
 * active first saves the values there; its return puts them back.
 * Activations made by the commands one by one (missing arguments, array
 * parameters, debugging) have symbols of their own: while the innermost
 * activation is one of those, the commands look their symbols up again as
 * usual. */
enum : unsigned char { NO_ACTIVATION = 0, SLOTS_ACTIVATION, OWN_ACTIVATION };

struct sub_frame {
    int symbols;        /* numparams and the parameters */
    const char **names; /* their names, numparams first */
    int *kinds;         /* per parameter, SE_NUMBER or SE_STRING */
    symbol *slots;      /* per symbol, where activations of this kind keep it */
    bool strings;       /* whether any parameter is a string */
    /* Per symbol, in the order they are made, the commands of the
     * subroutine that read or write it, each list ended by a null. */
    command **users;
    /* The other commands of the subroutine that may cache a symbol,
     * ended by a null. */
    command **others;
    /* Scopes of finished activations that held only numparams and the
     * parameters, kept whole for the next ones (linked by `next`). */
    symlist *spare = nullptr;
    /* Whether the users were pointed at `slots` and not cleared since
     * (cleared, they may come to point there again by looking up). */
    bool bound = false;
    /* The kind of the innermost active activation: none, one made through
     * `slots`, or one with symbols of its own; each activation's scope
     * keeps the kind that was innermost before it (`outer_kind`). */
    unsigned char innermost = NO_ACTIVATION;
    /* Active activations made through `slots`.  While one is active, an
     * inner one keeps the values it finds there in the symbols of its own
     * scope, and its return puts them back. */
    int in_slots = 0;
};

/* The loop's bookkeeping when CLEARREFS runs by its type (command.cpp). */
void clearrefs_of_frame(command *cmd);
