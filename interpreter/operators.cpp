/* operators.cpp: the numeric, comparison and logical operators.
 *
 * The operations themselves are in operators.h, which the loop's quick
 * paths and fused steps share.  AND and OR evaluate their right operand
 * only when the left one does not decide: ANDSHORT and ORSHORT look at the
 * left value and let the following GOTO skip the right one. */
#include "qel.h"
#include "operators.h"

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

/* A division by zero gives the largest number, with a note. */
static double divided_by_zero(void) {
    qerrorf(NOTE, "Division by zero, set to %g", DBL_MAX);
    return DBL_MAX;
}

void x_dblbin(command *cmd, void *) {
    int type = cmd->type;
    /* The common case works in place: the result takes the left operand's
     * cell, just as pop, pop, push would leave it. */
    stackentry *right = stackhead->prev;
    stackentry *left = right->prev;
    if (__builtin_expect(right != stackroot && left != stackroot && right->type == SE_NUMBER &&
                             left->type == SE_NUMBER && type != cDBLPOW,
                         1)) {
        double result;
        if (!arith(type, left->value, right->value, &result)) result = divided_by_zero();
        left->value = result;
        left->slot = nullptr;
        left->lend_array = nullptr;
        stackhead = right;
        return;
    }
    double b = pop(SE_NUMBER)->value;
    double a = pop(SE_NUMBER)->value;
    double result = 0;
    if (type == cDBLPOW) {
        /* The exponent's 32-bit check compares without converting an
         * out-of-range value. */
        bool integral32 = !std::isnan(b) && b >= -2147483648.0 && b <= 2147483647.0 && b == std::trunc(b);
        if ((a == 0 && b <= 0) || (a < 0 && !integral32)) {
            qerror(ERROR, "result is not a real number");
            return;
        }
        result = std::pow(a, b);
    } else if (!arith(type, a, b, &result)) {
        result = divided_by_zero();
    }
    push_number(result);
}

void x_negate(command *, void *) {
    stackentry *top = stackhead->prev;
    top->value = -top->value;
}

/* '=' equal, '!' not equal, '<' less, '{' less or equal, '>' greater,
 * '}' greater or equal */
command *create_dblrelop(char c) {
    int type = cEQ;
    switch (c) {
    case '=': type = cEQ; break;
    case '!': type = cNE; break;
    case '<': type = cLT; break;
    case '{': type = cLE; break;
    case '>': type = cGT; break;
    case '}': type = cGE; break;
    default: return nullptr;
    }
    return add_command(type, nullptr);
}

command *create_strrelop(char c) {
    int type = cSTREQ;
    switch (c) {
    case '=': type = cSTREQ; break;
    case '!': type = cSTRNE; break;
    case '<': type = cSTRLT; break;
    case '{': type = cSTRLE; break;
    case '>': type = cSTRGT; break;
    case '}': type = cSTRGE; break;
    default: return nullptr;
    }
    return add_command(type, nullptr);
}

/* '&' AND, '|' OR, '!' NOT */
command *create_boole(char c) {
    switch (c) {
    case '&': return add_command(cAND, nullptr);
    case '|': return add_command(cOR, nullptr);
    case '!': return add_command(cNOT, nullptr);
    default: return nullptr;
    }
}

void x_dblrelop(command *cmd, void *) {
    double b = pop(SE_NUMBER)->value;
    double a = pop(SE_NUMBER)->value;
    push_number(compare(cmd->type, a, b) ? 1 : 0);
}

void x_strrelop(command *cmd, void *) {
    stackentry *be = pop(SE_STRING);
    char *b = (char *)be->pointer;
    be->pointer = nullptr;
    stackentry *ae = pop(SE_STRING);
    int order = strcmp(entry_text(ae), b ? b : "");
    my_free(b);
    bool result = string_relation(cmd->type, order);
    push_number(result ? 1 : 0);
}

void x_boole(command *cmd, void *) {
    if (cmd->type == cNOT) {
        bool a = truth(pop(SE_NUMBER)->value);
        push_number(a ? 0 : 1);
        return;
    }
    double b = pop(SE_NUMBER)->value;
    double a = pop(SE_NUMBER)->value;
    push_number(logic(cmd->type, a, b) ? 1 : 0);
}

/* ANDSHORT with 0 or ORSHORT with a value not 0: the left value decides;
 * a copy of it stands in for the right operand and the GOTO that follows
 * skips the right operand's commands.  Otherwise the GOTO is passed over. */
void x_logical_shortcut(command *cmd, void *) {
    stackentry *top = stackhead->prev;
    double value = top && top->type == SE_NUMBER ? top->value : 0;
    bool decided = cmd->type == cORSHORT ? value != 0 : value == 0;
    if (decided) {
        if (infolevel >= DEBUG) qerror(DEBUG, "logical shortcut taken");
        push_number(value);
    } else {
        current = current->next;
    }
}

/* ------------------------------------------------------------------ */
/* Numbers made integers.                                              */

int to_int(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return INT_MAX;
    if (d <= -2147483648.0) return INT_MIN;
    return (int)d;
}

long long to_ll(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9223372036854775807.0) return LLONG_MAX;
    if (d <= -9223372036854775808.0) return LLONG_MIN;
    return (long long)d;
}
