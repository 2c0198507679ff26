/* function_codes.h: the code of every built-in function.
 *
 * A built-in function is one FUNCTION command whose `args` field holds its
 * code; the grammar picks the code, the dispatcher in function.cpp switches
 * on it.  The list below is the one place that gives each code its name,
 * the number of arguments it takes and the kind of its result ('n' number,
 * 's' string), so that the grammar, the dispatcher and the tests read the
 * same table.  The arity also follows from the code alone: 0 to 6 take no
 * argument, 7 to 50 one, 51 to 70 two, 71 to 76 three, 77 to 80 four, 81
 * and 82 five, 83 six.  Codes 6, 50, 70, 76, 80 and 82 are never emitted.
 *
 * Where a function has forms with different numbers of arguments, the name
 * of the longer form carries its argument count (DEC and DEC2, MID2 and
 * MID3, INSTR and INSTR3).  The CHANGESTRING command (LEFT$, RIGHT$ and
 * MID$ as assignment targets) uses the codes FN_LEFT, FN_RIGHT, FN_MID2 and
 * FN_MID3 in its `args` field.
 *
 *   FUNCTION_CODE(code, NAME, arguments, result, BASIC form) */
#pragma once

#define FUNCTION_CODES(FUNCTION_CODE)                                           \
    FUNCTION_CODE(0,  RAN,                0, 'n', "ran()")                       \
    FUNCTION_CODE(1,  DATE,               0, 's', "date$")                       \
    FUNCTION_CODE(2,  TIME,               0, 's', "time$")                       \
    FUNCTION_CODE(3,  MESSAGE,            0, 's', "message$")                    \
    FUNCTION_CODE(4,  WINDOW_COUNT,       0, 'n', "window count")                \
    FUNCTION_CODE(5,  CLIPBOARD_PASTE,    0, 's', "clipboard paste$")            \
    FUNCTION_CODE(7,  INKEY,              1, 's', "inkey$(x)")                   \
    FUNCTION_CODE(8,  SIN,                1, 'n', "sin(x)")                      \
    FUNCTION_CODE(9,  ASIN,               1, 'n', "asin(x)")                     \
    FUNCTION_CODE(10, COS,                1, 'n', "cos(x)")                      \
    FUNCTION_CODE(11, ACOS,               1, 'n', "acos(x)")                     \
    FUNCTION_CODE(12, TAN,                1, 'n', "tan(x)")                      \
    FUNCTION_CODE(13, ATAN,               1, 'n', "atan(x)")                     \
    FUNCTION_CODE(14, SYSTEM_STR,         1, 's', "system$(s$)")                 \
    FUNCTION_CODE(15, SYSTEM,             1, 'n', "system(s$)")                  \
    FUNCTION_CODE(16, PEEK,               1, 'n', "peek(s$)")                    \
    FUNCTION_CODE(17, PEEK_STR,           1, 's', "peek$(s$)")                   \
    FUNCTION_CODE(18, PEEK_STREAM,        1, 'n', "peek(#n)")                    \
    FUNCTION_CODE(19, TELL,               1, 'n', "tell(#n)")                    \
    FUNCTION_CODE(20, EXP,                1, 'n', "exp(x)")                      \
    FUNCTION_CODE(21, LOG,                1, 'n', "log(x)")                      \
    FUNCTION_CODE(22, LEN,                1, 'n', "len(s$)")                     \
    FUNCTION_CODE(23, STR,                1, 's', "str$(x)")                     \
    FUNCTION_CODE(24, SQRT,               1, 'n', "sqrt(x)")                     \
    FUNCTION_CODE(25, SQR,                1, 'n', "sqr(x)")                      \
    FUNCTION_CODE(26, FRAC,               1, 'n', "frac(x)")                     \
    FUNCTION_CODE(27, ABS,                1, 'n', "abs(x)")                      \
    FUNCTION_CODE(28, SIG,                1, 'n', "sig(x)")                      \
    FUNCTION_CODE(29, RAN1,               1, 'n', "ran(x)")                      \
    FUNCTION_CODE(30, INT,                1, 'n', "int(x)")                      \
    FUNCTION_CODE(31, VAL,                1, 'n', "val(s$)")                     \
    FUNCTION_CODE(32, ASC,                1, 'n', "asc(s$)")                     \
    FUNCTION_CODE(33, HEX,                1, 's', "hex$(x)")                     \
    FUNCTION_CODE(34, BIN,                1, 's', "bin$(x)")                     \
    FUNCTION_CODE(35, DEC,                1, 'n', "dec(s$)")                     \
    FUNCTION_CODE(36, UPPER,              1, 's', "upper$(s$)")                  \
    FUNCTION_CODE(37, LOWER,              1, 's', "lower$(s$)")                  \
    FUNCTION_CODE(38, LTRIM,              1, 's', "ltrim$(s$)")                  \
    FUNCTION_CODE(39, RTRIM,              1, 's', "rtrim$(s$)")                  \
    FUNCTION_CODE(40, TRIM,               1, 's', "trim$(s$)")                   \
    FUNCTION_CODE(41, CHR,                1, 's', "chr$(x)")                     \
    FUNCTION_CODE(42, TRANSLATE,          1, 's', "translate$(s$)")              \
    FUNCTION_CODE(43, FILEPANEL_LOAD,     1, 's', "filepanel load$ s$")          \
    FUNCTION_CODE(44, FILEPANEL_SAVE,     1, 's', "filepanel save$ s$")          \
    FUNCTION_CODE(45, MOUSE_MESSAGE,      1, 's', "mouse message$ s$")           \
    FUNCTION_CODE(46, ISMOUSEIN,          1, 'n', "ismousein s$")                \
    FUNCTION_CODE(47, TEXTCONTROL_GET,    1, 's', "textcontrol get$ s$")         \
    FUNCTION_CODE(48, KEYBOARD_MESSAGE,   1, 's', "keyboard message$ s$")        \
    FUNCTION_CODE(49, COLUMNBOX_COUNT,    1, 'n', "columnbox count s$")          \
    FUNCTION_CODE(51, DEC2,               2, 'n', "dec(s$, x)")                  \
    FUNCTION_CODE(52, ATAN2,              2, 'n', "atan(x, y)")                  \
    FUNCTION_CODE(53, LEFT,               2, 's', "left$(s$, n)")                \
    FUNCTION_CODE(54, AND,                2, 'n', "and(x, y)")                   \
    FUNCTION_CODE(55, OR,                 2, 'n', "or(x, y)")                    \
    FUNCTION_CODE(56, EOR,                2, 'n', "eor(x, y)")                   \
    FUNCTION_CODE(57, LOG2,               2, 'n', "log(x, y)")                   \
    FUNCTION_CODE(58, RIGHT,              2, 's', "right$(s$, n)")               \
    FUNCTION_CODE(59, INSTR,              2, 'n', "instr(s$, t$)")               \
    FUNCTION_CODE(60, RINSTR,             2, 'n', "rinstr(s$, t$)")              \
    FUNCTION_CODE(61, STR2,               2, 's', "str$(x, format$)")            \
    FUNCTION_CODE(62, MOD,                2, 'n', "mod(x, y)")                   \
    FUNCTION_CODE(63, MIN,                2, 'n', "min(x, y)")                   \
    FUNCTION_CODE(64, MAX,                2, 'n', "max(x, y)")                   \
    FUNCTION_CODE(65, PEEK_STR2,          2, 's', "peek$(s$, t$)")               \
    FUNCTION_CODE(66, MID2,               2, 's', "mid$(s$, n)")                 \
    FUNCTION_CODE(67, TEXTEDIT_GET,       2, 's', "textedit get$ s$, t$")        \
    FUNCTION_CODE(68, FILEPANEL_SAVE2,    2, 's', "filepanel save$ s$, t$")      \
    FUNCTION_CODE(69, WINDOW_GET,         2, 'n', "window get s$, t$")           \
    FUNCTION_CODE(71, MID3,               3, 's', "mid$(s$, n, m)")              \
    FUNCTION_CODE(72, INSTR3,             3, 'n', "instr(s$, t$, n)")            \
    FUNCTION_CODE(73, RINSTR3,            3, 'n', "rinstr(s$, t$, n)")           \
    FUNCTION_CODE(74, STR3,               3, 's', "str$(x, format$, pair$)")     \
    FUNCTION_CODE(75, COLUMNBOX_GET,      3, 's', "columnbox get$ s$, t$, n")    \
    FUNCTION_CODE(77, GETBIT,             4, 's', "getbit$(x1, y1 to x2, y2)")   \
    FUNCTION_CODE(78, GETSCREEN,          4, 's', "getscreen$(x1, y1 to x2, y2)")\
    FUNCTION_CODE(79, DRAW_IMAGE,         4, 'n', "draw image x, y, s$, t$")     \
    FUNCTION_CODE(81, ALERT,              5, 'n', "alert s1$, s2$, s3$, s4$, s5$")\
    FUNCTION_CODE(83, SVG,                6, 'n', "svg x1, y1 to x2, y2, s$, t$")

enum function_code {
#define FUNCTION_CODE(code, name, arguments, result, form) FN_##name = code,
    FUNCTION_CODES(FUNCTION_CODE)
#undef FUNCTION_CODE
};
