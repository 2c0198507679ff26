/* string_functions.cpp: the string functions: slices, searches, trimming,
 * case, the conversions between numbers and their texts in other bases,
 * CONCAT and GLOB, TOKEN and SPLIT, and MID$, LEFT$ and RIGHT$ as
 * assignment targets.  VAL is inline in builtins.h. */
#include "builtins.h"
#include "function_codes.h"

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

/* LEFT$(t,n)=s, RIGHT$(t,n)=s, MID$(t,p)=s, MID$(t,p,n)=s -> CHANGESTRING */
command *create_changestring(int code) {
    command *cmd = add_command(cCHANGESTRING, nullptr);
    cmd->args = code;
    return cmd;
}

/* ------------------------------------------------------------------ */
/* String helpers.                                                     */

/* The bytes from 0-based first to last inclusive of a text of len bytes,
 * clamped to the text. */
char *fromto(const char *text, long long len, long long first, long long last) {
    if (first < 0) first = 0;
    if (last >= len) last = len - 1;
    if (last < first || last < 0 || first >= len) return my_strdup("");
    return text_copy(text + first, (size_t)(last - first + 1));
}

/* 1-based position of the first t (tlen bytes) in s (len bytes) at or
 * after start, 0 for none. */
long long find_forward(const char *s, long long len, const char *t, long long tlen, long long start) {
    if (start < 1) start = 1;
    if (start > len) return 0;
    if (!tlen) return start;
    const char *found = (const char *)memmem(s + start - 1, (size_t)(len - start + 1), t, (size_t)tlen);
    return found ? found - s + 1 : 0;
}

/* 1-based position of the last t in s at or before start, 0 for none. */
long long find_backward(const char *s, long long len, const char *t, long long tlen, long long start) {
    if (start > len) start = len;
    for (long long i = start; i >= 1; i--)
        if (i - 1 + tlen <= len && !memcmp(s + i - 1, t, (size_t)tlen)) return i;
    return 0;
}

static const char *whitespace = " \t\n\v\f\r";

char *trim(const char *s, bool left, bool right) {
    size_t start = 0, end = strlen(s);
    if (left) start = strspn(s, whitespace);
    if (right)
        while (end > start && strchr(whitespace, s[end - 1])) end--;
    return my_strndup(s + start, end - start);
}

/* UPPER$ and LOWER$ map bytes as the "C" locale does, whatever the
 * process locale: only the ASCII letters change. */
char *map_case(const char *s, bool upper) {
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
char *dec2other(double x, int base) {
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
double other2dec(const char *text, int base) {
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

/* ------------------------------------------------------------------ */
/* CONCAT, GLOB                                                        */

void x_concat(command *, void *) {
    stackentry *second = pop(SE_STRING);
    stackentry *first = pop(SE_STRING);
    const char *b = entry_text(second);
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
    bool match = glob_match(entry_text(se), pattern ? pattern : "");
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
        separators = entry_text(e);
    }
    stackentry *ref = pop(SE_STRINGARRAYREF);
    std::string name = entry_text(ref);
    stackentry *se = pop(SE_STRING);
    std::string s = entry_text(se);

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
        separators = entry_text(e);
    }
    stackentry *target = pop(SE_STRING);
    char **slot = lent_slot(target);
    std::string text = slot ? (*slot ? *slot : "") : entry_text(target);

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
    std::string source = entry_text(se);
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
