/* builtins.h: what the files of the built-in functions share.
 *
 * The dispatcher (function.cpp) pops a function's arguments and calls the
 * work in the files that own it: the string functions
 * (string_functions.cpp), number formatting (number_format.cpp) and the
 * process and clock functions (process_and_clock.cpp).  Each of these
 * answers a new text of my_malloc for a string result. */
#pragma once

#include "qel.h"

#include <clocale>
#include <cmath>
#include <locale.h>
#include <string>

/* Numbers are formatted and read in the "C" locale whatever the process
 * locale says, so that a program always sees "2.5" and never "2,5". */
inline locale_t c_locale(void) {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return loc;
}

/* A string position or count: truncated toward zero and kept far from the
 * integer limits, so that sums and differences of two of them are exact. */
inline long long count_of(double d) {
    const double limit = 1e15;
    if (std::isnan(d)) return 0;
    if (d > limit) d = limit;
    if (d < -limit) d = -limit;
    return to_ll(d);
}

/* A new text of n bytes (none of them zero), its length known. */
inline char *text_copy(const char *bytes, size_t n) {
    char *p = (char *)my_malloc(n + 1);
    memcpy(p, bytes, n);
    p[n] = '\0';
    text_set_length(p, n);
    return p;
}

/* VAL: a floating-point number after leading blanks, the rest ignored.
 * Here, so that the dispatcher has its common case inline. */
__attribute__((always_inline)) inline double val(const char *text) {
    /* A plain decimal whole number of up to 15 digits, the common case,
     * is exactly what strtod would make of it; anything else (a point, an
     * exponent, hex, inf, nan, more digits) is left to strtod. */
    const char *p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) p++;
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') p++;
    const char *digits = p;
    long long whole = 0;
    while (*p >= '0' && *p <= '9' && p - digits < 16) whole = whole * 10 + (*p++ - '0');
    long count = p - digits;
    if (count > 0 && count <= 15 && !(*p >= '0' && *p <= '9') && *p != '.' && *p != 'e' && *p != 'E' &&
        *p != 'x' && *p != 'X')
        return negative ? -(double)whole : (double)whole;
    char *end = nullptr;
    double d = strtod_l(text, &end, c_locale());
    return end == text ? 0 : d;
}

/* number_format.cpp */
/* A number as "%g" writes it. */
std::string g_text(double x);
/* STR$(x, f$ [, pair$]); an invalid format is reported and gives "". */
char *str_with_format(double x, const char *format, const char *pair);

/* string_functions.cpp */
char *fromto(const char *text, long long len, long long first, long long last);
long long find_forward(const char *s, long long len, const char *t, long long tlen, long long start);
long long find_backward(const char *s, long long len, const char *t, long long tlen, long long start);
char *trim(const char *s, bool left, bool right);
char *map_case(const char *s, bool upper);
char *dec2other(double x, int base);
double other2dec(const char *text, int base);

/* process_and_clock.cpp */
char *do_system(const char *command_text);
double do_system2(const char *command_text);
char *date_text(void);
char *time_text(void);
