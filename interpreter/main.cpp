/* main.cpp: the interpreter's main routine and what every other file leans
 * on: options, the message routine with its levels and position rule, the
 * end of the run, interrupt signals, memory wrappers, library-file records
 * and qualified names.
 *
 * mmain runs on the interpreter thread.  It reads the command line, has the
 * whole program compiled, runs it (or binds, checks or prints its
 * documentation) and ends the run in end_it, which never returns. */
#include "qel.h"
#include "qi.h"

#include <cerrno>
#include <cstdint>
#include <cstdarg>
#include <ctime>
#include <new>
#include <csignal>
#include <string>
#include <vector>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <curses.h>

#ifndef QEL_LIBRARY_DEFAULT
#define QEL_LIBRARY_DEFAULT "/usr/local/lib/qel"
#endif
#ifndef QEL_BUILD_DATE
#define QEL_BUILD_DATE __DATE__ " " __TIME__
#endif

/* ------------------------------------------------------------------ */
/* Globals of the driver.                                              */

void *qel = nullptr;
const char *appdirectory = "";
char *msgbuf = nullptr;
char *errorstring = nullptr;
int errorcode = 0;
int program_state = STATE_STARTING;
int infolevel = WARNING;
int errorlevel = DEBUG;
int debug_count = 0, note_count = 0, warning_count = 0, error_count = 0;
char library_default[200] = QEL_LIBRARY_DEFAULT;
char library_path[200] = "";
char *interpreter_path = nullptr;
int is_bound = 0;
FILE *bound_program = nullptr;
char *main_file_name = nullptr;
char *progname = nullptr;
int interactive = 0;
char *explicit_text = nullptr;
char *to_bind = nullptr;
int check_compat = 0;
int enterkeyflag = 0;
int print_docu = 0, hold_docu = 0;
int qelargc = 0;
char **qelargv = nullptr;
long compilation_start = 0, compilation_end = 0, execution_end = 0;
int is_inkey_reader = 0;
libfile *main_libfile = nullptr;

static FILE *program_file = nullptr;

static const char *level_prefix[] = {"---Fatal", "---Error", "---Info", "---Dump",
                                     "---Warning", "---Note", "---Debug"};

/* ------------------------------------------------------------------ */
/* Memory and texts.                                                   */

[[noreturn]] static void out_of_memory(size_t size) {
    char text[100];
    snprintf(text, sizeof text, "Can't malloc %zu bytes of memory", size);
    qerror(FATAL, text);
    end_it();
}

/* Every block starts with a text_header (qel.h): the bytes it holds and,
 * for a text, its length once known. */
static text_header *allocate_block(size_t size) {
    text_header *h = size <= SIZE_MAX - sizeof(text_header) - 4
                         ? (text_header *)malloc(sizeof(text_header) + size + 4)
                         : nullptr;
    if (!h) out_of_memory(size);
    /* Four spare bytes with every block, as callers have always had. */
    h->capacity = size + 4;
    h->length = TEXT_LENGTH_UNKNOWN;
    return h;
}

void *my_malloc(size_t size) {
    text_header *h = allocate_block(size);
    return h + 1;
}

/* The interpreter's records (stack cells, scopes, symbols, commands) and
 * its containers are made with new: on the interpreter thread a failing new
 * is the same fatal error as a failing my_malloc.  Other threads (the GUI's)
 * get the standard exception. */
static pthread_t interpreter_thread;
static bool interpreter_thread_set = false;

static void *checked_new(size_t size) {
    void *p = malloc(size ? size : 1);
    if (!p) {
        if (interpreter_thread_set && pthread_equal(pthread_self(), interpreter_thread)) out_of_memory(size);
        throw std::bad_alloc();
    }
    return p;
}

void *operator new(size_t size) { return checked_new(size); }
void *operator new[](size_t size) { return checked_new(size); }
void *operator new(size_t size, const std::nothrow_t &) noexcept { return malloc(size ? size : 1); }
void *operator new[](size_t size, const std::nothrow_t &) noexcept { return malloc(size ? size : 1); }
void operator delete(void *p) noexcept { free(p); }
void operator delete[](void *p) noexcept { free(p); }
void operator delete(void *p, size_t) noexcept { free(p); }
void operator delete[](void *p, size_t) noexcept { free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { free(p); }

char *my_strndup(const char *text, size_t n) {
    char *p = (char *)my_malloc(n + 1);
    size_t i = 0;
    if (text)
        for (; i < n && text[i]; i++) p[i] = text[i];
    p[i] = '\0';
    return p;
}

char *my_strdup(const char *text) {
    if (!text) text = "";
    size_t n = strlen(text);
    char *p = (char *)my_malloc(n + 1);
    memcpy(p, text, n + 1);
    text_set_length(p, n);
    return p;
}

void my_free(void *p) {
    if (p) free((text_header *)p - 1);
}

char *text_reserve(char *text, size_t length) {
    if (!text) {
        text = (char *)my_malloc(length + 1);
        text[0] = '\0';
        text_set_length(text, 0);
        return text;
    }
    text_header *h = (text_header *)text - 1;
    if (length < h->capacity) return text;
    /* Twice the room, so that a text grown piece by piece is moved a
     * logarithmic number of times. */
    size_t want = h->capacity * 2;
    if (want < length + 1) want = length + 1;
    text_header *grown = (text_header *)realloc(h, sizeof(text_header) + want);
    if (!grown) {
        grown = allocate_block(want); /* reports and stops */
        return grown ? (char *)(grown + 1) : text;
    }
    grown->capacity = want;
    return (char *)(grown + 1);
}

const char *my_strerror(int err) { return strerror(err); }

FILE *my_fopen(const char *name, const char *mode) {
    FILE *file = fopen(name, mode);
    struct stat info;
    if (file && fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
        fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    return file;
}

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

long now_seconds(void) { return (long)time(nullptr); }

/* ------------------------------------------------------------------ */
/* The message routine.                                                */

static int position_first = 1;
static int position_line = 0;

void qerror(int level, const char *text) {
    int line = -1;
    if (program_state == STATE_COMPILING)
        line = yylineno;
    else if (program_state == STATE_RUNNING && current && current->line > 0)
        line = current->line;
    qerror_with_line(level, text, line);
}

void qerrorf(int level, const char *fmt, ...) {
    char *buffer = msgbuf;
    char local[MSGBUF_SIZE];
    if (!buffer) buffer = local;
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buffer, MSGBUF_SIZE, fmt, ap);
    va_end(ap);
    /* The text may be formatted again by a nested report: keep a copy. */
    std::string text(buffer);
    qerror(level, text.c_str());
}

void qerror_with_line(int level, const char *text, int line) {
    if (level < FATAL) level = FATAL;
    if (level > DEBUG) level = DEBUG;
    int printed = level <= infolevel;
    if (printed) {
        /* What the program wrote so far comes before the message. */
        flush_output();
        if (curinized) reset_shell_mode();
        fputs(level_prefix[level], stderr);
        switch (level) {
        case ERROR: error_count++; break;
        case WARNING: warning_count++; break;
        case NOTE: note_count++; break;
        case DEBUG: debug_count++; break;
        default: break;
        }
        if (line >= 0) {
            const char *file = nullptr;
            int where = 0;
            if (program_state == STATE_COMPILING) {
                file = currlib ? currlib->name : nullptr;
                where = yylineno;
            } else if (program_state == STATE_RUNNING && current && current->line > 0) {
                file = current->lib ? current->lib->name : nullptr;
                where = current->line;
            }
            if (file) {
                if (position_first || where != position_line)
                    fprintf(stderr, " in %.4000s, line %d", file, where);
                position_first = 0;
                position_line = where;
            }
        }
        fprintf(stderr, ": %s\n", text);
        fflush(stderr);
        if (program_state == STATE_RUNNING && level <= ERROR) dump_sub(1);
    }
    if (level < errorlevel) errorlevel = level;
    if (level <= ERROR) {
        program_state = STATE_FINISHED;
        endreason = 1;
        exitcode = 1;
    }
    if (level == FATAL) {
        fputs("---Immediate exit to system, due to a fatal error.\n", stderr);
        end_it();
    }
    if (printed && curinized) reset_prog_mode();
}

/* ------------------------------------------------------------------ */
/* The DEBUG trace line of every command created, executed or skipped. */

static void describe_entry(stackentry *e, std::string &out) {
    char number[64];
    switch (e->type) {
    case SE_STRING:
        out += "'";
        out += e->pointer ? (const char *)e->pointer : "";
        out += "'";
        break;
    case SE_NUMBER:
        snprintf(number, sizeof number, "%g", e->value);
        out += number;
        break;
    case SE_STRINGARRAYREF:
    case SE_NUMBERARRAYREF:
        if (e->pointer) {
            out += (const char *)e->pointer;
            out += "()";
        } else {
            out += "ARRAY()";
        }
        break;
    case SE_GOTO: out += "goto"; break;
    case SE_LABEL: out += "label"; break;
    case SE_RETGOSUB: out += "retadd"; break;
    case SE_RETCALL: out += "retaddcall"; break;
    case SE_FREE: out += "free"; break;
    case SE_ROOT: out += "root"; break;
    case SE_SWITCHMARK: out += "switch_mark"; break;
    case SE_SWITCHSTRING: out += "switch_string"; break;
    case SE_SWITCHNUMBER: out += "switch_number"; break;
    default: out += "unknown"; break;
    }
}

void std_diag(const char *action, int type, const char *name) {
    if (infolevel < DEBUG) return;
    std::string text(action);
    char part[64];
    if (type < 0 || type > cLAST_COMMAND) {
        snprintf(part, sizeof part, " Illegal %d ", type);
        text += part;
    } else if (name) {
        text += " '";
        text += explanation[type];
        text += "' (";
        text += name;
        text += ") ";
    } else {
        text += " '";
        text += explanation[type];
        text += "' ";
    }
    if (stackhead && stackroot && stackhead->prev && stackhead->prev != stackroot) {
        text += "t[";
        int shown = 0;
        stackentry *e = stackhead->prev;
        for (; e && e != stackroot && shown < 5; e = e->prev, shown++) {
            if (shown) text += ",";
            describe_entry(e, text);
        }
        int more = 0;
        for (; e && e != stackroot; e = e->prev) more++;
        if (more) {
            snprintf(part, sizeof part, ";+%d", more);
            text += part;
        }
        text += "]b";
    }
    if (text.size() > MSGBUF_SIZE - 1) text.resize(MSGBUF_SIZE - 1);
    qerror(DEBUG, text.c_str());
}

/* ------------------------------------------------------------------ */
/* Library-file records and qualified names.                           */

static libfile *first_libfile = nullptr, *last_libfile = nullptr;

libfile *new_file(const char *name, const char *shortname) {
    for (libfile *l = first_libfile; l; l = l->next)
        if (!strcmp(l->name, name)) return is_bound ? l : nullptr;
    libfile *l = new libfile;
    l->name = my_strdup(name);
    l->len = (int)strlen(l->name);
    l->lineno = 1;
    if (shortname) {
        l->s = my_strdup(shortname);
    } else {
        const char *component = name;
        for (const char *p = name; *p; p++)
            if (*p == '/' || *p == '\\') component = p + 1;
        const char *dot = strchr(component + (component[0] ? 1 : 0), '.');
        l->s = dot ? my_strndup(component, dot - component) : my_strdup(component);
    }
    l->slen = (int)strlen(l->s);
    if (last_libfile)
        last_libfile->next = l;
    else
        first_libfile = l;
    last_libfile = l;
    return l;
}

/* Names longer than the buffers are cut: they cannot name anything the
 * program could otherwise reach. */
const char *dotify(const char *name, int with_sub) {
    static char buffer[200];
    std::string result;
    if (strchr(name, '.')) {
        result = name;
    } else {
        result = currlib ? currlib->s : "main";
        result += ".";
        result += name;
    }
    if (with_sub && !strchr(name, '@')) {
        result += "@";
        result += current_function ? current_function : "";
    }
    snprintf(buffer, sizeof buffer, "%s", result.c_str());
    return buffer;
}

const char *strip(const char *name) {
    static char buffer[300];
    if (infolevel >= DEBUG) {
        snprintf(buffer, sizeof buffer, "%s", name);
        return buffer;
    }
    const char *dot = strchr(name, '.');
    const char *start = dot ? dot + 1 : name;
    size_t n = strcspn(start, "@");
    if (n > sizeof buffer - 1) n = sizeof buffer - 1;
    memcpy(buffer, start, n);
    buffer[n] = '\0';
    return buffer;
}

/* ------------------------------------------------------------------ */
/* Interrupt signals.
 *
 * The five signals stay blocked in every thread; one thread takes them with
 * sigwait and acts on them outside any handler context.  `signal_mode`
 * records what ON INTERRUPT asked for each of them. */

enum { SIGNAL_DEFAULT = 0, SIGNAL_IGNORE = 1, SIGNAL_BREAK = 2 };
static const int handled_signals[] = {SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGTERM};
static volatile int signal_mode[65];

static void signal_set_of_five(sigset_t *set) {
    sigemptyset(set);
    for (int s : handled_signals) sigaddset(set, s);
}

static void die_of_signal(int sig) {
    flush_streams_quietly();
    if (curinized) end_curses();
    fflush(stdout);
    fflush(stderr);
    signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    pthread_kill(pthread_self(), sig);
    _exit(128 + sig);
}

static void *signal_thread(void *) {
    sigset_t set;
    signal_set_of_five(&set);
    for (;;) {
        int sig = 0;
        if (sigwait(&set, &sig) != 0) continue;
        if (sig <= 0 || sig > 64) continue;
        switch (signal_mode[sig]) {
        case SIGNAL_IGNORE: break;
        case SIGNAL_BREAK: signal_handler(sig); break;
        default: die_of_signal(sig);
        }
    }
    return nullptr;
}

static void start_signal_thread(void) {
    sigset_t set;
    signal_set_of_five(&set);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    pthread_t thread;
    if (pthread_create(&thread, nullptr, signal_thread, nullptr) == 0) {
        pthread_setname_np(thread, "QelSignals");
        pthread_detach(thread);
    }
}

/* ON INTERRUPT BREAK (1) or CONTINUE (0). */
void set_interrupt_mode(int on_break) {
    for (int s : handled_signals) signal_mode[s] = on_break ? SIGNAL_BREAK : SIGNAL_IGNORE;
}

void signal_handler(int sig) {
    signal_mode[sig] = SIGNAL_DEFAULT;
    if (program_state == STATE_FINISHED) {
        qi_exit(1, qel);
        pthread_exit(nullptr);
    }
    switch (sig) {
    case SIGINT: qerror(FATAL, "keyboard interrupt, cannot proceed."); break;
    case SIGHUP: qerror(FATAL, "received signal HANGUP, cannot proceed."); break;
    case SIGQUIT: qerror(FATAL, "received signal QUIT, cannot proceed."); break;
    case SIGABRT: qerror(FATAL, "received signal ABORT, cannot proceed."); break;
    default: break; /* SIGTERM: the program runs on; a second one ends it */
    }
}

/* ------------------------------------------------------------------ */
/* End of the run.                                                     */

static void read_one_character(void) {
    char c;
    if (read(0, &c, 1) < 0) { /* nothing to wait for */ }
}

void end_it(void) {
    flush_streams();
    if (enterkeyflag) {
        fputs("---Press RETURN to continue ", stdout);
        fflush(stdout);
        read_one_character();
    }
    if (is_inkey_reader) _exit(1);
    /* A reader child of inkey$ must not compete for the end prompt's key. */
    stop_inkey_reader();
    if ((curinized || winopened > 0) && endreason != 2) {
        myswitch(1234);
        onestring("---Program done, press RETURN---\n");
        flush_console();
        read_one_character();
    }
    if (curinized) end_curses();
    flush_console();
    fflush(stderr);
    qi_exit(exitcode, qel);
    for (;;) pthread_exit(nullptr);
}

/* ------------------------------------------------------------------ */
/* Help texts.                                                         */

static void print_banner(FILE *out) {
    fputs("\n        qel is quendle for BeOS/Zeta. This is version " QEL_VERSION ",\n", out);
    fputs("       built on i586-pc-beos at " QEL_BUILD_DATE "\n\n\n\n", out);
}

static void print_licence(void) {
    fputs("\n"
          "qel may be copied, used, changed and given away freely, with or without\n"
          "changes, as long as this notice stays with it. It comes without any\n"
          "warranty; use it at your own risk.\n"
          "\n",
          stderr);
}

static void print_usage(void) {
    fputs("\nUsage:        qel [OPTIONS] [FILENAME [ARGUMENTS]]\n\n", stderr);
    fputs("FILENAME  : file, which contains the qel program; omit it to type\n", stderr);
    fputs("            in your program on the fly (terminated by a double newline)\n", stderr);
    fputs("ARGUMENTS : strings, that are available from within the qel program\n\n", stderr);
    fputs("available OPTIONS:\n", stderr);
    fputs("   -help               : print help message and other help options\n", stderr);
    fputs("   -version            : show version of qel\n", stderr);
    fputs("   -infolevel [dnwefb] : set infolevel to debug,note,warning,error or fatal\n", stderr);
    fputs("   -execute COMMANDS   : execute qel COMMANDS right away\n", stderr);
    fputs("   -bind BOUND         : bind interpreter with FILENAME into BOUND\n", stderr);
    fputs("   -docu NAME          : print embedded docu of program or library\n", stderr);
    fputs("   -check              : check for possible compatibility problems\n", stderr);
    fputs("   --                  : pass any subsequent words as arguments to qel\n", stderr);
    fputs("   -librarypath PATH   : directory to search libraries not found in\n", stderr);
    fprintf(stderr, "                         current dir (default %s)\n", library_default);
    fputs("   -enter              : waits for the user to press the return key after\n", stderr);
    fputs("                         the program finished\n", stderr);
    fputs("\n", stderr);
}

/* `word` is a beginning of `full` at least `minimum` characters long. */
static int equal(const char *word, const char *full, size_t minimum) {
    size_t n = strlen(word);
    return n >= minimum && n <= strlen(full) && !strncmp(word, full, n);
}

enum help_kind { HELP_HELP, HELP_VERSION, HELP_LICENCE };

static void do_help(const char *option_word, help_kind kind) {
    std::string word(option_word);
    if (word.size() > 2 && word[0] == '-' && word[1] == '-') word.erase(0, 1);
    size_t dash = word.find('-', 1);
    if (dash != std::string::npos) {
        std::string page = word.substr(dash);
        if (equal(page.c_str(), "-license", 2) || equal(page.c_str(), "-licence", 2)) {
            print_licence();
        } else if (equal(page.c_str(), "-usage", 2)) {
            print_usage();
        } else {
            qerrorf(ERROR, "unknown or ambigous option '%s' (type 'qel -help' for help)", option_word);
        }
        end_it();
    }
    switch (kind) {
    case HELP_VERSION: fputs("qel " QEL_VERSION ", built on i586-pc-beos\n\n", stderr); break;
    case HELP_LICENCE: print_licence(); break;
    default:
        print_banner(stderr);
        fputs("For more help try one of these options:\n", stderr);
        fputs("  -help-license : show license and conditions of copying\n", stderr);
        fputs("  -help-usage   : invoking quendle and commandline options\n\n", stderr);
        fputs("Read the documentation for a description of the language.\n\n", stderr);
    }
    end_it();
}

/* ------------------------------------------------------------------ */
/* Options.                                                            */

static std::vector<std::string> program_arguments;

static void add_program_argument(const std::string &word) { program_arguments.push_back(word); }

static void open_program_file(const std::string &word) {
    if (!main_file_name) main_file_name = my_strdup(word.c_str());
    program_file = my_fopen(main_file_name, "r");
    if (!program_file) {
        qerrorf(ERROR, "could not open '%s': %s", main_file_name, my_strerror(errno));
        endreason = 1;
        exitcode = 1;
        end_it();
    }
    const char *name = main_file_name;
    const char *cut = strrchr(name, '\\');
    if (!cut) cut = strrchr(name, '/');
    progname = my_strdup(cut ? cut + 1 : name);
}

static void parse_arguments(int argc, char **argv) {
    std::vector<std::string> words;
    words.push_back(argc > 0 ? argv[0] : "qel");
    if (argc > 1) {
        std::string piece;
        for (const char *p = argv[1];; p++) {
            if (*p == ' ' || *p == '\t' || *p == '\0') {
                if (!piece.empty()) words.push_back(piece);
                piece.clear();
                if (!*p) break;
            } else {
                piece += *p;
            }
        }
    }
    for (int i = 2; i < argc; i++) words.push_back(argv[i]);

    int rest_are_arguments = 0;
    for (size_t i = 1; i < words.size(); i++) {
        const std::string &original = words[i];
        if (is_bound || rest_are_arguments) {
            add_program_argument(original);
            continue;
        }
        std::string word = original;
        if (word.size() > 2 && word[0] == '-' && word[1] == '-') word.erase(0, 1);
        const char *w = word.c_str();
        int has_next = i + 1 < words.size();

        if (!strncmp(w, "-h", 2)) {
            do_help(original.c_str(), HELP_HELP);
        } else if (!strcmp(w, "-?")) {
            do_help(original.c_str(), HELP_HELP);
        } else if (equal(w, "-version", 2)) {
            do_help(original.c_str(), HELP_VERSION);
        } else if (equal(w, "-licence", 4) || equal(w, "-license", 4)) {
            do_help(original.c_str(), HELP_LICENCE);
        } else if (equal(w, "-check", 2)) {
            check_compat = 1;
        } else if (original == "--") {
            rest_are_arguments = 1;
        } else if (equal(w, "-enter", 2)) {
            enterkeyflag = 1;
        } else if (equal(w, "-infolevel", 2)) {
            if (!has_next) {
                qerror(ERROR, "no infolevel specified (type 'qel -help' for help)");
                end_it();
            }
            const char *value = words[++i].c_str();
            if (equal(value, "debug", 0)) infolevel = DEBUG;
            else if (equal(value, "note", 0)) infolevel = NOTE;
            else if (equal(value, "warning", 0)) infolevel = WARNING;
            else if (equal(value, "error", 0)) infolevel = ERROR;
            else if (equal(value, "fatal", 0)) infolevel = FATAL;
            else if (equal(value, "bison", 0)) {
                yydebug = 1;
                infolevel = DEBUG;
            } else {
                qerrorf(ERROR, "there's no infolevel '%s' (type 'qel -help' for help)", value);
                end_it();
            }
        } else if (equal(w, "-bind", 3)) {
            if (!has_next) {
                qerror(ERROR, "name of bound program to be written is missing");
                end_it();
            }
            to_bind = my_strdup(words[++i].c_str());
        } else if (equal(w, "-execute", 3)) {
            if (!has_next) {
                qerror(ERROR, "no commands specified (-h for help)");
                end_it();
            }
            explicit_text = my_strdup(words[++i].c_str());
        } else if (equal(w, "-librarypath", 4)) {
            if (!has_next) {
                qerror(ERROR, "no library path specified (-h for help)");
                end_it();
            }
            snprintf(library_path, 200, "%s", words[++i].c_str());
        } else if (!print_docu && (original == "-doc" || original == "-docu")) {
            if (!has_next) {
                qerror(ERROR, "no filename specified (-h for help)");
                end_it();
            }
            print_docu = 1;
            main_file_name = my_strdup(words[i + 1].c_str());
        } else if (!print_docu && (!original.compare(0, 5, "-doc_") || !original.compare(0, 6, "-docu_"))) {
            print_docu = 1;
            hold_docu = 1;
            main_file_name = my_strdup(original.substr(original[4] == '_' ? 5 : 6).c_str());
            i--; /* handled once more, now as the program file */
        } else if (original[0] == '-' && !print_docu) {
            qerrorf(ERROR, "unknown or ambigous option '%s' (type 'qel -help' for help)", original.c_str());
            end_it();
        } else if (program_file || explicit_text) {
            add_program_argument(original);
        } else {
            open_program_file(original);
        }
    }

    qelargc = (int)program_arguments.size();
    qelargv = (char **)my_malloc(sizeof(char *) * (qelargc + 1));
    for (int i = 0; i < qelargc; i++) qelargv[i] = my_strdup(program_arguments[i].c_str());
    qelargv[qelargc] = nullptr;

    interactive = 0;
    FILE *source = nullptr;
    const char *text = nullptr;
    if (is_bound) {
        source = bound_program;
        main_file_name = my_strdup(interpreter_path);
    } else if (explicit_text) {
        main_file_name = my_strdup("command line");
        text = explicit_text;
    } else if (program_file) {
        source = program_file;
    } else {
        interactive = 1;
        source = stdin;
        main_file_name = my_strdup("standard input");
    }
    open_main(source, text, main_file_name);
}

/* ------------------------------------------------------------------ */
/* Initialisation and the main routine.                                */

static void initialize(void) {
    errorlevel = DEBUG;
    debug_count = note_count = warning_count = error_count = 0;
    pushsymlist();
    srand((unsigned)time(nullptr) ^ (unsigned)getpid());
    init_stack();
    init_commands();
    symbol *os = get_sym("qelos$", SYM_STRING, CREATE_GLOBAL);
    os->pointer = my_strdup("BeOS");
}

int mmain(int argc, char **argv, void *app) {
    interpreter_thread = pthread_self();
    interpreter_thread_set = true;
    qel = app;
    appdirectory = qi_GetApplicationDirectory(qel);
    if (!appdirectory) appdirectory = "";
    msgbuf = (char *)my_malloc(MSGBUF_SIZE);
    msgbuf[0] = '\0';
    errorstring = (char *)my_malloc(MSGBUF_SIZE);
    errorstring[0] = '\0';
    errorcode = 0;
    program_state = STATE_STARTING;
    infolevel = WARNING;
    library_path[0] = '\0';
    start_signal_thread();
    ignore_broken_pipes();

    interpreter_path = find_interpreter(argc > 0 ? argv[0] : "qel");
    is_bound = isbound();
    parse_arguments(argc, argv);

    if (!library_path[0]) snprintf(library_path, 200, "%s", library_default);
    size_t len = strlen(library_path);
    if (len > 0 && (library_path[len - 1] == '/' || library_path[len - 1] == '\\'))
        library_path[len - 1] = '\0';

    compilation_start = now_seconds();
    qerror(DEBUG, "this is qel " QEL_VERSION);
    initialize();
    program_state = STATE_INITIALISED;
    qerror(NOTE, "calling parser/compiler");

    if (interactive) {
        print_banner(stdout);
        fputs("Enter your program and type RETURN twice when done.\n\n", stdout);
        fputs("Your program will execute immediately and CANNOT BE SAVED;\n", stdout);
        fputs("create your program with an EXTERNAL EDITOR, if you want to keep it.\n", stdout);
        fputs("See the documentation for more information.\n\n", stdout);
        fflush(stdout);
    }

    program_state = STATE_COMPILING;
    if (yyparse() != 0 && errorlevel > ERROR) qerror(ERROR, "Couldn't parse program");
    if (errorlevel > ERROR) create_docu_array();
    add_command(cEND, nullptr);
    qerrorf(NOTE, "read %d line(s) and generated %d command(s)", yylineno, commandcount);
    compilation_end = now_seconds();

    if (to_bind) {
        if (mybind(to_bind))
            qerrorf(INFO, "Successfully bound '%s' and '%s' into '%s'", interpreter_path, main_file_name, to_bind);
        else
            qerrorf(ERROR, "could not bind '%s' and '%s' into '%s'", interpreter_path, main_file_name, to_bind);
        end_it();
    }

    if (errorlevel > ERROR && !check_compat) {
        program_state = STATE_RUNNING;
        run_it(qel);
    } else {
        program_state = STATE_FINISHED;
        if (check_compat) {
            printf("Check for possible compatibility problems done\n"
                   "Program will not be executed, %d possible problem(s) reported\n",
                   warning_count);
        } else {
            qerror(ERROR, "Program not executed");
        }
    }
    program_state = STATE_FINISHED;
    qerrorf(NOTE, "%d debug(s), %d note(s), %d warning(s), %d error(s)", debug_count, note_count, warning_count,
            error_count);
    execution_end = now_seconds();
    qerrorf(NOTE, "compilation time %g second(s), execution %g", (double)(compilation_end - compilation_start),
            (double)(execution_end - compilation_end));
    end_it();
}
