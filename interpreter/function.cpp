/* function.cpp: the built-in functions' dispatch.
 *
 * Every built-in function is one FUNCTION command whose `args` holds its
 * code (function_codes.h).  `x_function` pops the arguments (the last one
 * first), computes and pushes exactly one result; the work is done in the
 * files that own it (builtins.h): string functions, number formatting, the
 * process and clock functions; the GUI functions go to gui_function (made
 * from seam/gui_calls.list), the console ones and the peek functions to the
 * files of the console and of peek.  The numeric functions that the loop
 * does in place on the stack are in operators.h, the string ones that it
 * does in place are here.
 *
 * Doubles reach integers only through the saturating to_int/to_ll. */
#include "qel.h"

#include "builtins.h"
#include "function_codes.h"
#include "operators.h"
#include "graphic.h"

#include <string>

/* Peek functions (peekpoke.cpp). */
double peek(const char *key, void *app);
char *peek2(const char *key, command *cmd);
char *peek3(const char *key, const char *name);
double peekfile(int stream);

/* ------------------------------------------------------------------ */
/* Builders.                                                           */

/* function -> FUNCTION with the code in args */
command *create_function(int code) {
    command *cmd = add_command(cFUNCTION, nullptr);
    cmd->args = code;
    return cmd;
}

/* ------------------------------------------------------------------ */
/* The dispatcher.                                                     */

static double ran(void) { return (double)rand() / 2147483647.0; }

/* One popped argument; a text taken off its stack entry is owned here, so
 * that pushing the result cannot release it.  Only the arguments a
 * function takes are filled in (`arguments`), nothing is cleared for the
 * others. */
struct argument {
    char *text;        /* the entry's own copy, freed here */
    const char *view;  /* or a variable's text, lent for the call */
    double value;
    const char *s() const { return text ? text : view ? view : ""; }
    long long len() const { return (long long)text_length(text ? text : view); }
};

struct arguments {
    argument a[6];
    int n = 0;
    ~arguments() {
        for (int i = 0; i < n; i++)
            if (a[i].text) my_free(a[i].text);
    }
};

static int arity_of(int code) {
    switch (code) {
#define FUNCTION_CODE(c, name, arguments, result, form) \
    case c: return arguments;
        FUNCTION_CODES(FUNCTION_CODE)
#undef FUNCTION_CODE
    default: return -1;
    }
}

int function_arity(int code) { return arity_of(code); }

/* A text argument on the stack as the dispatcher takes it: a variable
 * lent as it is, or the entry's own copy. */
static const char *argument_text(const stackentry *e) {
    return !e->pointer && e->slot ? *e->slot : (const char *)e->pointer;
}

/* The entry of a text argument becomes a numeric result. */
static void entry_to_number(stackentry *e, double number) {
    if (e->pointer) my_free(e->pointer);
    e->pointer = nullptr;
    e->slot = nullptr;
    e->lend_array = nullptr;
    e->type = SE_NUMBER;
    e->value = number;
}

/* A command that the loop runs by its type (no step of several commands
 * starts there), and that the trace would not show on its own. */
static bool plain_next(const command *c, int type) {
    return c->type == type && c->op == type && infolevel < DEBUG;
}

/* MID$ with a position and a length: what follows it decides how much of
 * the result is made.  ASC of it reads the one byte, a comparison with a
 * constant text compares the bytes where they are, else the result is a
 * new text in the entry of the argument. */
static command *quick_mid(command *cmd) {
    stackentry *ze = stackhead->prev;
    if (ze == stackroot || ze->type != SE_NUMBER) return nullptr;
    stackentry *ye = ze->prev;
    if (ye == stackroot || ye->type != SE_NUMBER) return nullptr;
    stackentry *se = ye->prev;
    if (se == stackroot || se->type != SE_STRING) return nullptr;
    const char *s = argument_text(se);
    long long len = (long long)text_length(s);
    long long first = count_of(ye->value) - 1, last = first + count_of(ze->value) - 1;
    if (first < 0) first = 0;
    if (last >= len) last = len - 1;
    const size_t n = last < first || last < 0 || first >= len ? 0 : (size_t)(last - first + 1);
    command *after = cmd->next;
    stackhead = ye;
    if (after->type == cFUNCTION && after->args == FN_ASC && plain_next(after, cFUNCTION)) {
        entry_to_number(se, n ? (unsigned char)s[first] : 0);
        return after->next;
    }
    command *rel = after->next;
    if (plain_next(after, cPUSHSTR) && rel->type >= cSTREQ && rel->type <= cSTRGE && plain_next(rel, rel->type)) {
        /* The constant holds no zero byte before its end, nor does the
         * window: comparing the common part and then the lengths orders
         * them as strcmp does. */
        const char *c = after->pointer ? (const char *)after->pointer : "";
        size_t cn = strlen(c);
        int order = memcmp(n ? s + first : "", c, n < cn ? n : cn);
        if (!order) order = n < cn ? -1 : n > cn ? 1 : 0;
        bool result = string_relation(rel->type, order);
        entry_to_number(se, result ? 1 : 0);
        return rel->next;
    }
    char *text = n ? text_copy(s + first, n) : my_strdup("");
    if (se->pointer) my_free(se->pointer);
    se->pointer = text;
    se->slot = nullptr;
    se->lend_array = nullptr;
    return after;
}

/* The string functions that the loop does in place on the stack, like the
 * numeric ones (operators.h): the command to go on with, or null, having
 * changed nothing, when the arguments are not of the function's kinds (the
 * dispatcher then does the work or reports it). */
command *quick_string_builtin(command *cmd) {
    switch (cmd->args) {
    case FN_MID3: return quick_mid(cmd);
    case FN_LEN:
    case FN_ASC: {
        stackentry *se = stackhead->prev;
        if (se == stackroot || se->type != SE_STRING) return nullptr;
        const char *s = argument_text(se);
        entry_to_number(se, cmd->args == FN_LEN ? (double)text_length(s) : s ? (unsigned char)s[0] : 0);
        return cmd->next;
    }
    default: return nullptr;
    }
}

void x_function(command *cmd, void *app) {
    int code = cmd->args;
    /* The numeric functions that work in place (operators.h) have no case
     * below: their arguments are always numbers. */
    if (numeric_builtin(code)) return;
    int n = arity_of(code);
    if (n < 0) {
        qerror(ERROR, "function called but not implemented");
        return;
    }
    arguments popped;
    argument *a = popped.a;
    for (int i = 0; i < n; i++) a[i] = argument{nullptr, nullptr, 0};
    popped.n = n;
    for (int i = n - 1; i >= 0; i--) {
        stackentry *e = pop(SE_STRING_OR_NUMBER);
        if (e->type == SE_STRING) {
            if (!e->pointer && e->slot) {
                /* A variable lent as it is (see fuse.cpp): no copy. */
                a[i].view = *e->slot;
            } else {
                a[i].text = (char *)e->pointer;
                e->pointer = nullptr;
            }
        } else {
            a[i].value = e->value;
        }
    }
    double x = n > 0 ? a[0].value : 0, y = n > 1 ? a[1].value : 0, z = n > 2 ? a[2].value : 0;
    const char *s = n > 0 ? a[0].s() : "", *t = n > 1 ? a[1].s() : "";
    /* The length only where a function needs it; a text keeps it once
     * measured. */
    auto length = [a, n] { return n > 0 ? a[0].len() : 0LL; };
    auto length2 = [a, n] { return n > 1 ? a[1].len() : 0LL; };

    char *text = nullptr; /* a string result */
    double number = 0;    /* a numeric result */
    switch (code) {
    case FN_RAN: number = ran(); break;
    case FN_DATE: text = date_text(); break;
    case FN_TIME: text = time_text(); break;
    case FN_WINDOW_COUNT: number = winopened; break;
    case FN_INKEY: text = inkey(x); break;
    case FN_SYSTEM_STR: text = do_system(s); break;
    case FN_SYSTEM: number = do_system2(s); break;
    case FN_PEEK: number = peek(s, app); break;
    case FN_PEEK_STR: text = peek2(s, cmd); break;
    case FN_PEEK_STREAM: number = peekfile(to_int(x)); break;
    case FN_TELL: number = mytell(to_int(x)); break;
    case FN_LEN: number = (double)length(); break;
    case FN_STR: text = my_strdup(g_text(x).c_str()); break;
    case FN_RAN1: number = x * ran(); break;
    case FN_VAL: number = val(s); break;
    case FN_ASC: number = (unsigned char)s[0]; break;
    case FN_HEX: text = dec2other(x, 16); break;
    case FN_BIN: text = dec2other(x, 2); break;
    case FN_DEC: number = other2dec(s, 16); break;
    case FN_UPPER: text = map_case(s, true); break;
    case FN_LOWER: text = map_case(s, false); break;
    case FN_LTRIM: text = trim(s, true, false); break;
    case FN_RTRIM: text = trim(s, false, true); break;
    case FN_TRIM: text = trim(s, true, true); break;
    case FN_CHR: {
        double c = floor(x);
        if (!(c >= 0 && c <= 255)) {
            std::string message = "can\xB4t convert " + g_text(x) + " to character";
            qerror(ERROR, message.c_str());
            return;
        }
        char one[2] = {(char)(int)c, '\0'};
        text = my_strdup(one);
        break;
    }
    case FN_TRANSLATE: text = gettranslation(s); break;
    case FN_DEC2: number = other2dec(s, to_int(y)); break;
    case FN_LEFT: text = fromto(s, length(), 0, count_of(y) - 1); break;
    case FN_RIGHT: {
        long long len = length();
        text = fromto(s, len, len - count_of(y), len - 1);
        break;
    }
    case FN_INSTR: number = *t ? (double)find_forward(s, length(), t, length2(), 1) : 0; break;
    case FN_RINSTR: number = (double)find_backward(s, length(), t, length2(), length()); break;
    case FN_STR2: text = str_with_format(x, t, nullptr); break;
    case FN_PEEK_STR2: text = peek3(s, t); break;
    case FN_MID2: text = fromto(s, length(), count_of(y) - 1, length()); break;
    case FN_MID3: {
        long long p = count_of(y), m = count_of(z);
        text = fromto(s, length(), p - 1, p + m - 2);
        break;
    }
    case FN_INSTR3: number = (double)find_forward(s, length(), t, length2(), count_of(z)); break;
    case FN_RINSTR3: {
        long long start = count_of(z);
        number = start < 1 ? 0 : (double)find_backward(s, length(), t, length2(), start);
        break;
    }
    case FN_STR3: text = str_with_format(x, t, a[2].s()); break;
    case FN_GETBIT: text = getbit(to_int(x), to_int(y), to_int(z), to_int(a[3].value)); break;
    case FN_GETSCREEN: text = getchars(to_int(x), to_int(y), to_int(z), to_int(a[3].value)); break;
    default: {
        /* The GUI functions (seam/gui_calls.list). */
        const char *texts[6];
        double numbers[6];
        for (int i = 0; i < n; i++) {
            texts[i] = a[i].s();
            numbers[i] = a[i].value;
        }
        if (!gui_function(code, texts, numbers, app, &text, &number)) {
            qerror(ERROR, "function called but not implemented");
            return;
        }
        break;
    }
    }
    switch (code) {
#define FUNCTION_CODE(c, name, arguments, result, form) \
    case c:                                             \
        if (result == 's')                              \
            push_string(text);                          \
        else                                            \
            push_number(number);                        \
        break;
        FUNCTION_CODES(FUNCTION_CODE)
#undef FUNCTION_CODE
    default: break;
    }
}
