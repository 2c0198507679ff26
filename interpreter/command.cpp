/* command.cpp: the command list and the execution loop.
 *
 * The grammar appends commands to one doubly linked list that always ends in
 * one empty record, cmdhead: appending fills that record and hangs a fresh
 * empty one behind it, so a command pointer stays valid for the whole run and
 * the loop ends when `current` reaches the empty tail.  Commands are never
 * freed; COMPILE only appends.  This file also holds END, EXIT, ERROR,
 * COMPILE, EXECUTE and the documentation lines. */
#include "qel.h"
#include "fuse.h"
#include "operators.h"

#include <string>
#include <unistd.h>

command *cmdroot = nullptr, *cmdhead = nullptr, *lastcmd = nullptr, *current = nullptr;
command *lastref = nullptr, *firstref = nullptr;
int commandcount = 0;
int endreason = 0;
int exitcode = 0;
command *docuhead = nullptr;
int docucount = 0;

/* The entry that lends a string variable's text where it lies: no copy, only
 * where to find it (the start of an append). */
static inline stackentry *push_lent_text(char **slot) {
    stackentry *e = push();
    e->type = SE_STRING;
    e->pointer = nullptr;
    e->slot = slot;
    return e;
}

static command *docutail = nullptr;

const char *explanation[cLAST_COMMAND + 1];

/* The executors, indexed by type; none for the types the loop only passes
 * over or handles itself. */
static void x_none_placeholder(command *, void *) {}
#define x_none x_none_placeholder
#define x_loop x_none_placeholder
#define x_never x_none_placeholder
static executor_fn executors[cLAST_COMMAND] = {
#define CMD(num, name, debug, exec) x_##exec,
#include "command_rows.def"
#undef CMD
};
#undef x_none
#undef x_loop
#undef x_never

/* How the loop treats each type: call its executor, pass over it, handle
 * it itself, or report it as not implemented. */
enum : unsigned char { RUN_EXECUTOR = 0, RUN_PASSIVE, RUN_LOOP, RUN_NEVER };
static unsigned char run_kind[cLAST_COMMAND + 1];

void init_commands(void) {
    for (int i = 0; i <= cLAST_COMMAND; i++) explanation[i] = "???";
#define CMD(num, name, debug, exec) explanation[num] = debug;
#include "command_rows.def"
#undef CMD
    run_kind[cLAST_COMMAND] = RUN_NEVER;
#define CMD(num, name, debug, exec)                                          \
    run_kind[num] = !strcmp(#exec, "none")    ? RUN_PASSIVE                  \
                    : !strcmp(#exec, "never") ? RUN_NEVER                    \
                    : !strcmp(#exec, "loop")  ? RUN_LOOP                     \
                                              : RUN_EXECUTOR;
#include "command_rows.def"
#undef CMD
    cmdroot = cmdhead = new command;
    lastcmd = nullptr;
    commandcount = 0;
}

// Fills the empty tail, hangs a new one behind it and answers the filled record. The caller sets
// what is particular to the type (pointer, jump, args) afterwards, through the returned pointer;
// name is interned here, so the caller's buffer is not kept.
command *add_command(int type, const char *name) {
    if (infolevel >= DEBUG) std_diag("creating", type, name);
    command *cmd = cmdhead;
    cmd->type = type;
    // op starts out equal to type. The run jumps by op, which may later name a fused step, while
    // type keeps the plain command that such a step falls back on. So whoever changes op must
    // leave type alone.
    cmd->op = (unsigned short)type;
    cmd->line = yylineno;
    cmd->lib = currlib;
    cmd->serial = commandcount++;
    cmd->name = (name && *name) ? (char *)intern_name(name) : nullptr;
    cmd->pointer = nullptr;
    cmd->jump = nullptr;
    cmd->next_linked = nullptr;
    cmd->switch_id = get_switch_id();
    // The first DATA command of a library becomes the place where its reading starts; later ones
    // leave both pointers as they are.
    if (type == cDATA && currlib && !currlib->datapointer) {
        currlib->datapointer = cmd;
        if (!currlib->firstdata) currlib->firstdata = cmd;
    }
    // The test is for a null pointer, not for an empty text: a command added with "" has a null
    // name but still joins the chain of named commands.
    if (name) {
        if (lastref) lastref->next_named = cmd;
        lastref = cmd;
    }
    command *tail = new command;
    tail->prev = cmd;
    cmd->next = tail;
    lastcmd = cmd;
    cmdhead = tail;
    return cmd;
}

// Answers the first command from c onwards that does something, or the tail. The tail is tested
// before its type is looked at, and it is a good answer to keep: if COMPILE appends later, the
// same record becomes the first new command.
command *skip_passive(command *c) {
    while (c && c != cmdhead && run_kind[c->type] == RUN_PASSIVE) c = c->next;
    return c;
}

void not_implemented(command *cmd) {
    int type = cmd->type;
    const char *name = (type >= 0 && type <= cLAST_COMMAND) ? explanation[type] : "???";
    const char *after = (type + 1 >= 0 && type + 1 <= cLAST_COMMAND) ? explanation[type + 1] : "???";
    qerrorf(ERROR, "Command %s (%d, right before '%s') not implemented", name, type, after);
}

/* ------------------------------------------------------------------ */
/* Documentation mode and docu$().                                     */

static void read_a_line(void) {
    // A longer line arrives in pieces of up to 19 characters, and reading goes on until the piece
    // with the newline or the end of input. Typing 45 characters and RETURN takes three reads (19,
    // 19 and 7 with the newline), so nothing is left over to answer the next prompt.
    char buffer[20];
    while (fgets(buffer, sizeof buffer, stdin))
        if (strchr(buffer, '\n')) break;
}

// Walks the whole command list and not the docuhead chain, so that with debugging on the commands
// passed over can be shown too.
static void print_documentation(void) {
    int count = 0;
    for (command *cmd = cmdroot; cmd && cmd != cmdhead; cmd = cmd->next) {
        if (cmd->type == cDOCU) {
            if (infolevel >= DEBUG) std_diag("executing", cmd->type, cmd->name);
            printf("%s\n", (const char *)cmd->pointer);
            count++;
            // Pauses after documentation commands 24, 48 and so on. The closing prompt comes in
            // addition, so a text of exactly 24 lines stops twice.
            if (hold_docu && count % 24 == 0) {
                fputs("---Press RETURN to continue ", stdout);
                fflush(stdout);
                read_a_line();
            }
        } else if (infolevel >= DEBUG) {
            std_diag("skipping", cmd->type, cmd->name);
        }
    }
    if (!count) fputs("---No embbeded documentation\n", stdout);
    if (hold_docu) {
        fputs("---End of embbedded documentation, press RETURN ", stdout);
        fflush(stdout);
        read_a_line();
    }
    fflush(stdout);
}

// Takes over text: it is either freed here, for a library, or kept in the command for the rest of
// the run. A null text is stored as an empty string, so readers of cmd->pointer can print it
// without a test.
void create_docu(char *text) {
    if (inlib) {
        my_free(text);
        return;
    }
    command *cmd = add_command(cDOCU, nullptr);
    cmd->pointer = text ? text : my_strdup("");
    if (docutail)
        docutail->next_linked = cmd;
    else
        docuhead = cmd;
    docutail = cmd;
    docucount++;
}

// Makes docu$ with the lines at indices 1 to docucount and an empty string at index 0. Three lines
// give a bound of 4; no lines leave index 0 alone. The texts are copies, so a program that assigns
// to an element does not touch the text held by the command.
void create_docu_array(void) {
    symbol *sym = get_sym("main.docu$", SYM_ARRAY, CREATE_GLOBAL);
    arraydesc *ar = create_array('s', 1);
    ar->bounds[0] = docucount + 1;
    char **texts = (char **)my_malloc(sizeof(char *) * (docucount + 1));
    texts[0] = my_strdup("");
    int i = 1;
    for (command *cmd = docuhead; cmd && i <= docucount; cmd = cmd->next_linked)
        texts[i++] = my_strdup((const char *)cmd->pointer);
    ar->pointer = texts;
    sym->pointer = ar;
}

/* ------------------------------------------------------------------ */
/* The execution loop.                                                 */

/* What SKIPONCE runs next (the GOTO it does not skip goes on at once to
 * where that jump lands, once it has been made). */
static inline command *past_skiponce(command *skip) {
    // A set tag jumps over one command, and the tag has to be read before the next line clears it.
    // With the tag at 1 this answers the second command after skip; the next time, with the tag at
    // 0, it answers the first.
    command *following = skip->tag ? skip->next->next : skip->next;
    skip->tag = 0;
    // `after` is null until the GOTO has run once and worked out its landing place. Until then the
    // GOTO itself is answered, and its own handler fills it in.
    if (following->type == cQGOTO && following->after) following = following->after;
    return following;
}

/* The loop variable of a FOR's step (fFOR_STEP), when the step's three
 * commands have all resolved it; else none. */
static inline double *for_step_variable(command *step) {
    double *v = (double *)step->symbol;
    command *store = step->with;
    if (!v || store->symbol != v || store->next->symbol != v) return nullptr;
    return v;
}

/* The step itself, with start, end and step of its FOR: the variable goes
 * up by the step and is checked against start and end.  Answers where the
 * run goes on. */
__attribute__((always_inline)) static inline command *for_step_next(command *step, double *v, double s0, double e,
                                                                    double st) {
    double before = *v;
    double value = before + st;
    *v = value;
    bool inside = !for_step_ends(step->next, before, value, st) && for_in_range(value, s0, e, st);
    return inside ? step->after->next : step->after;
}

/* The root entry is never a number (its type stays SE_ROOT), so its type
 * alone tells. */
static inline bool is_number(const stackentry *e) { return e->type == SE_NUMBER; }

/* A number pushed in place of what the commands of a fused step would
 * have pushed and popped on the way. */
static inline void push_result(double d) {
    stackentry *e = push();
    e->type = SE_NUMBER;
    e->value = d;
}

/* A result written into the top entry, which no longer lends a text. */
static inline void set_top(stackentry *e, double d) {
    e->value = d;
    e->slot = nullptr;
    e->lend_array = nullptr;
}

/* Points the commands of the subroutine that use numparams and the
 * parameters at `slots`, or (with none) lets them look up their symbols
 * again. */
static void bind_users(sub_frame *frame, bool to_slots) {
    command **refs = frame->users;
    for (int i = 0; i < frame->symbols; i++) {
        symbol *s = &frame->slots[i];
        void *slot = !to_slots ? nullptr : s->type == SYM_STRING ? (void *)&s->pointer : (void *)&s->value;
        for (; *refs; refs++) (*refs)->symbol = slot;
        refs++;
    }
    frame->bound = to_slots;
}

/* The values of n numeric symbols in `slots` go to the n symbols of a
 * scope's list from `saved` on, or come back from there.  Most subroutines
 * have one or two parameters: those counts go without a loop. */
__attribute__((always_inline)) static inline void save_numbers(const symbol *slots, symbol *saved, int n) {
    switch (n) {
    case 2:
        saved->value = slots[0].value;
        saved->next->value = slots[1].value;
        return;
    case 3:
        saved->value = slots[0].value;
        saved = saved->next;
        saved->value = slots[1].value;
        saved->next->value = slots[2].value;
        return;
    default:
        for (int i = 0; i < n; i++, saved = saved->next) saved->value = slots[i].value;
    }
}

__attribute__((always_inline)) static inline void restore_numbers(symbol *slots, const symbol *saved, int n) {
    switch (n) {
    case 2:
        slots[0].value = saved->value;
        slots[1].value = saved->next->value;
        return;
    case 3:
        slots[0].value = saved->value;
        saved = saved->next;
        slots[1].value = saved->value;
        slots[2].value = saved->next->value;
        return;
    default:
        for (int i = 0; i < n; i++, saved = saved->next) slots[i].value = saved->value;
    }
}

/* An activation of the subroutine ends, with its scope still innermost:
 * the values in `slots` go (back to an outer activation's, when one made
 * through them is active), and when the activation now innermost has
 * symbols of its own, the commands look them up again. */
__attribute__((always_inline)) static inline void end_activation(sub_frame *frame, symlist *scope) {
    if (scope->owner == frame && frame->in_slots > 0) {
        const bool restore = --frame->in_slots > 0;
        symbol *saved = scope->first;
        if (!frame->strings) {
            if (restore) restore_numbers(frame->slots, saved, frame->symbols);
        } else {
            for (int i = 0; i < frame->symbols; i++, saved = saved->next) {
                symbol *s = &frame->slots[i];
                if (s->type == SYM_STRING) {
                    my_free(s->pointer);
                    s->pointer = restore ? saved->pointer : nullptr;
                    saved->pointer = nullptr;
                } else if (restore) {
                    s->value = saved->value;
                }
            }
        }
    }
    frame->innermost = scope->outer_kind;
    /* (Even when not bound: looked up again since, they found `slots`.) */
    if (frame->innermost == OWN_ACTIVATION) bind_users(frame, false);
}

void clearrefs_of_frame(command *cmd) {
    command *push = cmd->prev;
    if (push && push->type == cPUSHSYMLIST && push->pointer) {
        /* The way in, by the commands: an activation with symbols of its
         * own, which the commands look up now that they are cleared. */
        sub_frame *frame = (sub_frame *)push->pointer;
        symhead->outer_kind = frame->innermost;
        frame->innermost = OWN_ACTIVATION;
        frame->bound = false;
    } else if (cmd->pointer) {
        sub_frame *frame = (sub_frame *)cmd->pointer;
        end_activation(frame, symhead);
        frame->bound = false;
    }
}

/* The loop's own way into a subroutine (fENTER_SUB, fuse.h): with one
 * argument of each parameter's kind above the marker, the new scope gets
 * numparams and the parameters, as the commands would make them, and the
 * arguments and the marker leave the stack.  false, having changed
 * nothing, for any other stack (the commands then do it one by one). */
__attribute__((always_inline)) static inline bool enter_subroutine(sub_frame *frame) {
    const int count = frame->symbols - 1;
    /* The root entry's type is none of the kinds, nor SE_FREE, so the
     * search ends there at the latest. */
    stackentry *e = stackhead->prev;
    for (int i = 0; i < count; i++) {
        if (e->type != frame->kinds[i]) return false;
        e = e->prev;
    }
    if (e->type != SE_FREE) return false;
    for (command **c = frame->others; *c; c++) (*c)->symbol = nullptr;
    symbol *slots = frame->slots;
    if (!frame->bound) bind_users(frame, true);
    /* A scope kept from an earlier activation holds the same symbols in
     * the same order; else they are made as the commands would, linked to
     * `slots`. */
    symlist *scope = frame->spare;
    if (scope) {
        frame->spare = scope->next;
        scope->next = nullptr;
        scope->prev = symhead;
        symhead->next = scope;
        symhead = scope;
    } else {
        pushsymlist();
        symhead->owner = frame;
        create_local(frame->names[0], SYM_NUMBER)->link = &slots[0];
        for (int i = 0; i < count; i++)
            create_local(frame->names[i + 1], frame->kinds[i] == SE_NUMBER ? SYM_NUMBER : SYM_STRING)->link =
                &slots[i + 1];
        scope = symhead;
    }
    if (frame->in_slots) {
        /* An outer activation's values wait in this scope's own symbols
         * for this one's return. */
        symbol *saved = scope->first;
        if (!frame->strings) {
            save_numbers(slots, saved, count + 1);
        } else {
            for (int i = 0; i <= count; i++, saved = saved->next) {
                symbol *s = &slots[i];
                if (s->type == SYM_STRING) {
                    /* An append to the parameter in progress out there
                     * keeps the text it stands for. */
                    text_store_ahead((char **)&s->pointer);
                    saved->pointer = s->pointer;
                    s->pointer = nullptr;
                } else {
                    saved->value = s->value;
                }
            }
        }
    }
    frame->in_slots++;
    scope->outer_kind = frame->innermost;
    frame->innermost = SLOTS_ACTIVATION;
    slots[0].value = count;
    for (int i = 0; i < count; i++) {
        stackentry *arg = stackhead->prev;
        stackhead = arg;
        symbol *s = &slots[i + 1];
        if (frame->kinds[i] == SE_NUMBER) {
            s->value = arg->value;
        } else {
            char *text = (char *)arg->pointer;
            arg->pointer = nullptr;
            s->pointer = text ? text : my_strdup("");
        }
    }
    stackhead = stackhead->prev;
    return true;
}

/* The loop's own way out of a subroutine (fLEAVE_SUB, fuse.h), run at its
 * first CLEARREFS: with a value of the declared kind on top of the return
 * entry (or none, when the RETURN gave none: the declared kind's default),
 * the scope goes and the value takes the return entry's place.  Answers
 * the call, after which the run goes on, or none, having changed nothing,
 * for any other stack (the commands then do it one by one). */
__attribute__((always_inline)) static inline command *leave_subroutine(command *cmd) {
    command *retval = cmd->with;
    stackentry *top = stackhead->prev;
    if (top == stackroot) return nullptr;
    const bool defaulted = retval->args == 0 && retval->tag != 0;
    if (defaulted) {
        if (top->type != SE_RETCALL) return nullptr;
    } else {
        if (retval->args != retval->tag) return nullptr;
        /* The root entry's type is never SE_RETCALL. */
        if (top->prev->type != SE_RETCALL) return nullptr;
    }
    sub_frame *frame = (sub_frame *)cmd->pointer;
    symlist *scope = symhead;
    if (frame) {
        for (command **c = frame->others; *c; c++) (*c)->symbol = nullptr;
        /* An activation with symbols of its own had the commands point at
         * them. */
        if (scope->owner != frame) bind_users(frame, false);
        end_activation(frame, scope);
    } else {
        clear_refs(cmd);
    }
    if (frame && scope->owner == frame && scope->count == frame->symbols && !scope->index) {
        /* Only what the way in made: kept whole for the next activation. */
        symhead = scope->prev;
        symhead->next = nullptr;
        scope->next = frame->spare;
        frame->spare = scope;
    } else {
        popsymlist();
    }
    if (defaulted) {
        if (retval->tag == 2)
            push_string_copy("");
        else
            push_number(0);
    }
    stackentry *ret = stackhead->prev->prev;
    relink_top_two();
    stackhead = ret;
    command *call = (command *)ret->pointer;
    ret->pointer = nullptr;
    return call;
}

/* The commands that make up most of any loop, which the loop runs itself
 * without a call: X(type, path, what the loop does of it).  Each does
 * exactly what its executor does and leaves anything unusual to it; its
 * handler in the loop is the label `path`, shared by the types that one
 * handler does, and the trace shows it by its type's name as any other
 * command. */
#define QUICK_PATHS(X)                                                       \
    X(PUSHDBL, pushdbl, "push the constant")                                 \
    X(PUSHDBLSYM, pushdblsym, "push the resolved variable")                  \
    X(POPDBLSYM, popdblsym, "pop a number into the resolved variable")       \
    X(QGOTO, qgoto, "jump to the first command after the label that does something") \
    X(REQUIRE, require, "a parameter of the expected kind")                  \
    X(LT, relop, "compare two numbers")                                      \
    X(GT, relop, "compare two numbers")                                      \
    X(LE, relop, "compare two numbers")                                      \
    X(GE, relop, "compare two numbers")                                      \
    X(EQ, relop, "compare two numbers")                                      \
    X(NE, relop, "compare two numbers")                                      \
    X(DECIDE, decide, "pop a number; not 0 skips the next command")          \
    X(DBLADD, dblbin, "add two numbers")                                     \
    X(DBLMIN, dblbin, "subtract two numbers")                                \
    X(DBLMUL, dblbin, "multiply two numbers")                                \
    X(DBLDIV, dblbin, "divide two numbers")                                  \
    X(PUSHFREE, pushfree, "push an argument marker")                         \
    X(POP, pop_any, "drop the top entry")                                    \
    X(SKIPONCE, skiponce, "skip the next command once, when armed")          \
    X(FORINCREMENT, forincrement, "add the step to a FOR's value")           \
    X(FORCHECK, forcheck, "whether a FOR's value lies in its range")         \
    X(RET_FROM_FUN, ret_from_fun, "return from a subroutine, its return entry on top") \
    X(QCALL, qcall, "call a resolved subroutine")                            \
    X(RETVAL, retval, "a return value of the declared kind")                 \
    X(DOARRAY, doarray, "read a number element, or a text element appended in place") \
    X(FUNCTION, function, "the numeric built-ins and the string functions done in place") \
    X(ANDSHORT, logical_shortcut, "AND's left side")                         \
    X(ORSHORT, logical_shortcut, "OR's left side")                           \
    X(AND, boole, "logical and of two numbers")                              \
    X(OR, boole, "logical or of two numbers")

void run_it(void *app) {
    current = cmdroot;
    if (print_docu) {
        print_documentation();
    } else {
        /* Every command jumps straight to the handler of its op.  By type:
         * the quick paths (QUICK_PATHS above) run here without a call; the
         * rest go by how the loop treats their type.  Above the types come
         * the fused steps (FUSED_STEPS, fuse.h).  With debugging on, every
         * op goes through the trace, which shows each command and runs it
         * by its type. */
        static void *plain[cLAST_COMMAND + 1];
        static void *fused[fLAST];
        static void *traced[fLAST];
        if (!plain[0]) {
            for (int t = 0; t <= cLAST_COMMAND; t++) {
                unsigned kind = run_kind[t];
                plain[t] = t == 0 || kind == RUN_NEVER ? &&never
                           : kind == RUN_PASSIVE       ? &&passive
                           : kind == RUN_LOOP          ? &&loop
                                                       : &&executor;
            }
#define QUICK_PATH_JUMP(type, path, meaning) plain[c##type] = &&path;
            QUICK_PATHS(QUICK_PATH_JUMP)
#undef QUICK_PATH_JUMP
            for (int op = 0; op < fLAST; op++) {
                fused[op] = op <= cLAST_COMMAND ? plain[op] : &&never;
                traced[op] = &&trace;
            }
#define FUSED_STEP_JUMP(name, meaning) fused[f##name] = &&step_##name;
            FUSED_STEPS(FUSED_STEP_JUMP)
#undef FUSED_STEP_JUMP
        }
        const bool debugging = infolevel >= DEBUG;
        if (!debugging) fuse_commands(cmdroot);
        void *const *ops = debugging ? traced : fused;
        command *cmd;

/* Runs cmd.  A fused step that does not apply this time runs its first
 * command by its type, and the rest follow one by one.  `current` follows
 * only where something may look at it: before an executor or anything
 * else that may report an error or jump. */
#define DISPATCH() goto *ops[cmd->op]
#define PLAIN() goto *plain[cmd->type]
/* The value of an operand, once it has one. */
#define OPERAND(c, var)                                                      \
    const double *var = (const double *)(c)->symbol;                         \
    if (!var) PLAIN()

    next:
        if (endreason != 0) goto finished;
        cmd = current;
        DISPATCH();

    trace:
        current = cmd;
        if (cmd == cmdhead) goto finished;
        std_diag("executing", cmd->type, cmd->name);
        if (cmd->type == cQGOTO) {
            cmd = cmd->jump->next;
            DISPATCH();
        }
        goto *plain[(unsigned)cmd->type <= cLAST_COMMAND ? cmd->type : cLAST_COMMAND];

    pushdbl: {
        stackentry *e = push();
        e->type = SE_NUMBER;
        e->value = *(const double *)cmd->pointer;
        cmd = cmd->next;
        DISPATCH();
    }
    pushdblsym:
        if (cmd->symbol) {
            stackentry *e = push();
            e->type = SE_NUMBER;
            e->value = *(const double *)cmd->symbol;
            cmd = cmd->next;
            DISPATCH();
        }
        goto executor;
    popdblsym:
        if (cmd->symbol) {
            current = cmd;
            stackentry *e = pop(SE_NUMBER);
            *(double *)cmd->symbol = e->value;
            current = cmd->next;
            goto next;
        }
        goto executor;
    qgoto: {
        /* Lands on the first command after the label that does something
         * (the trace lands on the label's next, to show each command). */
        command *to = cmd->after;
        if (__builtin_expect(!to, 0)) to = cmd->after = skip_passive(cmd->jump->next);
        cmd = to;
        DISPATCH();
    }
    require: {
        stackentry *top = stackhead->prev;
        if (top != stackroot && top->type == cmd->args) {
            cmd = cmd->next;
            DISPATCH();
        }
        goto executor;
    }
    relop: {
        stackentry *right = stackhead->prev;
        stackentry *left = right->prev;
        if (right == stackroot || left == stackroot || right->type != SE_NUMBER || left->type != SE_NUMBER)
            goto executor;
        set_top(left, compare(cmd->type, left->value, right->value) ? 1 : 0);
        stackhead = right;
        cmd = cmd->next;
        DISPATCH();
    }
    decide:
        current = cmd;
        if (pop(SE_NUMBER)->value != 0) current = cmd->next;
        current = current->next;
        goto next;
    dblbin: {
        stackentry *right = stackhead->prev;
        stackentry *left = right->prev;
        if (right == stackroot || left == stackroot || right->type != SE_NUMBER || left->type != SE_NUMBER)
            goto executor;
        double r;
        if (!arith(cmd->type, left->value, right->value, &r)) goto executor;
        set_top(left, r);
        stackhead = right;
        cmd = cmd->next;
        DISPATCH();
    }
    pushfree:
        push()->type = SE_FREE;
        cmd = cmd->next;
        DISPATCH();
    pop_any:
        current = cmd;
        pop(SE_ANY);
        current = cmd->next;
        goto next;
    skiponce: {
        command *following = cmd->tag ? cmd->next->next : cmd->next;
        cmd->tag = 0;
        cmd = following;
        DISPATCH();
    }
    forincrement: {
        /* value += step; both stay on the stack. */
        stackentry *value = stackhead->prev;
        if (value == stackroot || value->prev == stackroot) goto executor;
        for_increment(cmd, value, value->prev);
        cmd = cmd->next;
        DISPATCH();
    }
    forcheck: {
        /* start, end, step, value -> whether value is in range. */
        stackentry *value = stackhead->prev;
        if (value == stackroot || value->type != SE_NUMBER) goto executor;
        stackentry *step = value->prev;
        if (step == stackroot || step->type != SE_NUMBER) goto executor;
        stackentry *end = step->prev;
        if (end == stackroot || end->type != SE_NUMBER) goto executor;
        stackentry *start = end->prev;
        if (start == stackroot) goto executor;
        start->type = SE_NUMBER;
        start->value = for_in_range(value->value, start->value, end->value, step->value) ? 1 : 0;
        stackhead = end;
        cmd = cmd->next;
        DISPATCH();
    }
    qcall: {
        /* The return entry goes below the arguments, as for any call. */
        stackentry *ret = push();
        ret->type = SE_RETCALL;
        ret->pointer = cmd;
        stackentry *arg = ret->prev;
        if (arg != stackroot && arg->type == SE_FREE) {
            /* No arguments: the return entry and the marker change places. */
            relink_top_two();
        } else if (arg != stackroot && arg->prev != stackroot && arg->prev->type == SE_FREE) {
            /* One argument: marker, argument, return entry becomes return
             * entry, marker, argument. */
            stackentry *marker = arg->prev, *under = marker->prev;
            under->next = ret;
            ret->prev = under;
            ret->next = marker;
            marker->prev = ret;
            marker->next = arg;
            arg->prev = marker;
            arg->next = stackhead;
            stackhead->prev = arg;
        } else if (arg != stackroot && arg->prev != stackroot && arg->prev->prev != stackroot &&
                   arg->prev->prev->type == SE_FREE) {
            /* Two arguments: marker, first, second, return entry becomes
             * return entry, marker, second, first. */
            stackentry *first = arg->prev, *marker = first->prev, *under = marker->prev;
            under->next = ret;
            ret->prev = under;
            ret->next = marker;
            marker->prev = ret;
            marker->next = arg;
            arg->prev = marker;
            arg->next = first;
            first->prev = arg;
            first->next = stackhead;
            stackhead->prev = first;
        } else {
            current = cmd;
            reshufflestack(ret);
            current = endreason ? cmd->next : cmd->jump->next;
            goto next;
        }
        cmd = cmd->jump->next;
        DISPATCH();
    }
    doarray:
        if (quick_numeric_element(cmd)) {
            cmd = cmd->next;
            DISPATCH();
        }
        if (cmd->tag == READ_STRING && (cmd->next->op == fAPPEND_PIECE || cmd->next->op == fAPPEND_END)) {
            /* An element read as the piece of an append: its text is added
             * where it lies, without the copy that the piece's entry would
             * be.  The element being the text that grows goes the common
             * way. */
            stackentry *marker = nullptr;
            char **element = quick_string_element(cmd, &marker);
            if (!element) goto executor;
            stackentry *left = marker->prev;
            if (left == stackroot || left->type != SE_STRING || left->pointer || !left->slot) goto executor;
            const char *tail = *element;
            char **slot = left->slot;
            if (tail && tail == *slot) goto executor;
            const bool piece = cmd->next->op == fAPPEND_PIECE;
            if (__builtin_expect(!appends_in_progress.empty(), 0)) {
                /* As the append step itself does it. */
                const bool own = appends_in_progress.back() == left;
                if (own) appends_in_progress.pop_back();
                text_store_ahead(slot);
                if (own && piece) appends_in_progress.push_back(left);
            }
            size_t la = text_length(*slot), lb = text_length(tail);
            char *joined = text_reserve(*slot, la + lb);
            if (lb) memcpy(joined + la, tail, lb);
            joined[la + lb] = '\0';
            text_set_length(joined, la + lb);
            *slot = joined;
            /* The entry of v stays for the next piece, or goes with the
             * last. */
            stackhead = piece ? marker : left;
            cmd = cmd->next->after;
            DISPATCH();
        }
        goto executor;
    function:
        if (numeric_builtin(cmd->args)) {
            cmd = cmd->next;
            DISPATCH();
        }
        if (command *after = quick_string_builtin(cmd)) {
            cmd = after;
            DISPATCH();
        }
        goto executor;
    retval: {
        /* A value of the declared kind goes below the return entry. */
        stackentry *top = stackhead->prev;
        stackentry *below = top->prev;
        if (cmd->args != cmd->tag || debugging || top == stackroot || below == stackroot) goto executor;
        relink_top_two();
        cmd = cmd->next;
        DISPATCH();
    }
    logical_shortcut: {
        /* What its executor does: a left value that decides stays with a
         * copy of itself and the GOTO runs; else the GOTO is passed. */
        stackentry *top = stackhead->prev;
        if (!is_number(top) || debugging) goto executor;
        double value = top->value;
        if (cmd->type == cORSHORT ? value != 0 : value == 0) {
            push_result(value);
            cmd = cmd->next;
        } else {
            cmd = cmd->next->next;
        }
        DISPATCH();
    }
    boole: {
        stackentry *right = stackhead->prev;
        if (!is_number(right)) goto executor;
        stackentry *left = right->prev;
        if (!is_number(left)) goto executor;
        set_top(left, logic(cmd->type, left->value, right->value) ? 1 : 0);
        stackhead = right;
        cmd = cmd->next;
        DISPATCH();
    }
    ret_from_fun: {
        stackentry *top = stackhead->prev;
        if (top != stackroot && top->type == SE_RETCALL) {
            stackhead = top;
            cmd = ((command *)top->pointer)->next;
            DISPATCH();
        }
        goto executor;
    }

    /* The fused steps of arithmetic and comparisons. */
#define FUSED_ARITH_HANDLERS(_, k)                                           \
    step_TOP_##k: {                                                          \
        OPERAND(cmd, o);                                                     \
        stackentry *top = stackhead->prev;                                   \
        double r;                                                            \
        if (!is_number(top) || !arith(cDBL##k, top->value, *o, &r)) PLAIN(); \
        set_top(top, r);                                                     \
        cmd = cmd->after;                                                    \
        DISPATCH();                                                          \
    }                                                                        \
    step_PAIR_##k: {                                                         \
        OPERAND(cmd, a);                                                     \
        OPERAND(cmd->with, b);                                               \
        double r;                                                            \
        if (!arith(cDBL##k, *a, *b, &r)) PLAIN();                            \
        push_result(r);                                                      \
        cmd = cmd->after;                                                    \
        DISPATCH();                                                          \
    }                                                                        \
    step_STORE_##k: {                                                        \
        double *target = (double *)cmd->after->prev->symbol;                 \
        stackentry *right = stackhead->prev;                                 \
        if (!target || !is_number(right)) PLAIN();                           \
        stackentry *left = right->prev;                                      \
        double r;                                                            \
        if (!is_number(left) || !arith(cDBL##k, left->value, right->value, &r)) PLAIN(); \
        *target = r;                                                         \
        stackhead = left;                                                    \
        cmd = cmd->after;                                                    \
        DISPATCH();                                                          \
    }                                                                        \
    step_TOP_STORE_##k: {                                                    \
        OPERAND(cmd, o);                                                     \
        double *target = (double *)cmd->after->prev->symbol;                 \
        stackentry *top = stackhead->prev;                                   \
        double r;                                                            \
        if (!target || !is_number(top) || !arith(cDBL##k, top->value, *o, &r)) PLAIN(); \
        *target = r;                                                         \
        stackhead = top;                                                     \
        cmd = cmd->after;                                                    \
        DISPATCH();                                                          \
    }                                                                        \
    step_PAIR_STORE_##k: {                                                   \
        OPERAND(cmd, a);                                                     \
        OPERAND(cmd->with, b);                                               \
        double *target = (double *)cmd->after->prev->symbol;                 \
        double r;                                                            \
        if (!target || !arith(cDBL##k, *a, *b, &r)) PLAIN();                 \
        *target = r;                                                         \
        cmd = cmd->after;                                                    \
        DISPATCH();                                                          \
    }
        FUSED_ARITH(FUSED_ARITH_HANDLERS, _)
#undef FUSED_ARITH_HANDLERS

    /* A comparison and its DECIDE: true goes on after the GOTO that
     * follows the DECIDE, false runs that GOTO. */
#define FUSED_REL_HANDLERS(_, k)                                             \
    step_##k##_DECIDE: {                                                     \
        stackentry *right = stackhead->prev;                                 \
        if (!is_number(right)) PLAIN();                                      \
        stackentry *left = right->prev;                                      \
        if (!is_number(left)) PLAIN();                                       \
        stackhead = left;                                                    \
        cmd = compare(c##k, left->value, right->value) ? cmd->after->next : cmd->after; \
        DISPATCH();                                                          \
    }                                                                        \
    step_TOP_##k##_DECIDE: {                                                 \
        OPERAND(cmd, o);                                                     \
        stackentry *top = stackhead->prev;                                   \
        if (!is_number(top)) PLAIN();                                        \
        stackhead = top;                                                     \
        cmd = compare(c##k, top->value, *o) ? cmd->after->next : cmd->after; \
        DISPATCH();                                                          \
    }                                                                        \
    step_PAIR_##k##_DECIDE: {                                                \
        OPERAND(cmd, a);                                                     \
        OPERAND(cmd->with, b);                                               \
        cmd = compare(c##k, *a, *b) ? cmd->after->next : cmd->after;         \
        DISPATCH();                                                          \
    }
        FUSED_REL(FUSED_REL_HANDLERS, _)
#undef FUSED_REL_HANDLERS

    /* "and" and "or" of two comparisons.  The left side's result decides
     * the whole (0 for "and", 1 for "or") and goes on where the lSHORT
     * command says, or stays on the stack for the right side; the right
     * side joins its result with that one and branches as DECIDE does. */
#define SHORTCUT(l, v)                                                       \
    {                                                                        \
        command *shortcut = cmd->after;                                      \
        if ((v) == (c##l == cOR)) {                                          \
            if (shortcut->with) push_result(v);                              \
            cmd = shortcut->after;                                           \
        } else {                                                             \
            push_result(v);                                                  \
            cmd = shortcut->next->next;                                      \
        }                                                                    \
        DISPATCH();                                                          \
    }
#define JOIN_AND_DECIDE(l, v, left)                                          \
    {                                                                        \
        stackentry *first = (left);                                          \
        if (!is_number(first)) PLAIN();                                      \
        stackhead = first;                                                   \
        cmd = logic(c##l, first->value, (v)) ? cmd->after->next : cmd->after; \
        DISPATCH();                                                          \
    }
#define FUSED_LOGIC_SIDES(k, l)                                              \
    step_##k##_SHORT_##l: {                                                  \
        stackentry *right = stackhead->prev;                                 \
        if (!is_number(right)) PLAIN();                                      \
        stackentry *left = right->prev;                                      \
        if (!is_number(left)) PLAIN();                                       \
        stackhead = left;                                                    \
        SHORTCUT(l, compare(c##k, left->value, right->value));               \
    }                                                                        \
    step_TOP_##k##_SHORT_##l: {                                              \
        OPERAND(cmd, o);                                                     \
        stackentry *top = stackhead->prev;                                   \
        if (!is_number(top)) PLAIN();                                        \
        stackhead = top;                                                     \
        SHORTCUT(l, compare(c##k, top->value, *o));                          \
    }                                                                        \
    step_PAIR_##k##_SHORT_##l: {                                             \
        OPERAND(cmd, a);                                                     \
        OPERAND(cmd->with, b);                                               \
        SHORTCUT(l, compare(c##k, *a, *b));                                  \
    }                                                                        \
    step_##k##_##l##_DECIDE: {                                               \
        stackentry *right = stackhead->prev;                                 \
        if (!is_number(right)) PLAIN();                                      \
        stackentry *left = right->prev;                                      \
        if (!is_number(left)) PLAIN();                                       \
        JOIN_AND_DECIDE(l, compare(c##k, left->value, right->value), left->prev); \
    }                                                                        \
    step_TOP_##k##_##l##_DECIDE: {                                           \
        OPERAND(cmd, o);                                                     \
        stackentry *top = stackhead->prev;                                   \
        if (!is_number(top)) PLAIN();                                        \
        JOIN_AND_DECIDE(l, compare(c##k, top->value, *o), top->prev);        \
    }                                                                        \
    step_PAIR_##k##_##l##_DECIDE: {                                          \
        OPERAND(cmd, a);                                                     \
        OPERAND(cmd->with, b);                                               \
        JOIN_AND_DECIDE(l, compare(c##k, *a, *b), stackhead->prev);          \
    }
#define FUSED_LOGIC_HANDLERS(_, k) FUSED_LOGIC_SIDES(k, AND) FUSED_LOGIC_SIDES(k, OR)
        FUSED_REL(FUSED_LOGIC_HANDLERS, _)
#undef FUSED_LOGIC_HANDLERS
#undef FUSED_LOGIC_SIDES
#undef JOIN_AND_DECIDE
#undef SHORTCUT
    step_AND_DECIDE:
    step_OR_DECIDE: {
        stackentry *right = stackhead->prev;
        if (!is_number(right)) PLAIN();
        stackentry *left = right->prev;
        if (!is_number(left)) PLAIN();
        stackhead = left;
        cmd = logic(cmd->type, left->value, right->value) ? cmd->after->next : cmd->after;
        DISPATCH();
    }

    step_COPY: {
        OPERAND(cmd, o);
        double *target = (double *)cmd->after->prev->symbol;
        if (!target) PLAIN();
        *target = *o;
        cmd = cmd->after;
        DISPATCH();
    }
    step_MARK_OPERAND: {
        OPERAND(cmd->with, o);
        push()->type = SE_FREE;
        push_result(*o);
        cmd = cmd->after;
        DISPATCH();
    }
    step_MARK_OPERANDS: {
        OPERAND(cmd->next, o1);
        OPERAND(cmd->with, o2);
        push()->type = SE_FREE;
        push_result(*o1);
        push_result(*o2);
        cmd = cmd->after;
        DISPATCH();
    }
    step_STORE_ELEMENT1: {
        /* What quick_numeric_element does, indices and value taken from
         * the operands instead of the stack. */
        OPERAND(cmd->next, index);
        OPERAND(cmd->with, value);
        double *element = numeric_element(cmd->after->prev, 1, *index, 0);
        if (!element) PLAIN();
        *element = *value;
        cmd = cmd->after;
        DISPATCH();
    }
    step_STORE_ELEMENT2: {
        OPERAND(cmd->next, first);
        OPERAND(cmd->with, last);
        OPERAND(cmd->with->next, value);
        double *element = numeric_element(cmd->after->prev, 2, *last, *first);
        if (!element) PLAIN();
        *element = *value;
        cmd = cmd->after;
        DISPATCH();
    }
#define ELEMENT_READ(label, indices)                                          \
    label: {                                                                 \
        /* `with` is the last index; with two, `next` is the first. */      \
        OPERAND(cmd->with, last);                                            \
        const double *first = last;                                          \
        if (indices == 2) {                                                  \
            first = (const double *)cmd->next->symbol;                       \
            if (!first) PLAIN();                                             \
        }                                                                    \
        command *array = cmd->after->prev;                                   \
        if (array->type != cDOARRAY || array->tag != READ_NUMBER) {          \
            /* A name that turned out to be a subroutine stays a call. */    \
            if (array->type != cFUNCTION_OR_ARRAY) cmd->op = (unsigned short)cmd->type; \
            PLAIN();                                                         \
        }                                                                    \
        const double *element = numeric_element(array, indices, *last, *first); \
        if (!element) PLAIN();                                               \
        push_result(*element);                                               \
        cmd = cmd->after;                                                    \
        DISPATCH();                                                          \
    }
        ELEMENT_READ(step_ELEMENT1, 1)
        ELEMENT_READ(step_ELEMENT2, 2)
#undef ELEMENT_READ
    step_FOR_HEAD: {
        OPERAND(cmd, start);
        OPERAND(cmd->with, end);
        OPERAND(cmd->with->next, step);
        const double s0 = *start, e = *end, st = *step;
        command *following = past_skiponce(cmd->after);
        if (following->op == fFOR_STEP) {
            /* Back at the head after a pass: the step that follows takes
             * start, end and step from here, not from the stack. */
            double *v = for_step_variable(following);
            if (v) {
                cmd = for_step_next(following, v, s0, e, st);
                DISPATCH();
            }
        }
        push_result(s0);
        push_result(e);
        push_result(st);
        cmd = following;
        DISPATCH();
    }
    step_FOR_HEAD2: {
        OPERAND(cmd, end);
        OPERAND(cmd->with, step);
        push_result(*end);
        push_result(*step);
        cmd = past_skiponce(cmd->after);
        DISPATCH();
    }
    step_FOR_STEP: {
        /* The loop variable goes up by the step and is checked against
         * start and end, which the FOR head pushed with the step. */
        double *v = for_step_variable(cmd);
        if (!v) PLAIN();
        stackentry *step = stackhead->prev;
        if (!is_number(step)) PLAIN();
        stackentry *end = step->prev;
        if (!is_number(end)) PLAIN();
        stackentry *start = end->prev;
        if (!is_number(start)) PLAIN();
        stackhead = start;
        cmd = for_step_next(cmd, v, start->value, end->value, step->value);
        DISPATCH();
    }
    step_LEND_TEXT:
    step_APPEND_START: {
        /* v itself stays where it is: the entry only says where. */
        char **slot = (char **)cmd->symbol;
        if (!slot) PLAIN();
        push_lent_text(slot);
        cmd = cmd->after;
        DISPATCH();
    }
    step_APPEND_CALLS_START: {
        char **slot = (char **)cmd->symbol;
        if (!slot) PLAIN();
        appends_in_progress.push_back(push_lent_text(slot));
        cmd = cmd->after;
        DISPATCH();
    }
    step_APPEND_PIECE:
    step_APPEND_END: {
        stackentry *right = stackhead->prev;
        if (right == stackroot || right->type != SE_STRING) PLAIN();
        stackentry *left = right->prev;
        if (left == stackroot || left->type != SE_STRING || left->pointer || !left->slot) PLAIN();
        char **slot = left->slot;
        if (__builtin_expect(!appends_in_progress.empty(), 0)) {
            /* Other appends to v in progress keep the text they stand for;
             * this one is done with once its last piece is added. */
            const bool own = appends_in_progress.back() == left;
            if (own) appends_in_progress.pop_back();
            text_store_ahead(slot);
            if (own && cmd->op == fAPPEND_PIECE) appends_in_progress.push_back(left);
        }
        const char *tail = entry_text(right);
        size_t la = text_length(*slot), lb = text_length((const char *)right->pointer);
        char *joined = text_reserve(*slot, la + lb);
        memcpy(joined + la, tail, lb);
        joined[la + lb] = '\0';
        text_set_length(joined, la + lb);
        *slot = joined;
        if (cmd->op == fAPPEND_PIECE) {
            /* The entry of v stays for the next piece. */
            stackhead = right;
        } else {
            stackhead = left;
        }
        cmd = cmd->after;
        DISPATCH();
    }
    step_ENTER_SUB:
        if (!enter_subroutine((sub_frame *)cmd->pointer)) PLAIN();
        cmd = cmd->after;
        DISPATCH();
    step_LEAVE_SUB: {
        command *caller = leave_subroutine(cmd);
        if (!caller) PLAIN();
        cmd = caller->next;
        DISPATCH();
    }

    executor:
        /* The handlers above leave only types that have an executor here. */
        current = cmd;
        executors[cmd->type](cmd, app);
        current = current->next;
        goto next;
    passive:
        cmd = cmd->next;
        DISPATCH();
    never:
        current = cmd;
        if (cmd == cmdhead) goto finished;
        not_implemented(cmd);
        goto finished;
    loop:
        current = cmd;
        switch (cmd->type) {
        case cEND:
            endreason = 3;
            goto next;
        case cEXIT: {
            stackentry *e = pop(SE_NUMBER);
            exitcode = to_int(e->value);
            endreason = 2;
            goto next;
        }
        case cSKIPPER:
            skipper();
            goto next;
        case cFUNCTION_OR_ARRAY:
        case cSTRINGFUNCTION_OR_ARRAY:
            function_or_array(cmd);
            goto next;
        case cBIND: {
            stackentry *e = pop(SE_STRING);
            std::string target(entry_text(e));
            mybind(target.c_str());
            break;
        }
        case cPOP:
            pop(SE_ANY);
            break;
        case cPUSHFREE: {
            stackentry *e = push();
            e->type = SE_FREE;
            break;
        }
        default:
            break;
        }
        current = current->next;
        goto next;
#undef DISPATCH
#undef PLAIN
#undef OPERAND
    }
finished:
    program_state = STATE_FINISHED;
    if (errorlevel <= ERROR)
        qerror(ERROR, "Program stopped due to an error");
    else if (errorlevel == WARNING)
        qerror(WARNING, "Program ended with a warning");
    else if (errorlevel >= NOTE)
        qerror(NOTE, "Program ended normally.");
}

/* ------------------------------------------------------------------ */
/* ERROR, COMPILE, EXECUTE.                                            */

void x_do_error(command *cmd, void *) {
    for (stackentry *e = stackhead->prev; e && e != stackroot; e = e->prev) {
        if (e->type == SE_RETCALL) {
            command *caller = (command *)e->pointer;
            cmd->line = caller->line;
            cmd->lib = caller->lib;
            break;
        }
    }
    stackentry *e = pop(SE_STRING);
    std::string text(entry_text(e));
    qerror(ERROR, text.c_str());
}

void x_compile(command *, void *) {
    stackentry *e = pop(SE_STRING);
    std::string text(entry_text(e));
    open_string(text.c_str());
    /* A syntax error has already been reported and stops the run. */
    command *first = cmdhead;
    yyparse();
    add_command(cEND, nullptr);
    fuse_commands(first);
}

// The prefix for the subroutine's name is worked out while the command is made and stored with it;
// x_execute puts it in front of the name it finds on the stack.
void create_execute(int string_flag) {
    command *cmd = add_command(string_flag ? cEXECUTE2 : cEXECUTE, nullptr);
    cmd->pointer = my_strdup(dotify("", 0));
}

void x_execute(command *cmd, void *) {
    stackentry *marker = stackhead->prev;
    while (marker != stackroot && marker->type != SE_FREE) marker = marker->prev;
    stackentry *name_entry = marker->next;
    if (marker == stackroot || name_entry == stackhead || name_entry->type != SE_STRING) {
        qerror(ERROR, "need a string as a function name");
        return;
    }
    const char *name = entry_text(name_entry);
    size_t len = strlen(name);
    bool is_string = len > 0 && name[len - 1] == '$';
    if (cmd->type == cEXECUTE2 && !is_string) {
        qerrorf(ERROR, "expecting the name of a string function (not '%s')", name);
        return;
    }
    if (cmd->type == cEXECUTE && is_string) {
        qerrorf(ERROR, "expecting the name of a numeric function (not '%s')", name);
        return;
    }
    std::string qualified = std::string((const char *)cmd->pointer) + name;
    my_free(name_entry->pointer);
    name_entry->pointer = nullptr;
    name_entry->type = SE_FREE;
    command *target = search_label(qualified.c_str(), 1);
    if (!target) {
        qerrorf(ERROR, "subroutine '%s' not defined", qualified.c_str());
        return;
    }
    stackentry *ret = push();
    ret->type = SE_RETCALL;
    ret->pointer = cmd;
    reshufflestack(ret);
    current = target;
}
