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
    switch (type) {
    case cDBLADD: *result = a + b; return true;
    case cDBLMIN: *result = a - b; return true;
    case cDBLMUL: *result = a * b; return true;
    default:
        if (std::fabs(b) < DBL_MIN) return false;
        *result = a / b;
        return true;
    }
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

/* Adds the step to a FOR loop's value; false when the step was lost, which
 * ends the loop, as it would never leave its range.  `inc` is the loop's
 * FORINCREMENT: STARTFOR sets its tag when the first step, the one that
 * turns start - step into the first value, is lost as well, so that the
 * first pass still runs. */
__attribute__((always_inline)) inline bool for_increment(command *inc, double *value, double step) {
    double before = *value;
    *value = before + step;
    if (__builtin_expect(for_step_lost(before, *value, step), 0)) {
        if (!inc->tag) return false;
        inc->tag = 0;
    }
    return true;
}
