/* operators.h: the numeric operators, the comparisons and the FOR loop's
 * step and range test, each coded once.
 *
 * The executors (operators.cpp, switch.cpp), the loop's quick paths and its
 * fused steps (command.cpp) all call these; where the command type is a
 * constant the compiler folds the choice away. */
#pragma once

#include "qel.h"
#include "function_codes.h"

#include <cfloat>
#include <cmath>

/* a + b, a - b, a * b or a / b for DBLADD, DBLMIN, DBLMUL and DBLDIV.
 * false, leaving *result alone, for a division by zero (a divisor below
 * DBL_MIN in size), which x_dblbin reports. */
__attribute__((always_inline)) inline bool arith(int type, double a, double b, double *result) {
    if (type == cDBLDIV && std::fabs(b) < DBL_MIN) return false;
    *result = type == cDBLADD ? a + b : type == cDBLMIN ? a - b : type == cDBLMUL ? a * b : a / b;
    return true;
}

/* a < b, a > b, a <= b, a >= b, a == b or a != b for LT, GT, LE, GE, EQ
 * and NE. */
__attribute__((always_inline)) inline bool compare(int type, double a, double b) {
    switch (type) {
    case cLT: return a < b;
    case cGT: return a > b;
    case cLE: return a <= b;
    case cGE: return a >= b;
    case cEQ: return a == b;
    default: return a != b;
    }
}

/* A string comparison: whether the relation `type` (cSTREQ ... cSTRGE) holds
 * between two texts whose order (as strcmp gives it) is `order`. */
__attribute__((always_inline)) inline bool string_relation(int type, int order) {
    switch (type) {
    case cSTREQ: return order == 0;
    case cSTRNE: return order != 0;
    case cSTRLT: return order < 0;
    case cSTRLE: return order <= 0;
    case cSTRGT: return order > 0;
    case cSTRGE: return order >= 0;
    }
    return false;
}

/* Whether AND, OR and NOT take a number as true: its whole part, as
 * to_int gives it, is not 0 (a NaN is false). */
__attribute__((always_inline)) inline bool truth(double d) { return d >= 1 || d <= -1; }

/* The result of AND or OR, as 1 or 0. */
__attribute__((always_inline)) inline bool logic(int type, double a, double b) {
    return type == cAND ? truth(a) && truth(b) : truth(a) || truth(b);
}

/* Whether a FOR loop's value lies between start and end in the step's
 * direction (a step of 0 goes either way). */
__attribute__((always_inline)) inline bool for_in_range(double value, double start, double end, double step) {
    return (value <= end && value >= start && step >= 0) || (value <= start && value >= end && step <= 0);
}

/* Whether a step that is not 0 left the loop's value where it was: the
 * value is too large for the step to change it (1 at 2^53 and above), or
 * infinite. */
__attribute__((always_inline)) inline bool for_step_lost(double before, double after, double step) {
    return after == before && step != 0;
}

/* Whether a FOR loop ends because its step, going from `before` to
 * `after`, was lost: it would never leave its range.  `inc` is the loop's
 * FORINCREMENT: STARTFOR sets its tag when the very first step, the one
 * that turns start - step into the first value, is lost as well, so that
 * the first pass still runs. */
__attribute__((always_inline)) inline bool for_step_ends(command *inc, double before, double after, double step) {
    if (__builtin_expect(after != before, 1) || !for_step_lost(before, after, step)) return false;
    if (!inc->tag) return true;
    inc->tag = 0;
    return false;
}

/* FORINCREMENT on the stack: the value entry goes up by the step entry
 * below it.  A lost step becomes NaN there, which the FORCHECK that
 * follows finds out of range. */
__attribute__((always_inline)) inline void for_increment(command *inc, stackentry *value, stackentry *step) {
    double before = value->value;
    value->value = before + step->value;
    if (for_step_ends(inc, before, value->value, step->value)) step->value = NAN;
}

/* The numeric functions of one or two numbers, done in place on the stack
 * like an operator, by the loop and by x_function: the result takes the
 * first argument's entry.  Answers false, having changed nothing, for any
 * other function and when the arguments are not numbers on the stack (the
 * dispatcher then does the work or reports it). */
__attribute__((always_inline)) inline bool numeric_builtin(int code) {
    stackentry *top = stackhead->prev;
    if (top == stackroot || top->type != SE_NUMBER) return false;
    double x = top->value;
    switch (code) {
    case FN_SIN: top->value = sin(x); return true;
    case FN_ASIN: top->value = asin(x); return true;
    case FN_COS: top->value = cos(x); return true;
    case FN_ACOS: top->value = acos(x); return true;
    case FN_TAN: top->value = tan(x); return true;
    case FN_ATAN: top->value = atan(x); return true;
    case FN_EXP: top->value = exp(x); return true;
    case FN_LOG: top->value = log(x); return true;
    case FN_SQRT: top->value = sqrt(x); return true;
    case FN_SQR: top->value = x * x; return true;
    case FN_FRAC: top->value = x >= 0 ? x - floor(x) : x + floor(-x); return true;
    case FN_ABS: top->value = fabs(x); return true;
    case FN_SIG: top->value = x > 0 ? 1 : (x < 0 ? -1 : 0); return true;
    case FN_INT: top->value = trunc(x); return true;
    default: break;
    }
    stackentry *below = top->prev;
    if (below == stackroot || below->type != SE_NUMBER) return false;
    double y = x;
    x = below->value;
    double r;
    switch (code) {
    case FN_MOD: r = x - (double)to_int(x / y) * y; break;
    case FN_MIN: r = x > y ? y : x; break;
    case FN_MAX: r = x > y ? x : y; break;
    case FN_AND: r = to_int(x) & to_int(y); break;
    case FN_OR: r = to_int(x) | to_int(y); break;
    case FN_EOR: r = to_int(x) ^ to_int(y); break;
    case FN_ATAN2: r = atan2(x, y); break;
    case FN_LOG2: r = log(x) / log(y); break;
    default: return false;
    }
    below->value = r;
    stackhead = top;
    return true;
}
