/* operators.h: the numeric operators, the comparisons and the FOR loop's
 * step and range test, each coded once.
 *
 * The executors (operators.cpp, switch.cpp), the loop's quick paths and its
 * fused steps (command.cpp) all call these; where the command type is a
 * constant the compiler folds the choice away. */
#pragma once

#include "qel.h"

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
