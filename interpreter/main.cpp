/* main.cpp: the interpreter's driver: its globals, the command-line
 * options and help texts, the main routine and the end of the run.
 *
 * mmain runs on the interpreter thread.  It reads the command line, has the
 * whole program compiled, runs it (or binds, checks or prints its
 * documentation) and ends the run in end_it, which never returns. */
#include "qel.h"
#include "qi.h"

#include <cerrno>
#include <ctime>
#include <string>
#include <vector>
#include <pthread.h>
#include <unistd.h>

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
// Null until mmain allocates it; qerrorf formats into a local buffer of the same size as long as
// that is so.
char *msgbuf = nullptr;
char *errorstring = nullptr;
int errorcode = 0;
int program_state = STATE_STARTING;
// Messages are printed when their level is not above this one. Graver levels have smaller numbers,
// so raising the value prints more; -infolevel sets it.
int infolevel = WARNING;
// The gravest level reported so far. It starts at DEBUG and qerror_with_line only lowers it, so
// "errorlevel > ERROR" means that no error has been reported yet.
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
// Set only in the forked child of inkey$; end_it then leaves that process at once instead of
// ending the run for the parent as well.
int is_inkey_reader = 0;
libfile *main_libfile = nullptr;

// Open program file, or null. Once it is set, parse_arguments takes further plain words as
// arguments of the program.
static FILE *program_file = nullptr;

long now_seconds(void) { return (long)time(nullptr); }

/* ------------------------------------------------------------------ */
/* End of the run.                                                     */

static void read_one_character(void) {
    // Reads descriptor 0 directly, past stdin's buffer. On a terminal in line mode it returns once
    // RETURN is pressed, and at the end of input it returns at once.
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
    // The minimum includes the dash and keeps abbreviations apart: "-li" fits both -licence and
    // -librarypath, so each of them asks for four characters. A minimum of 0 accepts even an empty
    // word.
    size_t n = strlen(word);
    return n >= minimum && n <= strlen(full) && !strncmp(word, full, n);
}

enum help_kind { HELP_HELP, HELP_VERSION, HELP_LICENCE };

// Does not return: each path ends in end_it. A second dash in the word selects a help page and
// then takes precedence over kind.
static void do_help(const char *option_word, help_kind kind) {
    std::string word(option_word);
    if (word.size() > 2 && word[0] == '-' && word[1] == '-') word.erase(0, 1);
    // The search skips the leading dash: in "-help-usage" it finds position 5 and the page is
    // "-usage". Pages may be shortened as well, so "-h-u" works.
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

// Turns the command line into options, program arguments and one program source. Values are copied
// with my_strdup because the globals outlive the local word list.
static void parse_arguments(int argc, char **argv) {
    std::vector<std::string> words;
    words.push_back(argc > 0 ? argv[0] : "qel");
    if (argc > 1) {
        std::string piece;
        // argv[1] is split at blanks and tabs, since a script's #! line can hand over several
        // options as one word: "-i d -check" becomes three words. The loop also handles the
        // terminator, so the last piece is not lost.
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
        // A bound program gets its words untouched: even "-help" is passed on to it and not taken
        // as an option of the interpreter. After "--" the same holds for a normal run.
        if (is_bound || rest_are_arguments) {
            add_program_argument(original);
            continue;
        }
        std::string word = original;
        // Makes "--bind" the same as "-bind". The length test leaves a bare "--" alone, and
        // messages still quote the word as typed.
        if (word.size() > 2 && word[0] == '-' && word[1] == '-') word.erase(0, 1);
        const char *w = word.c_str();
        int has_next = i + 1 < words.size();

        // The tests run in order and the first match wins. -enter is tried with a minimum of 2 and
        // -execute needs 3, so "-e" means -enter and "-ex" means -execute.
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
            // With a minimum of 0 a single letter is enough: "w" selects WARNING.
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
            // The index stays where it is: the next round meets the name again as a plain word and
            // opens it as the program file.
            print_docu = 1;
            main_file_name = my_strdup(words[i + 1].c_str());
        } else if (!print_docu && (!original.compare(0, 5, "-doc_") || !original.compare(0, 6, "-docu_"))) {
            // The name follows the underscore: "-doc_foo" is cut at 5 and "-docu_foo" at 6, both
            // giving "foo". With print_docu set, the repeated round skips both documentation tests
            // and the unknown option test, and so reaches open_program_file.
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
    // One slot more than there are arguments, for the closing null pointer; with no arguments the
    // array holds just that.
    qelargv = (char **)my_malloc(sizeof(char *) * (qelargc + 1));
    for (int i = 0; i < qelargc; i++) qelargv[i] = my_strdup(program_arguments[i].c_str());
    qelargv[qelargc] = nullptr;

    interactive = 0;
    FILE *source = nullptr;
    const char *text = nullptr;
    // The source is chosen in this order: bound program, -execute text, program file, standard
    // input. Either source or text is set for open_main, and the other stays null.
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
    // Starts the counters afresh, so messages printed before this point, such as the version line
    // at DEBUG level, are not in the closing summary.
    errorlevel = DEBUG;
    debug_count = note_count = warning_count = error_count = 0;
    pushsymlist();
    // Mixing in the process number gives two runs started within the same second different seeds.
    srand((unsigned)time(nullptr) ^ (unsigned)getpid());
    init_stack();
    init_commands();
    symbol *os = get_sym("qelos$", SYM_STRING, CREATE_GLOBAL);
    os->pointer = my_strdup("BeOS");
}

int mmain(int argc, char **argv, void *app) {
    mark_interpreter_thread();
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
    is_bound = open_bound_program();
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
