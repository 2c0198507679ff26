/* function.cpp: the built-in functions and number formatting.
 *
 * Every built-in function is one FUNCTION command whose `args` holds its
 * code (function_codes.h).  `x_function` pops the arguments (the last one
 * first), computes and pushes exactly one result; the GUI functions go to
 * gui_function (made from seam/gui_calls.list), the console ones and the
 * peek functions to the files that own their work.  Beside the dispatcher live the commands that work on strings
 * in place or fill arrays (TOKEN, SPLIT and their $ forms, MID$/LEFT$/RIGHT$
 * as assignment targets), string concatenation, GLOB, WAIT and BEEP, and
 * `myformat`, the formatter behind STR$ with a format and PRINT USING.
 *
 * Numbers are formatted and read in the "C" locale whatever the process
 * locale says, so that a program always sees "2.5" and never "2,5".
 * Doubles reach integers only through the saturating to_int/to_ll. */
#include "qel.h"

#include <charconv>
#include "function_codes.h"
#include "operators.h"
#include "graphic.h"

#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cstdarg>
#include <ctime>
#include <csignal>
#include <string>
#include <vector>
#include <curses.h>
#include <fcntl.h>
#include <locale.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

/* Peek functions (peekpoke.cpp). */
double peek(const char *key, void *app);
char *peek2(const char *key, command *cmd);
char *peek3(const char *key, const char *name);
double peekfile(int stream);

/* ------------------------------------------------------------------ */
/* Locale-independent number texts.                                    */

static locale_t c_locale(void) {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return loc;
}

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
static std::string g_text(double x) {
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

/* A string position or count: truncated toward zero and kept far from the
 * integer limits, so that sums and differences of two of them are exact. */
static long long count_of(double d) {
    const double limit = 1e15;
    if (std::isnan(d)) return 0;
    if (d > limit) d = limit;
    if (d < -limit) d = -limit;
    return to_ll(d);
}

/* ------------------------------------------------------------------ */
/* Builders.                                                           */

/* function -> FUNCTION with the code in args */
command *create_function(int code) {
    command *cmd = add_command(cFUNCTION, nullptr);
    cmd->args = code;
    return cmd;
}

/* LEFT$(t,n)=s, RIGHT$(t,n)=s, MID$(t,p)=s, MID$(t,p,n)=s -> CHANGESTRING */
command *create_changestring(int code) {
    command *cmd = add_command(cCHANGESTRING, nullptr);
    cmd->args = code;
    return cmd;
}

/* ------------------------------------------------------------------ */
/* String helpers.                                                     */

/* A new text of n bytes (none of them zero), its length known. */
static char *text_copy(const char *bytes, size_t n) {
    char *p = (char *)my_malloc(n + 1);
    memcpy(p, bytes, n);
    p[n] = '\0';
    text_set_length(p, n);
    return p;
}

/* The bytes from 0-based first to last inclusive of a text of len bytes,
 * clamped to the text. */
static char *fromto(const char *text, long long len, long long first, long long last) {
    if (first < 0) first = 0;
    if (last >= len) last = len - 1;
    if (last < first || last < 0 || first >= len) return my_strdup("");
    return text_copy(text + first, (size_t)(last - first + 1));
}

/* 1-based position of the first t (tlen bytes) in s (len bytes) at or
 * after start, 0 for none. */
static long long find_forward(const char *s, long long len, const char *t, long long tlen, long long start) {
    if (start < 1) start = 1;
    if (start > len) return 0;
    if (!tlen) return start;
    const char *found = (const char *)memmem(s + start - 1, (size_t)(len - start + 1), t, (size_t)tlen);
    return found ? found - s + 1 : 0;
}

/* 1-based position of the last t in s at or before start, 0 for none. */
static long long find_backward(const char *s, long long len, const char *t, long long tlen, long long start) {
    if (start > len) start = len;
    for (long long i = start; i >= 1; i--)
        if (i - 1 + tlen <= len && !memcmp(s + i - 1, t, (size_t)tlen)) return i;
    return 0;
}

static const char *whitespace = " \t\n\v\f\r";

static char *trim(const char *s, bool left, bool right) {
    size_t start = 0, end = strlen(s);
    if (left) start = strspn(s, whitespace);
    if (right)
        while (end > start && strchr(whitespace, s[end - 1])) end--;
    return my_strndup(s + start, end - start);
}

/* UPPER$ and LOWER$ map bytes as the "C" locale does, whatever the
 * process locale: only the ASCII letters change. */
static char *map_case(const char *s, bool upper) {
    char *result = my_strdup(s);
    for (char *p = result; *p; p++) {
        int c = (unsigned char)*p;
        *p = (char)(upper ? toupper_l(c, c_locale()) : tolower_l(c, c_locale()));
    }
    return result;
}

/* HEX$ and BIN$: the digits of floor(|x|) in base 16 or 2, "-" in front of
 * a negative number.  The digits are taken from the double itself (exact
 * for bases that are powers of two), so no number is too large. */
static char *dec2other(double x, int base) {
    std::string digits;
    bool negative = x < 0;
    double v = std::fabs(x);
    if (std::isnan(v)) v = 0;
    if (std::isinf(v)) v = DBL_MAX;
    v = std::floor(v);
    do {
        double d = std::fmod(v, base);
        digits.insert(digits.begin(), "0123456789abcdef"[(int)d]);
        v = (v - d) / base;
    } while (v > 0);
    if (negative) digits.insert(digits.begin(), '-');
    return my_strdup(digits.c_str());
}

/* DEC: text read in base 2 or 16, case-insensitively, without a sign. */
static double other2dec(const char *text, int base) {
    if (base != 2 && base != 16) {
        qerrorf(ERROR, "Cannot convert base-%d numbers", base);
        return 0;
    }
    double result = 0;
    for (const char *p = text; *p; p++) {
        int c = tolower_l((unsigned char)*p, c_locale()), digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0 || digit >= base) {
            qerrorf(ERROR, "Not a base-%d number: '%.9000s'", base, text);
            return 0;
        }
        result = result * base + digit;
    }
    return result;
}

/* VAL: a floating-point number after leading blanks, the rest ignored. */
static double val(const char *text) {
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

/* ------------------------------------------------------------------ */
/* Shell commands.                                                     */

void child_spawn_attributes(posix_spawnattr_t *attr) {
    posix_spawnattr_init(attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGTERM, SIGPIPE, SIGCHLD}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(attr, &none);
    posix_spawnattr_setsigdefault(attr, &defaults);
    posix_spawnattr_setflags(attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

/* The shell runs with no signal blocked and the usual dispositions, not
 * with the interpreter's own signal mask. */
static int spawn_shell(const char *command_text, int stdout_fd, pid_t *pid) {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    child_spawn_attributes(&attr);
    posix_spawn_file_actions_init(&actions);
    if (stdout_fd >= 0) posix_spawn_file_actions_adddup2(&actions, stdout_fd, 1);
    char sh[] = "sh", dash_c[] = "-c";
    char *argv[] = {sh, dash_c, const_cast<char *>(command_text), nullptr};
    int rc = posix_spawn(pid, "/bin/sh", &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc;
}

static int wait_for(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

/* SYSTEM$: the command's whole standard output (a zero byte ends it). */
static char *do_system(const char *command_text) {
    flush_streams();
    fflush(stdout);
    fflush(stderr);
    int fds[2];
    pid_t pid;
    if (pipe2(fds, O_CLOEXEC) != 0) {
        qerrorf(ERROR, "couldn't execute '%.9000s'", command_text);
        return my_strdup("");
    }
    if (spawn_shell(command_text, fds[1], &pid) != 0) {
        close(fds[0]);
        close(fds[1]);
        qerrorf(ERROR, "couldn't execute '%.9000s'", command_text);
        return my_strdup("");
    }
    close(fds[1]);
    std::string output;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0) output.append(buffer, (size_t)n);
        else if (n == 0 || errno != EINTR) break;
    }
    close(fds[0]);
    wait_for(pid);
    return my_strdup(output.c_str());
}

/* SYSTEM: runs the command with the terminal in its shell mode and answers
 * its exit status (the raw wait status when it did not exit normally). */
static double do_system2(const char *command_text) {
    flush_streams();
    fflush(stdout);
    fflush(stderr);
    if (curinized) reset_shell_mode();
    pid_t pid;
    int status = -1;
    if (spawn_shell(command_text, -1, &pid) == 0) status = wait_for(pid);
    if (curinized) {
        reset_prog_mode();
        refresh();
    }
    if (status != -1 && WIFEXITED(status)) return WEXITSTATUS(status);
    return status;
}

/* ------------------------------------------------------------------ */
/* Dates, times, randomness, pauses.                                   */

static char *date_text(void) {
    static const char *days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%d-%02d-%02d-%04d-%s-%s", t.tm_wday, t.tm_mon + 1, t.tm_mday,
             t.tm_year + 1900, days[t.tm_wday % 7], months[t.tm_mon % 12]);
    return my_strdup(buffer);
}

static char *time_text(void) {
    time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%02d-%02d-%02d-%ld", t.tm_hour, t.tm_min, t.tm_sec,
             (long)(now - compilation_start));
    return my_strdup(buffer);
}

static double ran(void) { return (double)rand() / 2147483647.0; }

/* WAIT, PAUSE, SLEEP: a negative time, and not-a-number, is no wait; a time
 * beyond what the system can sleep (an infinite one included) is the
 * longest sleep it can, which no program outlives. */
void x_mywait(command *, void *) {
    flush_streams();
    double x = pop(SE_NUMBER)->value;
    if (!(x > 0)) x = 0;
    struct timespec delay;
    if (x >= (double)LONG_MAX) {
        delay.tv_sec = (time_t)LONG_MAX;
        delay.tv_nsec = 0;
    } else {
        double whole = std::trunc(x);
        delay.tv_sec = (time_t)whole;
        delay.tv_nsec = (long)((x - whole) * 1000000) * 1000L;
    }
    while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
    }
}

/* BEEP, BELL */
void x_mybell(command *, void *) {
    flush_output();
    errno = 0;
    fputc(7, stdout);
    flush_console();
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

static char *str_with_format(double x, const char *format, const char *pair) {
    std::string out;
    if (!format_to_string(out, x, format, pair)) {
        qerrorf(ERROR, "'%.9000s' is not a valid format", format);
        return my_strdup("");
    }
    return my_strdup(out.c_str());
}

/* ------------------------------------------------------------------ */
/* The dispatcher.                                                     */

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
        bool result = false;
        switch (rel->type) {
        case cSTREQ: result = order == 0; break;
        case cSTRNE: result = order != 0; break;
        case cSTRLT: result = order < 0; break;
        case cSTRLE: result = order <= 0; break;
        case cSTRGT: result = order > 0; break;
        case cSTRGE: result = order >= 0; break;
        }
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
    case FN_SIN: number = sin(x); break;
    case FN_ASIN: number = asin(x); break;
    case FN_COS: number = cos(x); break;
    case FN_ACOS: number = acos(x); break;
    case FN_TAN: number = tan(x); break;
    case FN_ATAN: number = atan(x); break;
    case FN_SYSTEM_STR: text = do_system(s); break;
    case FN_SYSTEM: number = do_system2(s); break;
    case FN_PEEK: number = peek(s, app); break;
    case FN_PEEK_STR: text = peek2(s, cmd); break;
    case FN_PEEK_STREAM: number = peekfile(to_int(x)); break;
    case FN_TELL: number = mytell(to_int(x)); break;
    case FN_EXP: number = exp(x); break;
    case FN_LOG: number = log(x); break;
    case FN_LEN: number = (double)length(); break;
    case FN_STR: text = my_strdup(g_text(x).c_str()); break;
    case FN_SQRT: number = sqrt(x); break;
    case FN_SQR: number = x * x; break;
    case FN_FRAC: number = x >= 0 ? x - floor(x) : x + floor(-x); break;
    case FN_ABS: number = fabs(x); break;
    case FN_SIG: number = x > 0 ? 1 : (x < 0 ? -1 : 0); break;
    case FN_RAN1: number = x * ran(); break;
    case FN_INT: number = trunc(x); break;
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
    case FN_ATAN2: number = atan2(x, y); break;
    case FN_LEFT: text = fromto(s, length(), 0, count_of(y) - 1); break;
    case FN_AND: number = to_int(x) & to_int(y); break;
    case FN_OR: number = to_int(x) | to_int(y); break;
    case FN_EOR: number = to_int(x) ^ to_int(y); break;
    case FN_LOG2: number = log(x) / log(y); break;
    case FN_RIGHT: {
        long long len = length();
        text = fromto(s, len, len - count_of(y), len - 1);
        break;
    }
    case FN_INSTR: number = *t ? (double)find_forward(s, length(), t, length2(), 1) : 0; break;
    case FN_RINSTR: number = (double)find_backward(s, length(), t, length2(), length()); break;
    case FN_STR2: text = str_with_format(x, t, nullptr); break;
    case FN_MOD: number = x - (double)to_int(x / y) * y; break;
    case FN_MIN: number = x > y ? y : x; break;
    case FN_MAX: number = x > y ? x : y; break;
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

/* ------------------------------------------------------------------ */
/* CONCAT, GLOB                                                        */

void x_concat(command *, void *) {
    stackentry *second = pop(SE_STRING);
    stackentry *first = pop(SE_STRING);
    const char *b = second->pointer ? (const char *)second->pointer : "";
    size_t la = text_length((const char *)first->pointer), lb = text_length((const char *)second->pointer);
    /* The first operand's own copy grows into the result. */
    char *joined = text_reserve((char *)first->pointer, la + lb);
    first->pointer = nullptr;
    memcpy(joined + la, b, lb);
    joined[la + lb] = '\0';
    text_set_length(joined, la + lb);
    push_string(joined);
}

/* '*' any run of bytes, '?' one byte, anything else itself; all of s must
 * be covered.  A star that fails is retried one byte further, so the work
 * stays proportional to the product of the lengths. */
static bool glob_match(const char *s, const char *pattern) {
    const char *p = pattern, *star = nullptr, *resume = nullptr;
    for (;;) {
        if (infolevel >= DEBUG) qerrorf(DEBUG, "globbing '%.4000s' on '%.4000s'", s, p);
        if (*p == '*') {
            star = p++;
            resume = s;
        } else if (*s && (*p == '?' || *p == *s)) {
            s++;
            p++;
        } else if (!*s && !*p) {
            return true;
        } else if (star && *resume) {
            p = star + 1;
            s = ++resume;
        } else {
            return false;
        }
    }
}

void x_glob(command *, void *) {
    stackentry *pe = pop(SE_STRING);
    char *pattern = (char *)pe->pointer;
    pe->pointer = nullptr;
    stackentry *se = pop(SE_STRING);
    bool match = glob_match(se->pointer ? (const char *)se->pointer : "", pattern ? pattern : "");
    my_free(pattern);
    push_number(match ? 1 : 0);
}

/* ------------------------------------------------------------------ */
/* TOKEN and SPLIT into an array, TOKEN$ and SPLIT$ off a variable.    */

static const char *default_separators = " \t";

/* TOKEN(s$, a$() [, sep$]) and SPLIT(s$, a$() [, sep$]) */
void x_token(command *cmd, void *) {
    bool with_separators = cmd->type == cTOKEN2 || cmd->type == cSPLIT2;
    bool split = cmd->type == cSPLIT || cmd->type == cSPLIT2;
    std::string separators = default_separators;
    if (with_separators) {
        stackentry *e = pop(SE_STRING);
        separators = e->pointer ? (const char *)e->pointer : "";
    }
    stackentry *ref = pop(SE_STRINGARRAYREF);
    std::string name = ref->pointer ? (const char *)ref->pointer : "";
    stackentry *se = pop(SE_STRING);
    std::string s = se->pointer ? (const char *)se->pointer : "";

    symbol *sym = get_sym(name.c_str(), SYM_ARRAY, LOOKUP);
    arraydesc *ar = sym ? (arraydesc *)sym->pointer : nullptr;
    if (!ar) {
        qerrorf(ERROR, "array '%s()' is not defined", strip(name.c_str()));
        push_number(0);
        return;
    }
    if (ar->dimension > 1) {
        qerror(ERROR, "only one dimensional arrays allowed");
        push_number(0);
        return;
    }

    std::vector<std::string> pieces;
    auto is_separator = [&](char c) { return separators.find(c) != std::string::npos; };
    if (split) {
        if (!s.empty()) {
            std::string piece;
            for (char c : s) {
                if (is_separator(c)) {
                    pieces.push_back(piece);
                    piece.clear();
                } else {
                    piece += c;
                }
            }
            pieces.push_back(piece);
        }
    } else {
        size_t i = 0;
        while (i < s.size()) {
            while (i < s.size() && is_separator(s[i])) i++;
            if (i >= s.size()) break;
            size_t start = i;
            while (i < s.size() && !is_separator(s[i])) i++;
            pieces.push_back(s.substr(start, i - start));
        }
    }

    /* Rebuild the array in place with element 0 empty. */
    free_array_storage(ar);
    size_t count = pieces.size();
    char **texts = (char **)my_malloc(sizeof(char *) * (count + 1));
    texts[0] = my_strdup("");
    for (size_t i = 0; i < count; i++) texts[i + 1] = my_strdup(pieces[i].c_str());
    for (int i = 0; i < 10; i++) ar->bounds[i] = 0;
    ar->bounds[0] = (int)(count + 1);
    ar->dimension = 1;
    ar->kind = 's';
    ar->pointer = texts;
    push_number((double)count);
}

/* TOKEN$(v$ [, sep$]) and SPLIT$(v$ [, sep$]): the first piece of the
 * variable's current text; the variable keeps what follows it. */
void x_tokenalt(command *cmd, void *) {
    bool with_separators = cmd->type == cTOKENALT2 || cmd->type == cSPLITALT2;
    bool split = cmd->type == cSPLITALT || cmd->type == cSPLITALT2;
    std::string separators = default_separators;
    if (with_separators) {
        stackentry *e = pop(SE_STRING);
        separators = e->pointer ? (const char *)e->pointer : "";
    }
    stackentry *target = pop(SE_STRING);
    char **slot = lent_slot(target);
    std::string text = slot ? (*slot ? *slot : "") : (target->pointer ? (const char *)target->pointer : "");

    auto is_separator = [&](char c) { return separators.find(c) != std::string::npos; };
    size_t i = 0, start, end;
    if (split) {
        start = 0;
        while (i < text.size() && !is_separator(text[i])) i++;
        end = i;
        if (i < text.size()) i++;
    } else {
        while (i < text.size() && is_separator(text[i])) i++;
        start = i;
        while (i < text.size() && !is_separator(text[i])) i++;
        end = i;
        while (i < text.size() && is_separator(text[i])) i++;
    }
    char *piece = my_strdup(text.substr(start, end - start).c_str());
    if (slot) {
        char *rest = my_strdup(text.c_str() + i);
        text_store_ahead(slot);
        my_free(*slot);
        *slot = rest;
    }
    push_string(piece);
}

/* ------------------------------------------------------------------ */
/* MID$, LEFT$ and RIGHT$ as assignment targets.                       */

void x_changestring(command *cmd, void *) {
    stackentry *se = pop(SE_STRING);
    std::string source = se->pointer ? (const char *)se->pointer : "";
    long long p = 0, n = 0;
    switch (cmd->args) {
    case FN_MID3:
        n = count_of(pop(SE_NUMBER)->value);
        p = count_of(pop(SE_NUMBER)->value);
        break;
    case FN_MID2: p = count_of(pop(SE_NUMBER)->value); break;
    default: n = count_of(pop(SE_NUMBER)->value); break;
    }
    stackentry *target = pop(SE_STRING);
    char **slot = lent_slot(target);
    if (!slot || !*slot || !**slot) return;

    std::string text = *slot;
    long long length = (long long)text.size(), slen = (long long)source.size();
    /* Positions first..last (1-based) take source bytes from the one at
     * `from` on (1-based). */
    long long first = 1, last = length, from = 1;
    switch (cmd->args) {
    case FN_LEFT: first = 1; last = n; from = 1; break;
    case FN_RIGHT: first = length - n + 1; last = length; from = first - (length - n); break;
    case FN_MID2: first = p; last = length; from = 1; break;
    case FN_MID3: first = p; last = p + n - 1; from = 1; break;
    default: return;
    }
    /* Positions below 1 do not exist; their source bytes are passed over. */
    if (first < 1) {
        from += 1 - first;
        first = 1;
    }
    if (last > length) last = length;
    for (long long i = first; i <= last && from <= slen; i++, from++) text[i - 1] = source[from - 1];

    char *changed = my_strdup(text.c_str());
    text_store_ahead(slot);
    my_free(*slot);
    *slot = changed;
}
