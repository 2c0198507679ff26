/* qel.h: the records, globals and procedures that the interpreter's files
 * share.
 *
 * The interpreter compiles a whole program into one doubly linked list of
 * command records and then runs that list on a value stack.  Everything here
 * is plain records and procedures owned by the interpreter thread; nothing is
 * locked.  Each file keeps its own part of the interface in a section below;
 * the command types themselves are listed once, in commands.def and, for
 * the GUI statements, in seam/gui_calls.list, which the build merges into
 * command_rows.def. */
#pragma once

#include <vector>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <climits>
#include <spawn.h>

/* The message levels, mmain, qerrorf and qel_os_name: what the executable
 * sees of the interpreter. */
#include "interpreter.h"

/* ------------------------------------------------------------------ */
/* Program states. */
enum { STATE_STARTING = 0, STATE_INITIALISED, STATE_COMPILING, STATE_RUNNING, STATE_FINISHED };

/* Command types: cXXX = number (see command_rows.def).  cLAST_COMMAND, one
 * past the last row, is the number of types: the rows are numbered from 0
 * without a gap. */
enum command_type {
#define CMD(num, name, debug, exec) c##name = num,
#include "command_rows.def"
#undef CMD
    cLAST_COMMAND
};
#define CMD(num, name, debug, exec) +1
static_assert(0
#include "command_rows.def"
                  == cLAST_COMMAND,
              "command_rows.def numbers its rows from 0 without a gap");
#undef CMD

/* Value-stack entry types; 10 to 12 are only expectations for pop. */
enum stack_type {
    SE_GOTO = 0,
    SE_STRING = 1,
    SE_STRINGARRAYREF = 2,
    SE_NUMBER = 3,
    SE_NUMBERARRAYREF = 4,
    SE_LABEL = 5,
    SE_RETGOSUB = 6,
    SE_RETCALL = 7,
    SE_FREE = 8,
    SE_ROOT = 9,
    SE_ANY = 10,
    SE_STRING_OR_NUMBER = 11,
    SE_ANYARRAYREF = 12,
    SE_SWITCHMARK = 13,
    SE_SWITCHSTRING = 14,
    SE_SWITCHNUMBER = 15
};

/* Symbol types. */
enum { SYM_STRING = 0, SYM_NUMBER = 1, SYM_ARRAY = 3 };

/* Lookup modes of get_sym. */
enum { LOOKUP = 0, LOOKUP_CALLER = 1, CREATE_LOCAL = 2, CREATE_GLOBAL = 3, LOOKUP_HERE = 4 };

struct libfile;

/* One compiled step.  The list always ends in one empty record (cmdhead). */
struct command {
    int type = 0;
    int serial = 0;
    command *prev = nullptr;
    command *next = nullptr;
    void *pointer = nullptr;     /* per-type operand */
    void *symbol = nullptr;      /* value slot or array symbol cached on first use */
    command *jump = nullptr;     /* target cached on first use */
    char *name = nullptr;        /* qualified name, or none */
    command *next_named = nullptr;
    command *next_linked = nullptr;
    int args = 0;
    int tag = 0;
    int line = 0;
    libfile *lib = nullptr;
    int switch_id = 0;
    /* How the loop runs the command: by its type, or (once fuse_commands
     * has looked at it) as the first of a short run of commands done in one
     * step, which then continues at `after`; `with` is such a run's second
     * operand. */
    unsigned short op = 0;
    command *after = nullptr;
    command *with = nullptr;
};

/* Changes what a command is at run time (the quick forms of jumps, calls
 * and array accesses); the loop then runs it by its new type. */
inline void retype(command *cmd, int type) {
    cmd->type = type;
    cmd->op = (unsigned short)type;
    cmd->after = nullptr;
}

/* One cell of the value stack; cells are reused, never freed. */
struct stackentry {
    int type = SE_FREE;
    stackentry *next = nullptr;  /* toward the free end */
    stackentry *prev = nullptr;  /* toward the root */
    void *pointer = nullptr;
    double value = 0;
    /* Where a lent string target lives (PUSHSTRPTR, DOARRAY kind 4): the
     * variable's text slot, or an array and the element's indices in
     * `bounds` order.  Writers go through lent_slot, which finds the current
     * text even when a call in the same statement reassigned the variable or
     * re-dimensioned the array. */
    char **slot = nullptr;
    struct arraydesc *lend_array = nullptr;
    int lend_index[10] = {0};
};

/* A new record of a kind made often and never given back (stack cells,
 * symbols, scopes), taken from blocks of BLOCK: a deep recursion needs new
 * ones at every level of its first descent, and one allocation each would
 * cost about as much as the call itself. */
template <typename T, int BLOCK> inline T *fresh_record(void) {
    static T *spare = nullptr;
    static int left = 0;
    if (left == 0) {
        spare = new T[BLOCK];
        left = BLOCK;
    }
    left--;
    return spare++;
}

/* The text of a string entry, "" when it holds none. */
inline const char *entry_text(const stackentry *e) { return e->pointer ? (const char *)e->pointer : ""; }

/* A named string, number or array. */
struct symbol {
    int type = 0;
    symbol *link = nullptr;
    symbol *next = nullptr;
    char *name = nullptr;
    void *pointer = nullptr;     /* string text (owned) or arraydesc */
    double value = 0;
};

struct symbol_index;             /* per-scope hash of symbols (symbol.cpp) */

/* A scope: the global one and one per active subroutine call. */
struct symlist {
    symbol *first = nullptr;
    symbol *last = nullptr;
    symlist *next = nullptr;     /* the newer (inner) scope */
    symlist *prev = nullptr;     /* the older (outer) scope */
    symbol_index *index = nullptr;
    int count = 0;
    /* The subroutine (its sub_frame, fuse.h) whose activation this is,
     * when the loop's own way into subroutines made the scope; else none. */
    const void *owner = nullptr;
    /* For an activation of such a subroutine: which kind of its
     * activations was the innermost one before this (fuse.h). */
    unsigned char outer_kind = 0;
};

/* One record per program or library file; never freed. */
struct libfile {
    char *name = nullptr;
    int len = 0;
    char *s = nullptr;           /* short name, qualifies every name of the file */
    int slen = 0;
    int lineno = 1;              /* saved line while an imported library is compiled */
    command *datapointer = nullptr;  /* next DATA to read */
    command *firstdata = nullptr;    /* first DATA of the file */
    libfile *next = nullptr;
};

/* The array record held by an array symbol. */
struct arraydesc {
    int bounds[10] = {0};        /* element count per dimension; [0] = last source index */
    int dimension = 0;
    void *pointer = nullptr;     /* doubles, or owned char* texts */
    int kind = 'd';              /* 'd' numeric, 's' string */
    /* Elements the storage has room for (DIM reserves room when it grows
     * an array); 0 when it holds exactly the elements the bounds give. */
    long long capacity = 0;
};

/* ------------------------------------------------------------------ */
/* The driver (main.cpp), messages (diagnostics.cpp), signals         */
/* (signals.cpp), memory (memory.cpp), library files                  */
/* (library_files.cpp)                                                */

#define QEL_VERSION "0.2.4"
#define MSGBUF_SIZE 10000

extern void *qel;                   /* the application object, opaque here */
extern const char *appdirectory;
extern char *msgbuf;                /* messages are formatted here (10000 bytes) */
extern char *errorstring;           /* last stream error text */
extern int errorcode;
extern int program_state;
extern int infolevel;
extern int errorlevel;
extern int debug_count, note_count, warning_count, error_count;
extern char library_default[];
extern char library_path[];
extern char *interpreter_path;
extern int is_bound;
extern FILE *bound_program;
extern char *main_file_name;
extern char *progname;
extern int interactive;
extern char *explicit_text;         /* the program text given with -execute */
extern char *to_bind;
extern int check_compat;
extern int enterkeyflag;
extern int print_docu, hold_docu;
extern int qelargc;
extern char **qelargv;
extern long compilation_start, compilation_end, execution_end;
extern int is_inkey_reader;         /* set in the forked reader child of inkey$ */

/* The one reporting routine (named so beside the C library's `error`). */
void qerror(int level, const char *text);
void qerror_with_line(int level, const char *text, int line);
void std_diag(const char *action, int type, const char *name);
[[noreturn]] void end_it(void);
void signal_handler(int sig);
/* Blocks the interrupt signals in this thread and the threads it starts
 * and starts the one thread that takes them. */
void start_signal_thread(void);
/* ON INTERRUPT BREAK (1) or ON INTERRUPT CONTINUE (0). */
void set_interrupt_mode(int on_break);
/* Every block of my_malloc has this header in front of it.  A text (the
 * interpreter's strings: variables, array elements, stack entries) keeps
 * its length there once it was measured, so that appending and the string
 * functions need not walk it; a text ends at its first zero byte all the
 * same, and the bytes of a text are never changed in place once its length
 * is known (a changed text is a new block, or grows through text_reserve). */
struct text_header {
    size_t length;      /* the text's length, or TEXT_LENGTH_UNKNOWN */
    size_t capacity;    /* bytes the block holds after the header */
};
#define TEXT_LENGTH_UNKNOWN ((size_t)-1)
void *my_malloc(size_t size);
/* From here on a failing new on this thread is fatal, as my_malloc is. */
void mark_interpreter_thread(void);
char *my_strdup(const char *text);
char *my_strndup(const char *text, size_t n);
void my_free(void *p);
/* The length of a text of my_malloc (0 for none), measured once. */
inline size_t text_length(const char *text) {
    if (!text) return 0;
    text_header *h = (text_header *)text - 1;
    if (h->length == TEXT_LENGTH_UNKNOWN) h->length = strlen(text);
    return h->length;
}
inline void text_set_length(char *text, size_t length) { ((text_header *)text - 1)->length = length; }
/* A text's block made to hold `length` bytes and the terminator, moved
 * if need be (with room to spare); a new empty text for none. */
char *text_reserve(char *text, size_t length);
/* io.cpp: strerror, and fopen, except that a folder does not open (errno
 * EISDIR): reading one gives nothing but a read error. */
const char *my_strerror(int err);
FILE *my_fopen(const char *name, const char *mode);
libfile *new_file(const char *name, const char *shortname);
/* Both answer a static buffer that the next call overwrites. */
const char *dotify(const char *name, int with_sub);
const char *strip(const char *name);
/* operators.cpp: doubles truncated toward zero into an int, saturating,
 * NaN giving 0. */
int to_int(double d);
long long to_ll(double d);
long now_seconds(void);
extern libfile *main_libfile;

/* ------------------------------------------------------------------ */
/* command.cpp: the command list and the execution loop                */

extern command *cmdroot, *cmdhead, *lastcmd, *current;
extern command *lastref, *firstref;
extern int commandcount;
extern int endreason;               /* 0 running, 1 error, 2 EXIT, 3 END */
extern int exitcode;
extern command *docuhead;
extern int docucount;
/* The debug name of every type, and "???" for cLAST_COMMAND. */
extern const char *explanation[cLAST_COMMAND + 1];

typedef void (*executor_fn)(command *cmd, void *app);

command *add_command(int type, const char *name);
void run_it(void *app);
/* Marks the runs of commands from `first` to the end of the list that the
 * loop can do in one step (fuse.cpp); what they do stays the same. */
void fuse_commands(command *first);
/* Every command runs by its type again (debugging switched on). */
void unfuse_commands(void);
void init_commands(void);
void create_execute(int string_flag);
void create_docu(char *text);
void create_docu_array(void);
/* Reports "Command %s (%d, right before '%s') not implemented" for cmd. */
void not_implemented(command *cmd);
/* The first command from c on that does something when run. */
command *skip_passive(command *c);

/* The string functions that the loop does itself (function.cpp): the
 * command to go on with, or null when the dispatcher must run it. */
command *quick_string_builtin(command *cmd);

/* Every executor, named x_<executor> after command_rows.def. */
#define CMD(num, name, debug, exec) void x_##exec(command *cmd, void *app);
#include "command_rows.def"
#undef CMD

/* ------------------------------------------------------------------ */
/* stack.cpp: the value stack; operators.cpp: the operators            */

extern stackentry *stackroot, *stackhead;

void init_stack(void);
/* push and pop run for almost every command, so their common paths are
 * inline here; growing the stack and reporting a mismatch are not. */
stackentry *push_grow(void);
stackentry *pop_checked(int expected);
void free_entry_text(stackentry *e);

inline bool stack_owns_text(int type) {
    return type == SE_STRING || type == SE_STRINGARRAYREF || type == SE_NUMBERARRAYREF || type == SE_LABEL;
}

/* The new top entry; its type, pointer and value are whatever the cell
 * last held, and the caller sets them. */
inline stackentry *push(void) {
    stackentry *e = stackhead;
    if (__builtin_expect(!e->next, 0)) return push_grow();
    if (e->pointer) free_entry_text(e);
    e->slot = nullptr;
    e->lend_array = nullptr;
    stackhead = e->next;
    return e;
}

/* Exchanges the two top entries by relinking their cells, the free cell
 * staying above them; the caller has made sure there are two. */
inline void relink_top_two(void) {
    stackentry *top = stackhead->prev;
    stackentry *below = top->prev;
    stackentry *under = below->prev;
    under->next = top;
    top->prev = under;
    top->next = below;
    below->prev = top;
    below->next = stackhead;
    stackhead->prev = below;
}

/* The entry that was on top, after comparing its type with the
 * expectation; it stays intact until the next push. */
inline stackentry *pop(int expected) {
    stackentry *e = stackhead->prev;
    if (__builtin_expect(stackhead != stackroot &&
                             (e->type == expected || expected == SE_ANY ||
                              (expected == SE_STRING_OR_NUMBER && (e->type == SE_STRING || e->type == SE_NUMBER))),
                         1)) {
        stackhead = e;
        return e;
    }
    return pop_checked(expected);
}
void stack_swap(void);              /* swap the top two entries */
void stackdesc(int type, char *buffer);
void create_pushdbl(double d);
void create_pushstr(const char *text);
void create_dblbin(char c);
/* Pushes helpers used by many executors. */
void push_number(double d);
void push_string(char *owned_text);     /* takes ownership */
void push_string_copy(const char *text);
int stack_depth(void);                  /* entries above the root entry */

/* ------------------------------------------------------------------ */
/* symbol.cpp: symbols and scopes                                      */

extern symlist *symroot, *symhead;

/* The one lasting copy of a name; equal texts give the same address. */
const char *intern_name(const char *name);
symbol *get_sym(const char *name, int type, int mode);
symbol *create_symbol(int type, const char *name);
void link_symbols(symbol *from, symbol *to);
void pushsymlist(void);
void popsymlist(void);
/* What CLEARREFS does, for the loop's own way into and out of a
 * subroutine: the commands of the subroutine's chain forget the symbols
 * they resolved. */
void clear_refs(command *cmd);
/* A new symbol of the innermost scope, for a name that is interned and
 * not defined there yet; the common case of a small scope is inline. */
symbol *create_local_slow(const char *name, int type);
/* Puts a symbol at the end of a scope's list. */
inline void link_at_end(symlist *scope, symbol *s) {
    if (scope->last)
        scope->last->next = s;
    else
        scope->first = s;
    scope->last = s;
    scope->count++;
}
extern symbol *spare_symbols;       /* released symbols, for reuse */
inline symbol *create_local(const char *name, int type) {
    symlist *scope = symhead;
    symbol *s = spare_symbols;
    if (__builtin_expect(!s || scope->index || scope->count >= 16 || infolevel >= DEBUG, 0))
        return create_local_slow(name, type);
    spare_symbols = s->next;
    s->type = type;
    s->link = nullptr;
    s->next = nullptr;
    s->name = (char *)name;
    s->pointer = nullptr;
    s->value = 0;
    link_at_end(scope, s);
    return s;
}
void freesym(symbol *s);
void dump_sym(void);
void create_makelocal(const char *name, int type);
void create_makestatic(const char *name, int type);
void create_numparam(void);
/* The slot that a lent string entry writes to now, or none when the element
 * no longer exists.  Writers free *slot and store a new text. */
char **lent_slot(stackentry *e);

/* Appends in progress whose pieces may call a subroutine: the entry that
 * stands for the variable appended to holds no text of its own, only where
 * the variable keeps it (fAPPEND_START, fuse.h).  Every store into a string
 * variable first calls text_store_ahead with the variable's slot, which
 * gives each such entry of that variable a copy of the text it stands for,
 * as if it had been pushed as one. */
extern std::vector<stackentry *> appends_in_progress;
void keep_appended_texts(char **slot);
inline void text_store_ahead(char **slot) {
    if (__builtin_expect(!appends_in_progress.empty(), 0)) keep_appended_texts(slot);
}

/* ------------------------------------------------------------------ */
/* Scanner and grammar (qel.l, qel.y)                                  */

extern int yylineno;
extern libfile *currlib;
extern int inlib;
extern int fi_pending;
extern int flex_line;
extern int include_stack_ptr;
extern libfile *libfile_chain[100];
extern int libfile_chain_length;
extern int end_of_import;
extern int yydebug;
extern int function_type;
extern char *current_function;
extern int tileol;
extern int exported;

int yyparse(void);
int yylex(void);
void yyerror(const char *message);
void open_main(FILE *file, const char *text, const char *name);
void open_string(const char *text);
int import_lib(const char *name);
FILE *open_library(const char *name, char *path_out, size_t path_size);
void switchlib(void);

/* ------------------------------------------------------------------ */
/* Labels, jumps and subroutine calls (flow.cpp)                       */

extern command *labelroot, *labelhead;
extern int labelcount;

command *create_label(const char *name, int kind);
command *create_goto(const char *name);
command *create_gosub(const char *name);
command *create_call(const char *name);
command *create_sublink(const char *name);
command *create_endfunction(void);
command *create_retval(int supplied, int declared);
command *create_require(int type);
command *create_arraylink(const char *name, int type);
command *create_pusharrayref(const char *name, int type);
void pushname(const char *name);
void pushlabel(void);
void poplabel(void);
void pushgoto(void);
void popgoto(void);
void storelabel(void);
void matchgoto(void);
/* Kind bits of search_label. */
enum { FIND_SUB = 1, FIND_SUBLINK = 2, FIND_LABEL = 4, FIND_IGNORE_SUB = 8 };
command *search_label(const char *name, int kinds);
void reshufflestack(stackentry *ret);
void dump_sub(int trace_only);
void link_label(command *cmd);
void function_or_array(command *cmd);

/* ------------------------------------------------------------------ */
/* Loops, switch and break (flow.cpp)                                  */

extern int in_loop;                 /* open loops and switches while compiling */
void create_break_mark(int minor, int major);
void create_clean_switch_mark(int keep, int ret);
void push_switch_id(void);
void pop_switch_id(void);
int get_switch_id(void);
void skipper(void);

/* ------------------------------------------------------------------ */
/* Arrays (array.cpp)                                                  */

command *create_dim(const char *name, int kind);
command *create_doarray(const char *name, int access);
arraydesc *create_array(int kind, int dimension);
/* Releases an array's elements (the texts of a string array too) and
 * leaves it without storage; the record itself stays. */
void free_array_storage(arraydesc *ar);
int count_args(int skip_top);
/* Element position of an index vector in `bounds` order, and back. */
int ind_to_off(const int *index, const arraydesc *ar);
void off_to_ind(int offset, const arraydesc *ar, int *index);
/* What a DOARRAY does with its element (the command's tag). */
enum { READ_NUMBER = 0, ASSIGN_NUMBER = 1, READ_STRING = 2, ASSIGN_STRING = 3, LEND_STRING = 4 };

/* DOARRAY's common case, run by the loop itself: reading or assigning an
 * element of a numeric array with one or two indices, all in range, its
 * symbol found already, done in place on the stack.  Answers false, having
 * changed nothing, for anything else (x_doarray does that). */
/* Whether an index value truncates to 0 .. bound - 1: the same as
 * trunc(d) >= 0 && trunc(d) < bound for a whole bound, NaN failing. */
inline bool index_in_range(double d, int bound) { return d > -1.0 && d < (double)bound; }

/* The element, in an array of `kind` ('d' or 's') with one or two indices,
 * that a DOARRAY addresses, its array symbol found already and its index
 * count known; `last` is the last index written (first in `bounds` order),
 * `first` the one before it.  None when the indices are out of range or the
 * array is not what the command expects (x_doarray then reports it). */
template <typename T>
__attribute__((always_inline)) inline T *array_element(const command *cmd, int n, char kind, double last,
                                                       double first) {
    symbol *sym = (symbol *)cmd->symbol;
    if (!sym || cmd->args != n) return nullptr;
    arraydesc *ar = (arraydesc *)sym->pointer;
    if (ar->dimension != n || ar->kind != kind || !index_in_range(last, ar->bounds[0])) return nullptr;
    if (n == 1) return &((T *)ar->pointer)[(int)last];
    if (!index_in_range(first, ar->bounds[1])) return nullptr;
    return &((T *)ar->pointer)[(int)last + ar->bounds[0] * (int)first];
}

/* That element of a numeric array, or none. */
__attribute__((always_inline)) inline double *numeric_element(const command *cmd, int n, double last, double first) {
    return array_element<double>(cmd, n, 'd', last, first);
}

/* For a DOARRAY that reads an element of a string array with one or two
 * indices in range: the element's text slot, and in `marker` the argument
 * marker's entry under the indices (nothing is popped); else none, and
 * x_doarray does the work or reports it. */
inline char **quick_string_element(const command *cmd, stackentry **marker) {
    int n = cmd->args;
    if ((n != 1 && n != 2) || !cmd->symbol) return nullptr;
    stackentry *e = stackhead->prev;
    double index[2] = {0, 0};
    for (int i = 0; i < n; i++) {
        if (e == stackroot || e->type != SE_NUMBER) return nullptr;
        index[i] = e->value;
        e = e->prev;
    }
    if (e == stackroot || e->type != SE_FREE) return nullptr;
    char **slot = array_element<char *>(cmd, n, 's', index[0], index[1]);
    if (slot) *marker = e;
    return slot;
}

inline bool quick_numeric_element(command *cmd) {
    int access = cmd->tag;
    int n = cmd->args;
    if ((n != 1 && n != 2) || (access != READ_NUMBER && access != ASSIGN_NUMBER)) return false;
    stackentry *e = stackhead->prev;
    stackentry *value = nullptr;
    if (access == ASSIGN_NUMBER) {
        if (e == stackroot || e->type != SE_NUMBER) return false;
        value = e;
        e = e->prev;
    }
    /* e is the last index, as pop order gives. */
    double index[2] = {0, 0};
    for (int i = 0; i < n; i++) {
        if (e == stackroot || e->type != SE_NUMBER) return false;
        index[i] = e->value;
        e = e->prev;
    }
    if (e == stackroot || e->type != SE_FREE) return false;
    double *slot = numeric_element(cmd, n, index[0], index[1]);
    if (!slot) return false;
    if (access == ASSIGN_NUMBER) {
        *slot = value->value;
        stackhead = e;
        return true;
    }
    /* The element takes the marker's cell, as pop, pop, push would. */
    if (e->pointer) free_entry_text(e);
    e->slot = nullptr;
    e->lend_array = nullptr;
    e->type = SE_NUMBER;
    e->value = *slot;
    stackhead = e->next;
    return true;
}

/* ------------------------------------------------------------------ */
/* Built-in functions (function.cpp and builtins.h), peek and poke    */
/* (peekpoke.cpp), DATA (data.cpp), operators (operators.cpp)         */

command *create_function(int code);
/* How many arguments the built-in function of a FUNCTION command takes;
 * -1 for a code that has none. */
int function_arity(int code);
command *create_changestring(int code);
command *create_dblrelop(char c);
command *create_strrelop(char c);
command *create_boole(char c);
command *create_poke(char kind);
command *create_exception(int flag);
command *create_restore(const char *label);
command *create_dbldata(double d);
command *create_strdata(const char *text);
command *create_readdata(char kind);
/* Formats x by a "%" print format or a "#,." picture into dest (at most
 * size - 1 bytes and a terminator); pair, when two characters or more,
 * replaces a picture's ',' and '.'.  Answers 1, or 0 for an invalid format
 * (the caller reports "'%s' is not a valid format"). */
int myformat(char *dest, size_t size, double x, const char *format, const char *pair);
/* Settings that POKE changes and PEEK reads (peekpoke.cpp). */
extern int fontheight;
extern char *font;                  /* none until poked */

/* ------------------------------------------------------------------ */
/* Console and streams (io.cpp)                                        */

extern int curinized;               /* curses is on */
command *create_print(int kind);
command *create_myread(int kind, int tileol);
command *create_myopen(int bits);
command *create_colour(int mode);
command *create_pps(int type, int flag);
void myswitch(int stream);
/* Writes text to the current output stream: on the console as part of the
 * statement's output, which flush_output writes out (at the latest when the
 * statement ends), on a file stream into its buffer, which flush_streams
 * writes out (with the console's).  Both report a failed write as an error
 * of the program. */
void onestring(const char *text);
void flush_output(void);
void flush_streams(void);
/* The same, from the signal thread at an uncaught interrupt: nothing is
 * reported. */
void flush_streams_quietly(void);
/* Writes out standard output; reports a failure as flush_output does and
 * answers 0 then. */
int flush_console(void);
/* SIGPIPE ignored for the process: a closed pipe fails the write instead. */
void ignore_broken_pipes(void);
/* Standard output's reader went away: the process ends by SIGPIPE, as it
 * would have at the write. */
[[noreturn]] void end_by_broken_pipe(void);
void replace(char *text);           /* expands backslash escapes in place */
void end_curses(void);
/* Streams 0 to 127: handle and mode (0 closed, 1 reading, 2 writing, 3 both). */
extern FILE *streams[128];
extern int stream_modes[128];
extern FILE *lineprinter;           /* the line printer's pipe */
extern int lprstream;               /* its stream number, -1 when none */
extern int read_controls;
/* 0 for a valid stream number; else 1 after reporting it (code 0: ERROR). */
int badstream(int stream, int code);
/* Built-ins whose work is done here; texts are new copies. */
char *inkey(double timeout);                      /* inkey$ */
double mytell(int stream);                        /* tell(#n) */
char *getchars(int x1, int y1, int x2, int y2);   /* getscreen$ */
extern int currstr;                 /* selected stream, negative for output */
/* The handle that stream n (1 to 124) writes to or reads from: the line
 * printer's pipe for its stream, else streams[n]; none when closed. */
FILE *stream_handle(int stream);
/* Ends the reader child of inkey$ if one is running (end of the run). */
void stop_inkey_reader(void);

/* ------------------------------------------------------------------ */
/* Binding and the PostScript printer (bind.cpp, postscript.cpp)       */

/* Spawn attributes for a program the interpreter starts (lpr, the shell of
 * SYSTEM): no signal blocked and the interrupt signals, SIGPIPE and SIGCHLD
 * back at their default actions, whatever the interpreter did with them. */
void child_spawn_attributes(posix_spawnattr_t *attr);
char *find_interpreter(const char *argv0);
/* When this executable carries a bound program: opens it, leaves it in
 * bound_program at the program's first byte and answers 1; else 0. */
int open_bound_program(void);
int mybind(const char *target);
/* In a bound program, for an import met before "import __END_OF_IMPORT":
 * 1 when it is the line that starts that library's text in the payload, 0
 * when it is an import statement inside another library's text (that
 * library's own text comes later in the payload). */
int bound_import_starts_library(const char *name);
command *create_openprinter(int has_name);
extern int print_to_file;           /* OPEN PRINTER named a file */
extern int winwidth, winheight;
extern char text_align[3];          /* two letters */
extern char winorigin[3];           /* two letters */
void calc_psscale(void);
int check_alignement(char *text);   /* 1 valid (lower-cased in place), 0 invalid */
void moveorigin(const char *text);
char *getbit(int x1, int y1, int x2, int y2);    /* getbit$: a new text */
extern double psscale;              /* PostScript units per logical window unit */
/* A point relative to the chosen window origin, to coordinates from the
 * top left corner (changed in place). */
void transform(double *x, double *y);
void itransform(int *x, int *y);

/* ------------------------------------------------------------------ */
/* GUI statement handlers (graphic*.cpp)                               */

extern int winopened;
