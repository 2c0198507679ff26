/* stubs.cpp: weak defaults for what is not built yet.
 *
 * Every executor has a weak definition here that reports the command as not
 * implemented; the file that really implements a command type defines the
 * executor normally and so replaces the default at link time.  The builder
 * defaults stop compilation with a fatal message in the same way. */
#include "qel.h"

// GCC/Clang attribute: at link time a normal definition of the same symbol wins without a
// duplicate-definition error. C++ encodes parameter types in function symbols, so a replacement
// whose parameters differ is just another overload, and callers of the declared signature still
// reach the default.
#define WEAK __attribute__((weak))

// The second parameter stays unnamed because the defaults ignore it; it must remain so that the
// executors share one signature.
WEAK void x_jump(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_myreturn(command *cmd, void *) { not_implemented(cmd); }
// The definition in switch.cpp pops a number and steps current over the next command when it is
// not 0; this body itself moves neither the stack nor current.
WEAK void x_decide(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_findnop(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_exception(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_logical_shortcut(command *cmd, void *) { not_implemented(cmd); }
// Works as a pair with x_resetskiponce through the tag of the SKIPONCE command: resetting sets it
// to 1, and the next SKIPONCE skips one command and clears it. Replace both together.
WEAK void x_skiponce(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_resetskiponce(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_compile(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_execute(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_dim(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_function(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_doarray(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_arraylink(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_pusharrayref(command *cmd, void *) { not_implemented(cmd); }
// The definition in symbol.cpp drops slots cached in cmd->symbol. popsymlist recycles symbol
// records, so a cache kept across a subroutine call could reach another variable's value.
WEAK void x_clearrefs(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_query_array(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_token(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_tokenalt(command *cmd, void *) { not_implemented(cmd); }
// The three FOR executors share one stack layout: start, end, step, then the loop value. For 1 to
// 3 step 1, x_startfor pushes 1 - 1 = 0, the first x_forincrement makes it 1, and x_forcheck pops
// value, step and end and overwrites start with 1, or with 0 once the value is 4.
WEAK void x_startfor(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_forcheck(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_forincrement(command *cmd, void *) { not_implemented(cmd); }
// In switch.cpp this pops the case value but leaves the switch value on top and pushes 1 or 0
// above it, so that result has to be consumed before the next case is compared.
WEAK void x_switch_compare(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_next_case(command *cmd, void *) { not_implemented(cmd); }
// The definition in switch.cpp finds its target by adding up the BREAK_MARK commands, so it
// depends on create_break_mark. It then retypes the command to cQGOTO, and the search happens once
// per command.
WEAK void x_mybreak(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_mycontinue(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_push_switch_mark(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_clean_switch_mark(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_dblbin(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_negate(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_pushdblsym(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_popdblsym(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_pushdbl(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_require(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_makelocal(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_makestatic(command *cmd, void *) { not_implemented(cmd); }
// The definition in symbol.cpp creates the local variable first and then calls count_args(0), so
// it also needs a normal count_args; with the default below the run ends there.
WEAK void x_numparam(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_pushsymlist(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_popsymlist(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_retval(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_poke(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_pokefile(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_swap(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_boole(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_dblrelop(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_strrelop(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_pushstrsym(command *cmd, void *) { not_implemented(cmd); }
// The definition in symbol.cpp moves the popped entry's text into the variable and clears the
// entry's pointer, so the text keeps a single owner.
WEAK void x_popstrsym(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_pushstr(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_concat(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_pushstrptr(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_changestring(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_glob(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_print(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_myread(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_restore(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_readdata(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_myopen(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_checkopen(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_myclose(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_push_switch(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_pop_switch(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_myseek(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_testeof(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_mywait(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_mybell(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_mymove(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_clearscreen(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_colour(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_chkprompt(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_do_error(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_openprinter(command *cmd, void *) { not_implemented(cmd); }
WEAK void x_closeprinter(command *cmd, void *) { not_implemented(cmd); }

// [[noreturn]] lets the defaults with a result type end without a return statement. Internal
// linkage keeps this helper out of the symbol replacement.
[[noreturn]] static void missing(const char *what) {
    qerrorf(FATAL, "%s not implemented", what);
    // Keeps the [[noreturn]] promise even if qerrorf comes back; running off the end of such a
    // function is undefined behaviour.
    end_it();
}

WEAK command * create_label(const char *, int) { missing("create_label"); }
WEAK command * create_goto(const char *) { missing("create_goto"); }
WEAK command * create_gosub(const char *) { missing("create_gosub"); }
WEAK command * create_call(const char *) { missing("create_call"); }
WEAK command * create_sublink(const char *) { missing("create_sublink"); }
WEAK command * create_endfunction(void) { missing("create_endfunction"); }
WEAK command * create_retval(int, int) { missing("create_retval"); }
WEAK command * create_require(int) { missing("create_require"); }
WEAK command * create_arraylink(const char *, int) { missing("create_arraylink"); }
WEAK command * create_pusharrayref(const char *, int) { missing("create_pusharrayref"); }
WEAK void pushname(const char *) { missing("pushname"); }
WEAK void pushlabel(void) { missing("pushlabel"); }
WEAK void poplabel(void) { missing("poplabel"); }
WEAK void pushgoto(void) { missing("pushgoto"); }
WEAK void popgoto(void) { missing("popgoto"); }
WEAK void storelabel(void) { missing("storelabel"); }
WEAK void matchgoto(void) { missing("matchgoto"); }
WEAK command * search_label(const char *, int) { missing("search_label"); }
WEAK void reshufflestack(stackentry *) { missing("reshufflestack"); }
WEAK void link_label(command *) { missing("link_label"); }
WEAK void function_or_array(command *) { missing("function_or_array"); }
// Arguments are the case-level and loop-level changes. switch.cpp packs them into one tag: (1, 0)
// gives 3 + 16 * 2 = 35, which decodes as (35 & 15) - 2 = 1 and (35 >> 4) - 2 = 0. It also adds
// the second to in_loop.
WEAK void create_break_mark(int, int) { missing("create_break_mark"); }
WEAK void create_clean_switch_mark(int, int) { missing("create_clean_switch_mark"); }
// Ids in switch.cpp count up from 1, which leaves 0 free as get_switch_id's answer when no switch
// is open. Each push needs its matching pop_switch_id.
WEAK void push_switch_id(void) { missing("push_switch_id"); }
WEAK void pop_switch_id(void) { missing("pop_switch_id"); }
// In switch.cpp this picks the ON target: with three targets, n = 2 selects the second, n = 0 the
// first and n = 9 the third.
WEAK void skipper(void) { missing("skipper"); }
WEAK command * create_dim(const char *, int) { missing("create_dim"); }
WEAK command * create_doarray(const char *, int) { missing("create_doarray"); }
WEAK arraydesc * create_array(int, int) { missing("create_array"); }
// x_numparam stores the absolute value of the result, so a count of -3 is recorded as 3.
WEAK int count_args(int) { missing("count_args"); }
WEAK command * create_function(int) { missing("create_function"); }
WEAK command * create_changestring(int) { missing("create_changestring"); }
WEAK command * create_dblrelop(char) { missing("create_dblrelop"); }
WEAK command * create_strrelop(char) { missing("create_strrelop"); }
WEAK command * create_boole(char) { missing("create_boole"); }
WEAK command * create_poke(char) { missing("create_poke"); }
WEAK command * create_exception(int) { missing("create_exception"); }
WEAK command * create_restore(const char *) { missing("create_restore"); }
WEAK command * create_dbldata(double) { missing("create_dbldata"); }
WEAK command * create_strdata(const char *) { missing("create_strdata"); }
WEAK command * create_readdata(char) { missing("create_readdata"); }
WEAK command * create_print(int) { missing("create_print"); }
WEAK command * create_myread(int, int) { missing("create_myread"); }
WEAK command * create_myopen(int) { missing("create_myopen"); }
WEAK command * create_colour(int) { missing("create_colour"); }
WEAK command * create_pps(int, int) { missing("create_pps"); }
WEAK void myswitch(int) { missing("myswitch"); }
WEAK void onestring(const char *) { missing("onestring"); }
WEAK void replace(char *) { missing("replace"); }
WEAK command * create_openprinter(int) { missing("create_openprinter"); }
WEAK int mybind(const char *) { missing("mybind"); }
WEAK int yyparse(void) { missing("yyparse"); }
WEAK void open_main(FILE *, const char *, const char *) { missing("open_main"); }
WEAK void open_string(const char *) { missing("open_string"); }

/* Until there is more to do, these answer what an unbound interpreter
 * without switch statements, curses or windows answers. */
WEAK int get_switch_id(void) { return 0; }
WEAK void dump_sub(int) {}
WEAK void end_curses(void) {}
WEAK int isbound(void) { return 0; }
// Hands back a fresh copy, not argv0 itself, so the result can be released with my_free.
WEAK char *find_interpreter(const char *argv0) { return my_strdup(argv0); }
// For these variables a normal definition replaces storage and initial value together. A
// variable's type is not part of its symbol, so the linker does not notice a replacement of a
// different type.
WEAK int curinized = 0;
WEAK int winopened = 0;
WEAK int yylineno = 1;
// Null is a valid state: create_numparam then uses "main" as the prefix and produces the name
// main.numparams.
WEAK libfile *currlib = nullptr;
WEAK int inlib = 0;
WEAK int yydebug = 0;
WEAK char *current_function = nullptr;
