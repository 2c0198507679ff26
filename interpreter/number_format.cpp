/* number_format.cpp: number formatting: numbers as "%g" writes them,
 * STR$ with a format and PRINT USING (myformat), with "%" formats checked
 * and rebuilt before printf sees them and '#' pictures laid out here. */
#include "builtins.h"

#include <charconv>
#include <cmath>
#include <cstdarg>

/* snprintf in the "C" locale. */
static int c_snprintf(char *buffer, size_t size, const char *fmt, ...) {
    locale_t old = uselocale(c_locale());
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(buffer, size, fmt, ap);
    va_end(ap);
    uselocale(old);
    return n;
}

/* A number as "%g" writes it. */
std::string g_text(double x) {
    char buffer[64];
    /* Whole numbers of up to six digits are what "%g" writes as plain
     * digits; they are by far the most common and need no printf. */
    if (x > -1e6 && x < 1e6 && x == std::trunc(x) && !(x == 0 && std::signbit(x))) {
        auto end = std::to_chars(buffer, buffer + sizeof buffer, (long)x).ptr;
        return std::string(buffer, end);
    }
    c_snprintf(buffer, sizeof buffer, "%g", x);
    return buffer;
}

/* ------------------------------------------------------------------ */
/* Number formatting.                                                  */

/* Results of a "%" format are cut to what the message buffer holds. */
static const size_t FORMAT_LIMIT = MSGBUF_SIZE;

/* Width or precision of a "%" format: blanks, then unsigned digits.  The
 * width may also begin with one sign, as a formatted scan of an unsigned
 * number takes it: printf reads that sign, and the blanks before it, as more
 * flags, so they are handed on in *flags.  A precision takes no sign. */
static bool format_number(const char *&p, long *value, std::string *flags = nullptr) {
    const char *start = p;
    while (*p == ' ') p++;
    if (flags && (*p == '+' || *p == '-')) p++;
    if (*p < '0' || *p > '9') return false;
    if (flags) flags->append(start, (size_t)(p - start));
    long v = 0;
    for (; *p >= '0' && *p <= '9'; p++)
        if (v < 1000000) v = v * 10 + (*p - '0');
    *value = v;
    return true;
}

/* A "%" format for one double checked once: the text handed to printf is
 * rebuilt from the parts that were checked, with width and precision kept
 * within the result buffer.  A plain "%W.Pf" (no flags, small width and
 * precision) is also kept as its numbers for the quick way below. */
struct percent_format {
    bool valid = false;
    std::string conversion;
    bool plain_f = false;
    int width = 0, precision = 0;
};

static bool parse_percent(percent_format &f, const char *format) {
    const char *p = format + 1;
    std::string flags;
    while (*p && strchr("+- #0", *p) && flags.find(*p) == std::string::npos) flags += *p++;
    long width = -1, precision = -1;
    bool point = false;
    if (*p == '.') {
        p++;
        point = true;
        if (!format_number(p, &precision)) return false;
    } else {
        if (!format_number(p, &width, &flags)) return false;
        if (*p == '.') {
            p++;
            point = true;
            if (*p && !strchr("feEgG", *p) && !format_number(p, &precision)) return false;
        }
    }
    if (!*p || !strchr("feEgG", *p) || p[1]) return false;
    const long limit = (long)FORMAT_LIMIT - 1;
    f.conversion = "%" + flags;
    if (width >= 0) f.conversion += std::to_string(width < limit ? width : limit);
    if (point) f.conversion += ".";
    if (precision >= 0) f.conversion += std::to_string(precision < limit ? precision : limit);
    f.conversion += *p;
    f.valid = true;
    /* printf's precision: 6 unless a point is given, then what follows it
     * (none being 0). */
    long digits = point ? (precision < 0 ? 0 : precision) : 6;
    f.plain_f = *p == 'f' && flags.empty() && width < 64 && digits <= 9;
    f.width = width < 0 ? 0 : (int)width;
    f.precision = (int)digits;
    return true;
}

/* "%W.Pf" of x as printf writes it, worked out with integers where that is
 * certain to give the same digits: x times 10^P must be well inside the
 * integers a double holds exactly, and not so near a half that the
 * rounding of the product could decide it.  Answers false otherwise. */
static bool plain_fixed(std::string &out, double x, int width, int precision) {
    static const double scale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    double magnitude = fabs(x);
    if (!(magnitude < 1e12)) return false; /* NaN and infinities too */
    double scaled = magnitude * scale[precision];
    if (!(scaled < 1099511627776.0)) return false; /* 2^40 */
    double whole = floor(scaled), fraction = scaled - whole;
    /* The product is off by at most half a unit in its last place. */
    double unit = nextafter(scaled, INFINITY) - scaled;
    if (fabs(fraction - 0.5) <= unit) return false;
    unsigned long long v = (unsigned long long)whole + (fraction > 0.5 ? 1 : 0);
    char digits[32];
    int n = 0;
    for (int i = 0; i < precision; i++) {
        digits[n++] = (char)('0' + v % 10);
        v /= 10;
    }
    if (precision > 0) digits[n++] = '.';
    do {
        digits[n++] = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    if (std::signbit(x)) digits[n++] = '-';
    out.assign(width > n ? (size_t)(width - n) : 0, ' ');
    for (int i = n - 1; i >= 0; i--) out += digits[i];
    return true;
}

static bool format_percent(std::string &out, double x, const char *format) {
    /* Programs format many numbers with the same few formats: the last
     * one is kept checked. */
    static std::string last_format;
    static percent_format last;
    static bool have_last = false;
    if (!have_last || last_format != format) {
        percent_format f;
        parse_percent(f, format);
        last = f;
        last_format = format;
        have_last = true;
    }
    if (!last.valid) return false;
    if (last.plain_f && plain_fixed(out, x, last.width, last.precision)) return true;
    const char *conversion = last.conversion.c_str();
    /* Most results are short: formatted on the stack, and only a wide one
     * again into a block of its own size (at most FORMAT_LIMIT bytes). */
    char small[128];
    int n = c_snprintf(small, sizeof small, conversion, x);
    if (n < 0) n = 0;
    if ((size_t)n < sizeof small) {
        out.assign(small, (size_t)n);
        return true;
    }
    size_t size = (size_t)n + 1 < FORMAT_LIMIT ? (size_t)n + 1 : FORMAT_LIMIT;
    out.resize(size);
    c_snprintf(&out[0], size, conversion, x);
    out.resize(size - 1);
    return true;
}

/* A picture of '#', ',' and at most one '.', no ',' after the point.  The
 * result has the picture's length; a number that does not fit gives the
 * picture itself. */
static bool format_picture(std::string &out, double x, const char *picture) {
    const char *point = nullptr;
    for (const char *p = picture; *p; p++) {
        if (*p == '.') {
            if (point) return false;
            point = p;
        } else if (*p == ',') {
            if (point) return false;
        } else if (*p != '#') {
            return false;
        }
    }
    size_t length = strlen(picture);
    size_t before = point ? (size_t)(point - picture) : length; /* B */
    size_t after = point ? length - before - 1 : 0;             /* A */
    out.assign(picture);
    if (!std::isfinite(x)) return true;

    bool negative = x < 0;
    double magnitude = std::fabs(x);
    double half = 0.5 * std::pow(10.0, -(double)after);
    if (magnitude < half) negative = false;
    double v = magnitude + half;
    double whole = std::floor(v);
    double fraction = v - whole;

    /* The integer part's decimal digits, exactly; "0" for none, unless the
     * picture has no place before the point. */
    std::string digits;
    if (whole > 0) {
        std::string buffer(400, '\0');
        c_snprintf(&buffer[0], buffer.size(), "%.0f", whole);
        digits.assign(buffer.c_str());
    } else if (before > 0) {
        digits = "0";
    }

    /* Fill the integer field from the right. */
    long long pos = (long long)before - 1;
    size_t used = 0;
    bool sign_placed = !negative;
    while (pos >= 0) {
        char c = picture[pos];
        if (used < digits.size()) {
            if (c == '#') out[pos] = digits[digits.size() - 1 - used++];
            /* a ',' with digits still to its left stays */
        } else if (!sign_placed) {
            out[pos] = '-';
            sign_placed = true;
        } else {
            out[pos] = ' ';
        }
        pos--;
    }
    if (used < digits.size() || !sign_placed) {
        out.assign(picture);
        return true;
    }
    for (size_t i = 0; i < after; i++) {
        fraction *= 10;
        double digit = std::floor(fraction);
        if (digit < 0) digit = 0;
        if (digit > 9) digit = 9;
        fraction -= digit;
        out[before + 1 + i] = (char)('0' + (int)digit);
    }
    return true;
}

/* The formatter behind STR$(x, f$ [, pair$]): the result as a string. */
static bool format_to_string(std::string &out, double x, const char *format, const char *pair) {
    if (format[0] == '%') return format_percent(out, x, format);
    if (!format_picture(out, x, format)) return false;
    if (pair && strlen(pair) >= 2)
        for (char &c : out) {
            if (c == ',') c = pair[0];
            else if (c == '.') c = pair[1];
        }
    return true;
}

int myformat(char *dest, size_t size, double x, const char *format, const char *pair) {
    std::string out;
    bool ok = format_to_string(out, x, format ? format : "", pair);
    if (size > 0) {
        size_t n = out.size() < size - 1 ? out.size() : size - 1;
        memcpy(dest, out.data(), n);
        dest[n] = '\0';
    }
    return ok ? 1 : 0;
}

char *str_with_format(double x, const char *format, const char *pair) {
    std::string out;
    if (!format_to_string(out, x, format, pair)) {
        qerrorf(ERROR, "'%.9000s' is not a valid format", format);
        return my_strdup("");
    }
    return my_strdup(out.c_str());
}
