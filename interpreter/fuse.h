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

/* The operators of the arithmetic and comparison steps, in the order of
 * their command types: M(X, k) for each k. */
#define FUSED_ARITH(M, X) M(X, ADD) M(X, MIN) M(X, MUL) M(X, DIV)
#define FUSED_REL(M, X) M(X, LT) M(X, GT) M(X, LE) M(X, GE) M(X, EQ) M(X, NE)

/* For each arithmetic operator k:
 *   TOP_k         the top entry k= the operand
 *   PAIR_k        pushes the result
 *   STORE_k, TOP_STORE_k, PAIR_STORE_k   the result goes into the variable */
#define FUSED_ARITH_STEPS(X, k)                                              \
    X(TOP_##k, "operand; DBL" #k)                                            \
    X(PAIR_##k, "operand; operand; DBL" #k)                                  \
    X(STORE_##k, "DBL" #k "; POPDBLSYM")                                     \
    X(TOP_STORE_##k, "operand; DBL" #k "; POPDBLSYM")                        \
    X(PAIR_STORE_##k, "operand; operand; DBL" #k "; POPDBLSYM")

/* For each comparison k: k_DECIDE compares the two top entries,
 * TOP_k_DECIDE the top with the operand, PAIR_k_DECIDE two operands. */
#define FUSED_REL_STEPS(X, k)                                                \
    X(k##_DECIDE, #k "; DECIDE")                                             \
    X(TOP_##k##_DECIDE, "operand; " #k "; DECIDE")                           \
    X(PAIR_##k##_DECIDE, "operand; operand; " #k "; DECIDE")

/* The two sides of "a and b" or "a or b" when each is a comparison k, l
 * being AND or OR:
 *   k_SHORT_l, TOP_k_SHORT_l, PAIR_k_SHORT_l   the left side: a result
 *       that decides goes on where the whole "and" or "or" is done with
 *       (see below), else it stays for the right
 *   k_l_DECIDE, TOP_k_l_DECIDE, PAIR_k_l_DECIDE   the right side, joined
 *       with the left side's value below it, and the branch
 * The labels between k and l (where the left side's GOTO lands) are passed
 * over.  Where the left side decides is kept in its lSHORT command: its
 * `after` is where the run goes on, and its `with` is set when the result
 * (0 for "and", 1 for "or") must be pushed there, that is unless l is
 * followed by a DECIDE, whose branch is then taken at once. */
#define FUSED_LOGIC_STEPS(X, k)                                              \
    X(k##_SHORT_AND, #k "; ANDSHORT; GOTO")                                  \
    X(TOP_##k##_SHORT_AND, "operand; " #k "; ANDSHORT; GOTO")                \
    X(PAIR_##k##_SHORT_AND, "operand; operand; " #k "; ANDSHORT; GOTO")      \
    X(k##_SHORT_OR, #k "; ORSHORT; GOTO")                                    \
    X(TOP_##k##_SHORT_OR, "operand; " #k "; ORSHORT; GOTO")                  \
    X(PAIR_##k##_SHORT_OR, "operand; operand; " #k "; ORSHORT; GOTO")        \
    X(k##_AND_DECIDE, #k "; AND; DECIDE")                                    \
    X(TOP_##k##_AND_DECIDE, "operand; " #k "; AND; DECIDE")                  \
    X(PAIR_##k##_AND_DECIDE, "operand; operand; " #k "; AND; DECIDE")        \
    X(k##_OR_DECIDE, #k "; OR; DECIDE")                                      \
    X(TOP_##k##_OR_DECIDE, "operand; " #k "; OR; DECIDE")                    \
    X(PAIR_##k##_OR_DECIDE, "operand; operand; " #k "; OR; DECIDE")

/* Every fused step, in the order of their ops: X(name, the run of commands
 * it stands for).  The step's op is f<name>, and the loop's handler of it
 * the label step_<name> (command.cpp), which the loop's table of steps
 * takes from this list. */
#define FUSED_STEPS(X)                                                       \
    FUSED_ARITH(FUSED_ARITH_STEPS, X)                                        \
    FUSED_REL(FUSED_REL_STEPS, X)                                            \
    FUSED_REL(FUSED_LOGIC_STEPS, X)                                          \
    X(AND_DECIDE, "AND; DECIDE")                                             \
    X(OR_DECIDE, "OR; DECIDE")                                               \
    X(COPY, "operand; POPDBLSYM")                                            \
    X(MARK_OPERAND, "PUSHFREE; operand")                                     \
    X(MARK_OPERANDS, "PUSHFREE; operand; operand")                           \
    X(ELEMENT1, "PUSHFREE; operand; DOARRAY reading a number")               \
    X(ELEMENT2, "PUSHFREE; operand; operand; DOARRAY reading a number")      \
    X(STORE_ELEMENT1, "PUSHFREE; operand; operand; DOARRAY assigning a number") \
    X(STORE_ELEMENT2, "PUSHFREE; operand; operand; operand; DOARRAY assigning a number") \
    X(FOR_HEAD, "operand; operand; operand; SKIPONCE: start, end and step of a FOR") \
    X(FOR_HEAD2, "operand; operand; SKIPONCE: end and step, after a start worked out") \
    X(FOR_STEP, "PUSHDBLSYM v; FORINCREMENT; POPDBLSYM v; PUSHDBLSYM v; FORCHECK; DECIDE") \
    X(LEND_TEXT, "PUSHSTRSYM v, whose text a built-in function only reads")  \
    X(APPEND_START, "PUSHSTRSYM v, where the text of v is only appended to (below)") \
    X(APPEND_CALLS_START, "the same, where the first piece may call a subroutine") \
    X(APPEND_END, "CONCAT; POPSTRSYM v, ending v = v + an expression")       \
    X(APPEND_PIECE, "CONCAT adding one piece of v = v + e1 + e2 ... to v, the rest to come") \
    X(ENTER_SUB, "PUSHSYMLIST; CLEARREFS; NUMPARAM; the parameters; REQUIRE; POP") \
    X(LEAVE_SUB, "CLEARREFS; POPSYMLIST; RETVAL; RET_FROM_FUN")

enum fused_op : unsigned short {
    fFIRST = cLAST_COMMAND + 1,
#define FUSED_OP(name, meaning) f##name,
    FUSED_STEPS(FUSED_OP)
#undef FUSED_OP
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
