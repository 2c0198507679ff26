/* command.cpp: the command list and the execution loop.
 *
 * The grammar appends commands to one doubly linked list that always ends in
 * one empty record, cmdhead: appending fills that record and hangs a fresh
 * empty one behind it, so a command pointer stays valid for the whole run and
 * the loop ends when `current` reaches the empty tail.  Commands are never
 * freed; COMPILE only appends.  This file also holds END, EXIT, ERROR,
 * COMPILE, EXECUTE and the documentation lines. */
#include "qel.h"

#include <string>
#include <unistd.h>

command *cmdroot = nullptr, *cmdhead = nullptr, *lastcmd = nullptr, *current = nullptr;
command *lastref = nullptr, *firstref = nullptr;
int commandcount = 0;
int endreason = 0;
int exitcode = 0;
command *docuhead = nullptr;
int docucount = 0;
static command *docutail = nullptr;

const char *explanation[217];

/* The executors, indexed by type; none for the types the loop only passes
 * over or handles itself. */
static void x_none_placeholder(command *, void *) {}
#define x_none x_none_placeholder
#define x_loop x_none_placeholder
#define x_never x_none_placeholder
static executor_fn executors[216] = {
#define CMD(num, name, debug, exec) x_##exec,
#include "commands.def"
#undef CMD
};
#undef x_none
#undef x_loop
#undef x_never

/* How the loop treats each type: call its executor, pass over it, handle
 * it itself, or report it as not implemented. */
enum : unsigned char { RUN_EXECUTOR = 0, RUN_PASSIVE, RUN_LOOP, RUN_NEVER };
static unsigned char run_kind[217];

void init_commands(void) {
    for (int i = 0; i < 217; i++) explanation[i] = "???";
#define CMD(num, name, debug, exec) explanation[num] = debug;
#include "commands.def"
#undef CMD
    run_kind[216] = RUN_NEVER;
#define CMD(num, name, debug, exec)                                          \
    run_kind[num] = !strcmp(#exec, "none")    ? RUN_PASSIVE                  \
                    : !strcmp(#exec, "never") ? RUN_NEVER                    \
                    : !strcmp(#exec, "loop")  ? RUN_LOOP                     \
                                              : RUN_EXECUTOR;
#include "commands.def"
#undef CMD
    cmdroot = cmdhead = new command;
    lastcmd = nullptr;
    commandcount = 0;
}

command *add_command(int type, const char *name) {
    if (infolevel >= DEBUG) std_diag("creating", type, name);
    command *cmd = cmdhead;
    cmd->type = type;
    cmd->line = yylineno;
    cmd->lib = currlib;
    cmd->serial = commandcount++;
    cmd->name = (name && *name) ? (char *)intern_name(name) : nullptr;
    cmd->pointer = nullptr;
    cmd->jump = nullptr;
    cmd->next_linked = nullptr;
    cmd->switch_id = get_switch_id();
    if (type == cDATA && currlib && !currlib->datapointer) {
        currlib->datapointer = cmd;
        if (!currlib->firstdata) currlib->firstdata = cmd;
    }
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

void not_implemented(command *cmd) {
    int type = cmd->type;
    const char *name = (type >= 0 && type < 217) ? explanation[type] : "???";
    const char *after = (type + 1 >= 0 && type + 1 < 217) ? explanation[type + 1] : "???";
    qerrorf(ERROR, "Command %s (%d, right before '%s') not implemented", name, type, after);
}

/* ------------------------------------------------------------------ */
/* Documentation mode and docu$().                                     */

static void read_a_line(void) {
    char buffer[20];
    while (fgets(buffer, sizeof buffer, stdin))
        if (strchr(buffer, '\n')) break;
}

static void print_documentation(void) {
    int count = 0;
    for (command *cmd = cmdroot; cmd && cmd != cmdhead; cmd = cmd->next) {
        if (cmd->type == cDOCU) {
            if (infolevel >= DEBUG) std_diag("executing", cmd->type, cmd->name);
            printf("%s\n", (const char *)cmd->pointer);
            count++;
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

void run_it(void *app) {
    current = cmdroot;
    if (print_docu) {
        print_documentation();
    } else {
        /* Each type jumps straight to its handler: the commands that make
         * up most of any loop run here without a call (each does exactly
         * what its executor does, and leaves anything unusual to it); the
         * rest go by how the loop treats their type. */
        static void *handler[217];
        if (!handler[0]) {
            for (int t = 0; t < 217; t++) {
                unsigned kind = t < 216 ? run_kind[t] : (unsigned)RUN_NEVER;
                handler[t] = t == 0 || kind == RUN_NEVER ? &&never
                             : kind == RUN_PASSIVE       ? &&passive
                             : kind == RUN_LOOP          ? &&loop
                                                         : &&executor;
            }
            handler[cPUSHDBL] = &&pushdbl;
            handler[cPUSHDBLSYM] = &&pushdblsym;
            handler[cPOPDBLSYM] = &&popdblsym;
            handler[cQGOTO] = &&qgoto;
            handler[cREQUIRE] = &&require;
            handler[cLT] = handler[cGT] = handler[cLE] = &&relop;
            handler[cGE] = handler[cEQ] = handler[cNE] = &&relop;
            handler[cDECIDE] = &&decide;
            handler[cDBLADD] = handler[cDBLMIN] = handler[cDBLMUL] = &&dblbin;
            handler[cPUSHFREE] = &&pushfree;
            handler[cPOP] = &&pop_any;
            handler[cSKIPONCE] = &&skiponce;
            handler[cFORINCREMENT] = &&forincrement;
            handler[cFORCHECK] = &&forcheck;
            handler[cRET_FROM_FUN] = &&ret_from_fun;
            handler[cQCALL] = &&qcall;
            handler[cRETVAL] = &&retval;
            handler[cDOARRAY] = &&doarray;
        }
        const bool debugging = infolevel >= DEBUG;
        command *cmd;
        int type;

    next:
        if (endreason != 0) goto finished;
        cmd = current;
        /* The handlers that cannot stop the run come back here with the next
         * command in cmd, which saves reading it back from `current`. */
    quick:
        current = cmd;
        if (cmd == cmdhead) goto finished;
        type = cmd->type;
        if (__builtin_expect(debugging, 0)) std_diag("executing", type, cmd->name);
        goto *handler[(unsigned)type < 217 ? type : 216];

    pushdbl: {
        stackentry *e = push();
        e->type = SE_NUMBER;
        e->value = *(const double *)cmd->pointer;
        cmd = cmd->next;
        goto quick;
    }
    pushdblsym:
        if (cmd->symbol) {
            stackentry *e = push();
            e->type = SE_NUMBER;
            e->value = *(const double *)cmd->symbol;
            cmd = cmd->next;
            goto quick;
        }
        goto executor;
    popdblsym:
        if (cmd->symbol) {
            stackentry *e = pop(SE_NUMBER);
            *(double *)cmd->symbol = e->value;
            current = cmd->next;
            goto next;
        }
        goto executor;
    qgoto:
        cmd = cmd->jump->next;
        goto quick;
    require: {
        stackentry *top = stackhead->prev;
        if (top != stackroot && top->type == cmd->args) {
            cmd = cmd->next;
            goto quick;
        }
        goto executor;
    }
    relop: {
        stackentry *right = stackhead->prev;
        stackentry *left = right->prev;
        if (right == stackroot || left == stackroot || right->type != SE_NUMBER || left->type != SE_NUMBER)
            goto executor;
        double a = left->value, b = right->value;
        bool result = type == cLT   ? a < b
                      : type == cGT ? a > b
                      : type == cLE ? a <= b
                      : type == cGE ? a >= b
                      : type == cEQ ? a == b
                                    : a != b;
        left->value = result ? 1 : 0;
        left->slot = nullptr;
        left->lend_array = nullptr;
        stackhead = right;
        cmd = cmd->next;
        goto quick;
    }
    decide:
        if (pop(SE_NUMBER)->value != 0) current = cmd->next;
        current = current->next;
        goto next;
    dblbin: {
        stackentry *right = stackhead->prev;
        stackentry *left = right->prev;
        if (right == stackroot || left == stackroot || right->type != SE_NUMBER || left->type != SE_NUMBER)
            goto executor;
        double a = left->value, b = right->value;
        left->value = type == cDBLADD ? a + b : type == cDBLMIN ? a - b : a * b;
        left->slot = nullptr;
        left->lend_array = nullptr;
        stackhead = right;
        cmd = cmd->next;
        goto quick;
    }
    pushfree:
        push()->type = SE_FREE;
        cmd = cmd->next;
        goto quick;
    pop_any:
        pop(SE_ANY);
        current = cmd->next;
        goto next;
    skiponce: {
        command *following = cmd->tag ? cmd->next->next : cmd->next;
        cmd->tag = 0;
        cmd = following;
        goto quick;
    }
    forincrement: {
        /* value += step; both stay on the stack. */
        stackentry *value = stackhead->prev;
        if (value == stackroot || value->prev == stackroot) goto executor;
        value->value += value->prev->value;
        cmd = cmd->next;
        goto quick;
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
        double v = value->value, st = step->value, e = end->value, s0 = start->value;
        bool inside = (v <= e && v >= s0 && st >= 0) || (v <= s0 && v >= e && st <= 0);
        start->type = SE_NUMBER;
        start->value = inside ? 1 : 0;
        stackhead = end;
        cmd = cmd->next;
        goto quick;
    }
    qcall: {
        /* The return entry goes below the arguments, as for any call. */
        stackentry *ret = push();
        ret->type = SE_RETCALL;
        ret->pointer = cmd;
        reshufflestack(ret);
        current = endreason ? cmd->next : cmd->jump->next;
        goto next;
    }
    doarray:
        if (quick_numeric_element(cmd)) {
            cmd = cmd->next;
            goto quick;
        }
        goto executor;
    retval: {
        /* A value of the declared kind goes below the return entry. */
        stackentry *top = stackhead->prev;
        stackentry *below = top->prev;
        if (cmd->args != cmd->tag || debugging || top == stackroot || below == stackroot) goto executor;
        relink_top_two();
        cmd = cmd->next;
        goto quick;
    }
    ret_from_fun: {
        stackentry *top = stackhead->prev;
        if (top != stackroot && top->type == SE_RETCALL) {
            stackhead = top;
            cmd = ((command *)top->pointer)->next;
            goto quick;
        }
        goto executor;
    }

    executor:
        /* The handlers above leave only types that have an executor here. */
        executors[type](cmd, app);
        current = current->next;
        goto next;
    passive:
        cmd = cmd->next;
        goto quick;
    never:
        not_implemented(cmd);
        goto finished;
    loop:
        switch (type) {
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
            std::string target(e->pointer ? (const char *)e->pointer : "");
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
    std::string text(e->pointer ? (const char *)e->pointer : "");
    qerror(ERROR, text.c_str());
}

void x_compile(command *, void *) {
    stackentry *e = pop(SE_STRING);
    std::string text(e->pointer ? (const char *)e->pointer : "");
    open_string(text.c_str());
    /* A syntax error has already been reported and stops the run. */
    yyparse();
    add_command(cEND, nullptr);
}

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
    const char *name = name_entry->pointer ? (const char *)name_entry->pointer : "";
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
