/* flow.cpp: labels, jumps and subroutine calls.
 *
 * Names are never resolved while compiling.  A GOTO, GOSUB or CALL keeps its
 * target's name; the first time it runs it searches the label chain, caches
 * the target in its `jump` field and turns itself into its quick form (QGOTO,
 * QGOSUB, QCALL), which jumps without searching from then on.
 *
 * The label chain links every LABEL, cSUBLINK, USER_FUNCTION and END_FUNCTION
 * through `next_linked`, in the order of creation.  Beside it an index by
 * name answers the first command of each kind, so that neither compiling a
 * large program (every label is checked for duplicates) nor resolving a jump
 * walks the whole chain.
 *
 * This file also holds the parse-time label stack with which the grammar
 * builds blocks out of generated labels and GOTOs; it lives on the value
 * stack, which is otherwise empty while compiling. */
#include "qel.h"

#include <string>
#include <unordered_map>

command *labelroot = nullptr, *labelhead = nullptr;
int labelcount = 0;


/* The first subroutine, sublink and label of each name, in chain order. */
static std::unordered_map<std::string, command *> first_sub, first_sublink, first_label;

static inline bool debugging(void) { return infolevel >= DEBUG; }

void link_label(command *cmd) {
    if (labelhead)
        labelhead->next_linked = cmd;
    else
        labelroot = cmd;
    labelhead = cmd;
    const char *name = (const char *)cmd->pointer;
    if (!name) return;
    switch (cmd->type) {
    case cUSER_FUNCTION: first_sub.emplace(name, cmd); break;
    case ccSUBLINK: first_sublink.emplace(name, cmd); break;
    case cLABEL: first_label.emplace(name, cmd); break;
    default: break;
    }
}

/* search_label (name, kinds): the first command of the chain that matches;
 * a sublink answers the USER_FUNCTION that follows it. */
command *search_label(const char *name, int kinds) {
    if (!name) return nullptr;
    std::string key(name);
    if (kinds & FIND_IGNORE_SUB) key = key.substr(0, key.find('@'));
    command *best = nullptr;
    auto consider = [&](std::unordered_map<std::string, command *> &index) {
        auto it = index.find(key);
        if (it != index.end() && (!best || it->second->serial < best->serial)) best = it->second;
    };
    if (kinds & FIND_SUB) consider(first_sub);
    if (kinds & FIND_SUBLINK) consider(first_sublink);
    if (kinds & FIND_LABEL) consider(first_label);
    if (best && best->type == ccSUBLINK) return best->next;
    return best;
}

/* ------------------------------------------------------------------ */
/* Builders.                                                           */

/* create_label (name, kind): kind 1 a LABEL, kind 73 a USER_FUNCTION. */
command *create_label(const char *name, int kind) {
    if (search_label(name, FIND_SUB | FIND_SUBLINK | FIND_LABEL)) {
        qerrorf(ERROR, "duplicate %s '%s'", kind == cUSER_FUNCTION ? "subroutine" : "label", strip(name));
        return nullptr;
    }
    command *cmd = add_command(kind == cUSER_FUNCTION ? cUSER_FUNCTION : cLABEL, nullptr);
    cmd->pointer = my_strdup(name);
    link_label(cmd);
    return cmd;
}

static command *create_transfer(int type, const char *name) {
    command *cmd = add_command(type, nullptr);
    cmd->pointer = my_strdup(name);
    return cmd;
}

command *create_goto(const char *name) { return create_transfer(cGOTO, name); }
command *create_gosub(const char *name) { return create_transfer(cGOSUB, name); }
command *create_call(const char *name) { return create_transfer(cCALL, name); }

/* The name under which the main program reaches an exported library
 * subroutine: "main" followed by the name from its first '.' on. */
static std::string sublink_name(const char *name) {
    const char *dot = strchr(name, '.');
    return std::string("main") + (dot ? dot : "");
}

/* create_sublink (name): only while a library is compiled; appended directly
 * before the subroutine's USER_FUNCTION. */
command *create_sublink(const char *name) {
    if (!inlib) return nullptr;
    std::string link = sublink_name(name);
    if (search_label(link.c_str(), FIND_SUB | FIND_SUBLINK | FIND_LABEL)) {
        qerrorf(ERROR, "duplicate subroutine '%s'", strip(link.c_str()));
        return nullptr;
    }
    command *cmd = add_command(ccSUBLINK, nullptr);
    cmd->pointer = my_strdup(link.c_str());
    link_label(cmd);
    return cmd;
}

command *create_endfunction(void) {
    command *cmd = add_command(cEND_FUNCTION, nullptr);
    /* For traces only: END_FUNCTION is never a jump target. */
    if (current_function) cmd->pointer = my_strdup(current_function);
    link_label(cmd);
    return cmd;
}

command *create_retval(int supplied, int declared) {
    command *cmd = add_command(cRETVAL, nullptr);
    cmd->args = supplied;
    cmd->tag = declared;
    return cmd;
}

command *create_require(int type) {
    command *cmd = add_command(cREQUIRE, nullptr);
    cmd->args = type;
    return cmd;
}

command *create_arraylink(const char *name, int type) {
    command *cmd = add_command(cARRAYLINK, name);
    cmd->args = type;
    return cmd;
}

command *create_pusharrayref(const char *name, int type) {
    command *cmd = add_command(cPUSHARRAYREF, name);
    cmd->args = type;
    return cmd;
}

/* ------------------------------------------------------------------ */
/* The parse-time label stack.                                         */

static std::string new_label_name(void) { return "***" + std::to_string(labelcount++); }

static void push_text(int type, const char *text) {
    stackentry *e = push();
    e->type = type;
    e->pointer = my_strdup(text);
}

void pushname(const char *name) { push_text(SE_STRING, name); }

/* A forward jump: GOTO a new label now, the label itself at poplabel. */
void pushlabel(void) {
    std::string name = new_label_name();
    create_goto(name.c_str());
    push_text(SE_LABEL, name.c_str());
}

void poplabel(void) {
    stackentry *e = pop(SE_LABEL);
    std::string name((const char *)e->pointer);
    create_label(name.c_str(), cLABEL);
}

/* A backward jump: the label now, the GOTO to it at popgoto. */
void pushgoto(void) {
    std::string name = new_label_name();
    create_label(name.c_str(), cLABEL);
    push_text(SE_GOTO, name.c_str());
}

void popgoto(void) {
    stackentry *e = pop(SE_GOTO);
    std::string name((const char *)e->pointer);
    create_goto(name.c_str());
}

void storelabel(void) {
    std::string name = new_label_name();
    push_text(SE_LABEL, name.c_str());
}

void matchgoto(void) {
    stackentry *top = stackhead->prev;
    if (!top || top == stackroot || !top->pointer) {
        qerror(FATAL, "Popped too much.");
        return;
    }
    create_goto((const char *)top->pointer);
}

/* ------------------------------------------------------------------ */
/* Moving entries of the value stack.                                  */

/* reshufflestack (entry): the return entry just pushed goes below the
 * argument marker and the arguments are reversed, so that the first
 * argument is on top when the subroutine starts:
 *   ..., marker, a1, ..., an, ret   ->   ..., ret, marker, an, ..., a1 */
void reshufflestack(stackentry *ret) {
    stackentry *marker = ret->prev;
    while (marker && marker != stackroot && marker->type != SE_FREE) marker = marker->prev;
    if (!marker || marker == stackroot) {
        /* Every call pushes its marker first; without one the stack is
         * not what the code was compiled for. */
        qerror(FATAL, "Popped too much.");
        return;
    }
    /* Relink the cells rather than copy their contents: ret goes where
     * the marker was, the marker above it, then the arguments top first. */
    stackentry *under = marker->prev;
    stackentry *arg = ret->prev;
    under->next = ret;
    ret->prev = under;
    ret->next = marker;
    marker->prev = ret;
    stackentry *last = marker;
    while (arg != marker) {
        stackentry *below = arg->prev;
        last->next = arg;
        arg->prev = last;
        last = arg;
        arg = below;
    }
    last->next = stackhead;
    stackhead->prev = last;
}

/* ------------------------------------------------------------------ */
/* Jumps and calls.                                                    */

static stackentry *push_return(int type, command *cmd) {
    stackentry *e = push();
    e->type = type;
    e->pointer = cmd;
    return e;
}

/* jump: GOTO, GOSUB and CALL and their quick forms. */
void x_jump(command *cmd, void *) {
    int type = cmd->type;
    if (type == cGOSUB || type == cQGOSUB) {
        push_return(SE_RETGOSUB, cmd);
    } else if (type == cCALL || type == cQCALL) {
        reshufflestack(push_return(SE_RETCALL, cmd));
        if (endreason) return;
    }
    if (type == cQGOTO || type == cQGOSUB || type == cQCALL) {
        current = cmd->jump;
        return;
    }

    const char *name = (const char *)cmd->pointer;
    command *target = search_label(name, FIND_SUB | FIND_SUBLINK | FIND_LABEL);
    if (!target && type == cCALL && strchr(name, '.')) {
        /* A library that calls x(...) as a statement reaches another
         * library's exported x through its sublink. */
        target = search_label(sublink_name(name).c_str(), FIND_SUBLINK);
    }
    if (!target) {
        qerrorf(ERROR, "can't find %s '%s'%s", type == cCALL ? "subroutine" : "label", strip(name),
                strchr(name, '@') ? " (not in this sub)" : "");
        return;
    }
    cmd->jump = target;
    retype(cmd, type == cGOTO ? cQGOTO : type == cGOSUB ? cQGOSUB : cQCALL);

    /* Checked once, at resolution, and reported at the GOTO's own line. */
    if (type == cGOTO) {
        int from = cmd->switch_id, to = target->switch_id;
        if (to && !from)
            qerror(ERROR, "cannot jump into switch-statement");
        else if (!to && from)
            qerror(ERROR, "cannot jump out of switch-statement");
        else if (to && from && to != from)
            qerror(ERROR, "cannot jump between switch statements");
    }
    current = target;
}

/* myreturn: RETURN needs the GOSUB's return entry on top, RET_FROM_FUN the
 * CALL's; the run continues after the command that pushed it. */
void x_myreturn(command *cmd, void *) {
    bool from_sub = cmd->type == cRET_FROM_FUN;
    const char *message = from_sub ? "RETURN from a subroutine without CALL" : "RETURN without GOSUB";
    stackentry *top = stackhead->prev;
    if (!top || top == stackroot) {
        qerror(ERROR, message);
        return;
    }
    stackentry *e = pop(SE_ANY);
    if (e->type != (from_sub ? SE_RETCALL : SE_RETGOSUB)) {
        qerror(ERROR, message);
        return;
    }
    current = (command *)e->pointer;
}

static const char *kind_word(int kind) { return kind == 2 ? "a string" : "a number"; }

/* retval: check the kind of the value a RETURN supplied (or give the
 * declared kind's default), then put the value below the return entry. */
void x_retval(command *cmd, void *) {
    int supplied = cmd->args, declared = cmd->tag;
    if (supplied != declared) {
        if (supplied == 0) {
            if (declared == 2)
                push_string_copy("");
            else
                push_number(0);
        } else {
            qerrorf(ERROR, "subroutine returns %s but should return %s", kind_word(supplied), kind_word(declared));
            return;
        }
    }
    if (debugging()) {
        stackentry *top = stackhead->prev;
        if (top->type == SE_NUMBER)
            qerrorf(DEBUG, "subroutine returns number %g", top->value);
        else if (top->type == SE_STRING)
            qerrorf(DEBUG, "subroutine returns string '%s'", entry_text(top));
        else
            qerrorf(DEBUG, "subroutine returns something strange (%d)", top->type);
    }
    stack_swap();
}

static const char *parameter_word(int type) {
    switch (type) {
    case SE_STRING: return "string";
    case SE_NUMBER: return "number";
    case SE_STRINGARRAYREF: return "string array";
    case SE_NUMBERARRAYREF: return "numeric array";
    case SE_FREE: return "nothing";
    default: return "something strange";
    }
}

/* require: the top entry must be of the parameter's type; the argument
 * marker there means the argument is missing and takes its default. */
void x_require(command *cmd, void *) {
    int wanted = cmd->args;
    stackentry *top = stackhead->prev;
    int found = (top && top != stackroot) ? top->type : SE_ROOT;
    if (found == wanted) return;
    if (found == SE_FREE) {
        switch (wanted) {
        case SE_STRING: push_string_copy(""); return;
        case SE_NUMBER: push_number(0); return;
        case SE_STRINGARRAYREF:
        case SE_NUMBERARRAYREF: {
            stackentry *e = push();
            e->type = wanted; /* a reference with no name */
            return;
        }
        default: break;
        }
    }
    qerrorf(ERROR, "invalid subroutine call: %s expected, %s supplied", parameter_word(wanted), parameter_word(found));
}

/* arraylink: bind an array parameter to the caller's array, or to a
 * dummy without dimensions when there is none to bind to. */
void x_arraylink(command *cmd, void *) {
    if (get_sym(cmd->name, SYM_ARRAY, LOOKUP_HERE)) {
        qerrorf(ERROR, "'%s()' already defined within this subroutine", strip(cmd->name));
        return;
    }
    stackentry *e = pop(cmd->args);
    std::string referenced(entry_text(e));
    bool named = e->pointer != nullptr;
    symbol *target = named ? get_sym(referenced.c_str(), SYM_ARRAY, LOOKUP_CALLER) : nullptr;
    symbol *parameter = get_sym(cmd->name, SYM_ARRAY, CREATE_LOCAL);
    arraydesc *ar = target ? (arraydesc *)target->pointer : nullptr;
    if (ar && ar->pointer) {
        link_symbols(parameter, target);
        return;
    }
    if (debugging()) qerror(DEBUG, "creating dummy array");
    parameter->pointer = create_array(cmd->args == SE_STRINGARRAYREF ? 's' : 'd', 0);
    if (debugging()) qerrorf(DEBUG, "creating 0-dimensional dummy array '%s()'", cmd->name);
}

void x_pusharrayref(command *cmd, void *) {
    stackentry *e = push();
    e->type = cmd->args;
    e->pointer = my_strdup(cmd->name);
}

/* function_or_array: a name with a parenthesised list inside an expression
 * is decided once, at its first run: a subroutine call or an array read.
 * The loop then runs the rewritten command at once. */
void function_or_array(command *cmd) {
    if (search_label(cmd->name, FIND_SUB | FIND_SUBLINK)) {
        cmd->pointer = cmd->name;
        cmd->name = nullptr;
        retype(cmd, cCALL);
        if (debugging()) qerror(DEBUG, "converting FUNCTION_OR_ARRAY to FUNCTION");
    } else {
        cmd->tag = cmd->type == cFUNCTION_OR_ARRAY ? 0 : 2;
        retype(cmd, cDOARRAY);
        cmd->args = -1;
        if (debugging()) qerror(DEBUG, "converting FUNCTION_OR_ARRAY to ARRAY");
    }
}

/* The call trace shows every active call up to this many; of a deeper one
 * (a runaway recursion) the innermost and outermost half of it, and one line
 * in between with the number of calls left out. */
static const long TRACE_LIMIT = 30;

/* The command of a call entry of the value stack, or none. */
static command *traced_call(stackentry *e) {
    if (e->type != SE_RETCALL || !e->pointer) return nullptr;
    command *caller = (command *)e->pointer;
    return caller->type == cCALL || caller->type == cQCALL ? caller : nullptr;
}

/* dump_sub: the active subroutine calls, innermost first. */
void dump_sub(int trace_only) {
    char line[MSGBUF_SIZE];
    if (!trace_only) qerror(DUMP, "Executing in:");
    stackentry *top = stackhead ? stackhead->prev : nullptr;
    long calls = 0;
    for (stackentry *e = top; e && e != stackroot; e = e->prev)
        if (traced_call(e)) calls++;
    long shown = calls > TRACE_LIMIT ? TRACE_LIMIT / 2 : calls;
    long index = 0;
    for (stackentry *e = top; e && e != stackroot; e = e->prev) {
        command *caller = traced_call(e);
        if (!caller) continue;
        index++;
        if (index > shown && index <= calls - shown) {
            if (index == shown + 1) {
                /* Formatted here: the trace of an allocation that failed
                 * must not allocate. */
                snprintf(line, sizeof line, "%ld call(s) left out", calls - 2 * shown);
                qerror(DUMP, line);
            }
            continue;
        }
        const char *name = caller->pointer ? (const char *)caller->pointer : "";
        const char *dot = strchr(name, '.');
        snprintf(line, sizeof line, "sub %s() called in %s,%d", dot ? dot + 1 : name,
                 caller->lib && caller->lib->name ? caller->lib->name : "", caller->line);
        qerror(DUMP, line);
    }
    if (!trace_only) qerror(DUMP, "main program");
}
