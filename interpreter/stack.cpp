/* stack.cpp: the value stack and arithmetic.
 *
 * The stack is a doubly linked chain of cells that only grows: a cell, once
 * allocated, is reused for later entries and never freed, so a popped entry
 * stays intact, and callers may read it, until the next push reuses its
 * cell.  In steady state a push allocates nothing. */
#include "qel.h"

#include <cfloat>

// Holds the interpreter's run-time values and executes the commands that push constants, combine
// or negate numbers and swap entries. stackhead points to the free cell above the top, so the top
// entry is stackhead->prev, and stackroot is a sentinel below the first entry. init_stack() has to
// run before any push or pop. The create_ functions append commands, with constants stored behind
// cmd->pointer, and the x_ functions later run them against the stack.
stackentry *stackroot = nullptr, *stackhead = nullptr;

// An empty stack is the root followed by one free cell, which the first push fills.
void init_stack(void) {
    stackroot = new stackentry;
    stackroot->type = SE_ROOT;
    stackhead = new stackentry;
    stackhead->prev = stackroot;
    stackroot->next = stackhead;
}

// Has to run while e->type still describes the old content, because the type decides whether the
// text is freed or only forgotten.
void free_entry_text(stackentry *e) {
    if (e->pointer && stack_owns_text(e->type)) my_free(e->pointer);
    e->pointer = nullptr;
}

// Turns the free end into the new entry and appends a fresh free cell behind it. It overwrites
// e->next, so it is meant for a chain with no cell above stackhead. The caller must still set the
// type and value.
stackentry *push_grow(void) {
    stackentry *e = stackhead;
    stackentry *cell = new stackentry;
    cell->prev = e;
    e->next = cell;
    /* A cell that was the free end before may still hold a text. */
    free_entry_text(e);
    e->slot = nullptr;
    e->lend_array = nullptr;
    stackhead = cell;
    return e;
}

void push_number(double d) {
    stackentry *e = push();
    e->type = SE_NUMBER;
    e->value = d;
}

// The stack takes ownership of the text, so the caller must not free it. Null is replaced by an
// allocated empty string, which keeps the pointer of a string entry non-null.
void push_string(char *owned_text) {
    stackentry *e = push();
    e->type = SE_STRING;
    e->pointer = owned_text ? owned_text : my_strdup("");
}

void push_string_copy(const char *text) { push_string(my_strdup(text)); }

int stack_depth(void) {
    int n = 0;
    for (stackentry *e = stackhead->prev; e && e != stackroot; e = e->prev) n++;
    return n;
}

// The buffer must have room for 50 bytes, including the terminator. A type without a description
// is shown by its number, such as "type 42".
void stackdesc(int type, char *buffer) {
    const char *text = nullptr;
    switch (type) {
    case SE_GOTO: text = "a goto"; break;
    case SE_STRING: text = "a string"; break;
    case SE_STRINGARRAYREF: text = "a reference to a string array"; break;
    case SE_NUMBER: text = "a number"; break;
    case SE_NUMBERARRAYREF: text = "a reference to a numeric array"; break;
    case SE_LABEL: text = "a label"; break;
    case SE_RETGOSUB: text = "a return address for gosub"; break;
    case SE_RETCALL: text = "a return address for a subroutine"; break;
    case SE_FREE: text = "nothing"; break;
    case SE_ROOT: text = "the root of the stack"; break;
    case SE_ANY: text = "anything"; break;
    case SE_STRING_OR_NUMBER: text = "a string or a number"; break;
    case SE_ANYARRAYREF: text = "reference to a string or an array"; break;
    case SE_SWITCHSTRING: text = "string for switch"; break;
    case SE_SWITCHNUMBER: text = "number for switch"; break;
    default: snprintf(buffer, 50, "type %d", type); return;
    }
    snprintf(buffer, 50, "%s", text);
}

// Steps stackhead down first, so the returned cell is already the free end and its content lasts
// only until the next push.
stackentry *pop_checked(int expected) {
    if (stackhead == stackroot) qerror(FATAL, "Popped too much.");
    stackhead = stackhead->prev;
    stackentry *e = stackhead;
    int t = e->type;
    if (t == expected || expected == SE_ANY ||
        (expected == SE_STRING_OR_NUMBER && (t == SE_STRING || t == SE_NUMBER)) ||
        (expected == SE_ANYARRAYREF && (t == SE_STRINGARRAYREF || t == SE_NUMBERARRAYREF)))
        return e;
    char want[50], found[50], text[150];
    stackdesc(expected, want);
    stackdesc(t, found);
    snprintf(text, sizeof text, "expected %s but found %s", want, found);
    if (expected == SE_STRING || expected == SE_NUMBER || expected == SE_STRING_OR_NUMBER) {
        /* A substitute lets the command finish before the run stops. */
        if (expected == SE_NUMBER)
            push_number(0);
        else
            push_string_copy("");
        qerror(ERROR, text);
        // Popping the substitute again leaves the depth as after a successful pop, and the caller
        // gets an entry of a type it can use.
        return pop(SE_ANY);
    }
    qerror(FATAL, text);
    return e;
}

void stack_swap(void) {
    stackentry *top = stackhead->prev;
    stackentry *below = top ? top->prev : nullptr;
    if (!top || top == stackroot || !below || below == stackroot) {
        qerror(ERROR, "Nothing to swap on stack !");
        return;
    }
    relink_top_two();
}

void x_swap(command *, void *) { stack_swap(); }

/* ------------------------------------------------------------------ */
/* Constants and numeric operators.                                    */

void create_pushdbl(double d) {
    command *cmd = add_command(cPUSHDBL, nullptr);
    double *value = (double *)my_malloc(sizeof(double));
    *value = d;
    cmd->pointer = value;
}

void x_pushdbl(command *cmd, void *) { push_number(*(double *)cmd->pointer); }

void create_pushstr(const char *text) {
    command *cmd = add_command(cPUSHSTR, nullptr);
    cmd->pointer = my_strdup(text);
}

// Pushes a fresh copy on each run: the stack frees its own text, while the command must keep the
// constant for the next pass of a loop.
void x_pushstr(command *cmd, void *) { push_string_copy((const char *)cmd->pointer); }

void create_dblbin(char c) {
    switch (c) {
    case '+': add_command(cDBLADD, nullptr); break;
    case '-': add_command(cDBLMIN, nullptr); break;
    case '*': add_command(cDBLMUL, nullptr); break;
    case '/': add_command(cDBLDIV, nullptr); break;
    case '^': add_command(cDBLPOW, nullptr); break;
    default: break;
    }
}

void x_dblbin(command *cmd, void *) {
    /* The common case works in place: the result takes the left operand's
     * cell, just as pop, pop, push would leave it. */
    stackentry *right = stackhead->prev;
    stackentry *left = right->prev;
    // Anything but two numbers above the root falls through to the checked pops below, which
    // report the mismatch. With 7 below 3, subtraction writes 4 into the cell of the 7.
    if (__builtin_expect(right != stackroot && left != stackroot && right->type == SE_NUMBER &&
                             left->type == SE_NUMBER && cmd->type != cDBLPOW,
                         1)) {
        double a = left->value, b = right->value;
        switch (cmd->type) {
        case cDBLADD: left->value = a + b; break;
        case cDBLMIN: left->value = a - b; break;
        case cDBLMUL: left->value = a * b; break;
        default:
            // Zero and subnormal divisors both count as zero here, so 6 / 0 gives DBL_MAX and a
            // note.
            if (std::fabs(b) < DBL_MIN) {
                qerrorf(NOTE, "Division by zero, set to %g", DBL_MAX);
                left->value = DBL_MAX;
            } else {
                left->value = a / b;
            }
        }
        // The result is a plain value and must not keep the left operand's slot or lend_array.
        left->slot = nullptr;
        left->lend_array = nullptr;
        stackhead = right;
        return;
    }
    // The right operand is on top and comes off first. Its value is copied at once, since a
    // failing second pop pushes a substitute.
    double b = pop(SE_NUMBER)->value;
    double a = pop(SE_NUMBER)->value;
    double result = 0;
    switch (cmd->type) {
    case cDBLADD: result = a + b; break;
    case cDBLMIN: result = a - b; break;
    case cDBLMUL: result = a * b; break;
    case cDBLDIV:
        if (std::fabs(b) < DBL_MIN) {
            qerrorf(NOTE, "Division by zero, set to %g", DBL_MAX);
            result = DBL_MAX;
        } else {
            result = a / b;
        }
        break;
    case cDBLPOW: {
        /* The exponent's 32-bit check compares without converting an
         * out-of-range value. */
        bool integral32 = !std::isnan(b) && b >= -2147483648.0 && b <= 2147483647.0 && b == std::trunc(b);
        // Zero needs an exponent above 0 and a negative base a whole one within 32 bits: (-2)^3
        // gives -8, while (-8)^0.5 is refused.
        if ((a == 0 && b <= 0) || (a < 0 && !integral32)) {
            qerror(ERROR, "result is not a real number");
            return;
        }
        result = std::pow(a, b);
        break;
    }
    }
    push_number(result);
}

void x_negate(command *, void *) {
    stackentry *top = stackhead->prev;
    top->value = -top->value;
}
