/* io.cpp: streams, PRINT and INPUT.
 *
 * Every character the interpreter writes for a program goes through
 * `onestring`, which writes to the stream selected last: the console
 * (standard output, or the curses screen once CLEAR SCREEN has run), a file
 * or the line printer's pipe.  Every PRINT and INPUT statement selects its
 * own stream first (cPUSHSTREAM) and puts the previous selection back at its
 * end (cPOPSTREAM), so what one statement selected never leaks into the next.
 *
 * Streams are numbered: 1 to 124 for files and the line printer, 1234 for
 * the console, 0 for standard input (reachable only through peek(#0)).  The
 * tables `streams` and `stream_modes` hold the handle and the mode of each
 * numbered stream; the line printer has no handle in the table, its pipe is
 * `lineprinter`.  OPEN and SEEK leave their outcome in `errorcode` and
 * `errorstring`, which the program reads with peek("error") and
 * peek$("error"). */

#include "io.h"

#include <cctype>
#include <cstdarg>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <stdio_ext.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

/* ------------------------------------------------------------------ */
/* Opening files and their error texts.                                */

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

/* ------------------------------------------------------------------ */
/* Stream tables and the current selection.                           */

FILE *streams[STREAM_TABLE_SIZE];
int stream_modes[STREAM_TABLE_SIZE];
FILE *lineprinter = nullptr;
int lprstream = -1;
static pid_t lprpid = -1;            /* the print command behind `lineprinter` */

int currstr = CONSOLE_STREAM;        /* negative: selected for output */
FILE *cinstr = nullptr;
FILE *coutstr = nullptr;
static int oldstream = CONSOLE_STREAM;

int read_controls = 0;

/* Accepted open modes, matched exactly, and the mode flag each gives. */
static const char *const valid_modes[] = {"r", "w", "a", "rb", "wb", "ab"};
static const int smodes[] = {1, 2, 2, 1, 2, 2};

/* Console input: the line read last and the read position in it (-1 before
 * the first line); `prompted` is 1 once something was written since. */
static char linebuffer[LINEBUFFER_SIZE];
static int currchar = -1;
static int prompted = 0;
static char buffer[LINEBUFFER_SIZE];   /* one input item */

/* The kind of the PRINT item executed last, anywhere in the run: a number
 * printed after a number gets a blank in front. */
static int last = 'n';

/* Stream 0 is standard input from the start. */
static struct stream_setup {
    stream_setup() {
        streams[0] = stdin;
        stream_modes[0] = 3;
        cinstr = stdin;
        coutstr = stdout;
    }
} stream_setup_instance;

static int in_table(int n) { return n >= 0 && n < STREAM_TABLE_SIZE; }

/* Sets errorcode and errorstring (the outcome that peek("error") reads). */
static void set_stream_error(int code, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
static void set_stream_error(int code, const char *fmt, ...) {
    errorcode = code;
    if (!errorstring) return;
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(errorstring, MSGBUF_SIZE, fmt, ap);
    va_end(ap);
}

int badstream(int stream, int code) {
    if ((stream >= 1 && stream <= MAX_STREAM) || stream == CONSOLE_STREAM) return 0;
    if (code == 0)
        qerrorf(ERROR, "invalid stream: %d (can handle only streams from 1 to %d)", stream, MAX_STREAM);
    else
        set_stream_error(code, "invalid stream number %d", stream);
    return 1;
}

FILE *stream_handle(int stream) {
    if (stream == lprstream && lprstream > 0) return lineprinter;
    if (!in_table(stream)) return nullptr;
    return streams[stream];
}

void myswitch(int stream) {
    currstr = stream;
    int n = stream < 0 ? -stream : stream;
    if (n == CONSOLE_STREAM) {
        cinstr = stdin;
        coutstr = stdout;
        return;
    }
    cinstr = nullptr;
    coutstr = nullptr;
    if (!in_table(n)) return;
    if (stream < 1)
        coutstr = streams[n];
    else
        cinstr = streams[n];
}

/* Whether the current stream may be used in its direction; reports it when
 * not. */
static int checkstream(void) {
    int n = currstr < 0 ? -currstr : currstr;
    if (n == CONSOLE_STREAM) return 1;
    int mode = in_table(n) ? stream_modes[n] : 0;
    if (currstr > 0) {
        if (mode & 1) return 1;
        qerrorf(ERROR, "stream %d not open for reading", n);
    } else {
        if (mode & 2) return 1;
        qerrorf(ERROR, "stream %d not open for writing or printing", n);
    }
    return 0;
}

static int on_console(void) {
    int n = currstr < 0 ? -currstr : currstr;
    return n == CONSOLE_STREAM;
}

static int on_lineprinter(void) {
    int n = currstr < 0 ? -currstr : currstr;
    return lprstream > 0 && n == lprstream;
}

/* ------------------------------------------------------------------ */
/* Output.                                                            */

/* Console output: the text of one statement collects in the stdio buffer
 * of standard output and is written when the statement ends (cPOPSTREAM),
 * normally in one system call.  It is written earlier whenever anything
 * else could show or see it first: another stream being selected, a
 * message on standard error, a stream closed, positioned or read, a command
 * started, a pause, a key read, the end of the run (flush_output).
 *
 * The line printer's pipe is written at the end of each statement too, so
 * that a print command that went away stops the program at once.
 *
 * File streams are buffered for longer: their text is written when the
 * buffer is full, and whenever something could look at the file
 * (flush_streams): CLOSE, the end of the run, every command the program
 * starts, every read from a stream or the console, a pause, and a position
 * asked or set.
 *
 * A write that fails is an error of the program, on the console as on a
 * stream, except on a pipe whose reader went away: SIGPIPE is ignored for
 * the whole process (ignore_broken_pipes), so that shows as a failed write:
 * on a file stream or the line printer's pipe an error of the program; on
 * standard output the process ends by SIGPIPE after all, as a program
 * writing into a closed pipe is expected to. */
static int console_pending = 0;          /* standard output holds the statement's text */
static int streams_pending = 0;          /* a file stream holds text not written yet */
static int printer_pending = 0;          /* the line printer holds the statement's text */

void ignore_broken_pipes(void) {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

[[noreturn]] void end_by_broken_pipe(void) {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
    sigset_t pipe_only;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    pthread_sigmask(SIG_UNBLOCK, &pipe_only, nullptr);
    fflush(stderr);
    raise(SIGPIPE);
    _exit(128 + SIGPIPE);
}

/* Formatted here, without allocating: the end of a run that ran out of
 * memory writes the streams out too. */
static void report_write_failure(int stream, int err) {
    char text[200];
    snprintf(text, sizeof text, "could not write to stream %d: %s", stream, my_strerror(err ? err : EIO));
    qerror(ERROR, text);
}

/* A write to `stream` failed with `err`: what it held is dropped, so that
 * no later write tries it again, and the failure is reported. */
static void fail_stream(FILE *handle, int stream, int err) {
    clearerr(handle);
    __fpurge(handle);
    report_write_failure(stream, err);
}

int flush_console(void) {
    errno = 0;
    int failed = fflush(stdout) != 0 || ferror(stdout);
    int err = errno;
    if (!failed) {
        clearerr(stdout);
        return 1;
    }
    if (err == EPIPE) end_by_broken_pipe();
    fail_stream(stdout, CONSOLE_STREAM, err);
    return 0;
}

/* Writes out one stream's buffer; reports a failure. */
static int flush_stream(FILE *handle, int stream) {
    errno = 0;
    int failed = fflush(handle) != 0 || ferror(handle);
    int err = errno;
    if (!failed) {
        clearerr(handle);
        return 1;
    }
    fail_stream(handle, stream, err);
    return 0;
}

void flush_output(void) {
    /* The flags go first: a report below flushes nothing again. */
    if (console_pending) {
        console_pending = 0;
        flush_console();
    }
    if (printer_pending) {
        printer_pending = 0;
        if (lineprinter) flush_stream(lineprinter, lprstream);
    }
}

void flush_streams(void) {
    flush_output();
    if (!streams_pending) return;
    streams_pending = 0;
    for (int n = 1; n <= MAX_STREAM; n++) {
        if (!(stream_modes[n] & 2)) continue;
        FILE *handle = stream_handle(n);
        if (handle) flush_stream(handle, n);
    }
}

/* Held while a handle is closed, so that another thread that flushes the
 * streams never meets a closed one. */
static std::mutex closing;

void flush_streams_quietly(void) {
    std::lock_guard<std::mutex> lock(closing);
    for (int n = 1; n <= MAX_STREAM; n++) {
        if (!(stream_modes[n] & 2)) continue;
        FILE *handle = stream_handle(n);
        if (handle) fflush(handle);
    }
}

void flush_streams_unless_busy(void) {
    std::unique_lock<std::mutex> lock(closing, std::try_to_lock);
    if (!lock.owns_lock()) return;
    for (int n = 1; n <= MAX_STREAM; n++) {
        if (!(stream_modes[n] & 2)) continue;
        FILE *handle = stream_handle(n);
        if (!handle || ftrylockfile(handle) != 0) continue;
        fflush_unlocked(handle);
        funlockfile(handle);
    }
}

void onestring(const char *text) {
    if (!checkstream()) return;
    if (curinized && on_console()) {
        console_write(text);
    } else if (on_console()) {
        console_pending = 1;
        fputs(text, stdout);
    } else {
        FILE *handle = on_lineprinter() ? lineprinter : coutstr;
        int n = currstr < 0 ? -currstr : currstr;
        if (handle) {
            /* A full buffer is written here: its failure is this write's. */
            if (handle == lineprinter)
                printer_pending = 1;
            else
                streams_pending = 1;
            errno = 0;
            if (fputs(text, handle) < 0) fail_stream(handle, n, errno);
        }
    }
    prompted = 1;
}

/* The number form of PRINT: whole numbers strictly inside the 32-bit range
 * as integers, everything else with "%g". */
static void format_print_number(char *out, size_t size, double x) {
    if (x > -2147483648.0 && x < 2147483647.0 && x == std::trunc(x))
        snprintf(out, size, "%ld", (long)x);
    else
        snprintf(out, size, "%g", x);
}

/* PRINT: one item, its kind in `tag`. */
void x_print(command *cmd, void *app) {
    int kind = cmd->tag;
    char number[400];
    switch (kind) {
    case 's': {
        stackentry *e = pop(SE_STRING);
        const char *text = entry_text(e);
        /* The popped text lives until the next push; writing pushes nothing. */
        if (!checkstream()) return;
        onestring(text);
        break;
    }
    case 'd': {
        double x = pop(SE_NUMBER)->value;
        if (!checkstream()) return;
        format_print_number(number, sizeof number, x);
        if (last == 'd') onestring(" ");
        onestring(number);
        break;
    }
    case 'u':
    case 'U': {
        char *pair = nullptr;
        if (kind == 'U') pair = my_strdup((const char *)pop(SE_STRING)->pointer);
        char *format = my_strdup((const char *)pop(SE_STRING)->pointer);
        double x = pop(SE_NUMBER)->value;
        if (checkstream()) {
            if (last == 'd') onestring(" ");
            char *out = (char *)my_malloc(MSGBUF_SIZE);
            if (myformat(out, MSGBUF_SIZE, x, format, pair))
                onestring(out);
            else
                qerrorf(ERROR, "'%s' is not a valid format", format);
            my_free(out);
        }
        my_free(format);
        my_free(pair);
        kind = 'd';
        break;
    }
    case 'n':
        if (!checkstream()) return;
        if (curinized && on_console())
            console_newline();
        else if (on_lineprinter())
            onestring("\n\r");
        else
            onestring("\n");
        break;
    case 't':
        if (!checkstream()) return;
        onestring("\t");
        break;
    default:
        return;
    }
    last = kind;
}

/* ------------------------------------------------------------------ */
/* Stream selection.                                                   */

/* cPUSHSTREAM: select the popped stream, `args` 0 for output, 1 for input;
 * leaves the previous selection on the stack for cPOPSTREAM. */
void x_push_switch(command *cmd, void *app) {
    flush_output();
    int n = to_int(pop(SE_NUMBER)->value);
    int invalid = badstream(n, 0);
    if (!invalid && cmd->args == 0) n = -n;
    stackentry *saved = push();
    saved->type = SE_NUMBER;
    saved->value = oldstream;
    if (invalid) return;
    if (infolevel >= DEBUG) qerrorf(DEBUG, "pushing %d on stack, switching to %d", oldstream, n);
    oldstream = n;
    myswitch(n);
}

/* cPOPSTREAM: select the stream saved by cPUSHSTREAM again. */
void x_pop_switch(command *cmd, void *app) {
    flush_output();
    int n = to_int(pop(SE_NUMBER)->value);
    if (infolevel >= DEBUG) qerrorf(DEBUG, "popping %d from stack, switching to it", n);
    /* The restored selection is the one the next cPUSHSTREAM saves: a
     * statement that reads or writes a stream inside another one's
     * arguments (a function reading a file within a PRINT) leaves the
     * outer statement's stream as it was. */
    oldstream = n;
    myswitch(n);
}

/* ------------------------------------------------------------------ */
/* Input.                                                              */

/* Reads the next console line into linebuffer. */
static void readline(void) {
    flush_streams();
    linebuffer[0] = 0;
    if (curinized && cinstr == stdin) {
        console_readline(linebuffer, LINEBUFFER_SIZE);
    } else if (cinstr) {
        if (!fgets(linebuffer, LINEBUFFER_SIZE, cinstr)) linebuffer[0] = 0;
    }
    currchar = 0;
    prompted = 0;
}

static int is_dropped_control(int c) {
    return (c > 0 && c < 32 && c != '\t' && c != '\n') || c == 127;
}

/* Characters of input, 0 for the end of the line (or of the file).  The
 * console's come from the line read last; a stream's straight from its
 * stdio buffer, which only the interpreter thread reads. */
class input_characters {
public:
    /* The current stream, checked once for the whole item. */
    input_characters() : usable(checkstream()), stream(cinstr == stdin ? nullptr : cinstr) {
        if (usable) flush_streams();
    }

    int next(void) {
        if (!usable) return 0;
        return stream ? next_of_stream() : next_of_console();
    }

    /* Puts back the character read last. */
    void back(int c) {
        if (!usable) return;
        if (stream)
            ungetc(c, stream);
        else if (currchar > 0)
            currchar--;
    }

private:
    int next_of_console(void) {
        int c;
        for (;;) {
            if (currchar < 0 || linebuffer[currchar] == 0) readline();
            c = (unsigned char)linebuffer[currchar];
            if (c == 0) return 0;     /* end of the buffered text: stay here */
            currchar++;
            if (read_controls || !is_dropped_control(c)) break;
        }
        return c == '\n' ? 0 : c;
    }

    int next_of_stream(void) {
        int c;
        do {
            c = getc_unlocked(stream);
            if (c == EOF) return 0;
        } while (!read_controls && is_dropped_control(c));
        return c == '\n' ? 0 : c;
    }

    int usable;
    FILE *stream;
};

/* READ: one INPUT item; `tag` is 'd' or 's', `args` 1 for LINE INPUT. */
void x_myread(command *cmd, void *app) {
    int whole_line = cmd->args;
    input_characters input;
    int n = 0;
    int c = input.next();
    if (!whole_line)
        while (c == ' ' || c == '\t') c = input.next();
    for (;;) {
        if (c == 0) break;                        /* end of line, consumed */
        if (!whole_line && (c == ' ' || c == '\t')) {
            input.back(c);
            break;
        }
        if (n >= LINEBUFFER_SIZE - 1) {           /* full: the rest is the next item */
            input.back(c);
            break;
        }
        buffer[n++] = (char)c;
        c = input.next();
    }
    buffer[n] = 0;
    if (!whole_line && c != 0) {
        do c = input.next(); while (c == ' ' || c == '\t');
        if (c != 0) input.back(c);
    }
    if (cmd->tag == 's') {
        push_string_copy(buffer);
    } else {
        double d = 0;
        if (sscanf(buffer, "%lf", &d) != 1) d = 0;
        push_number(d);
    }
}

/* The prompt check between two INPUT items: prompt again when the line is
 * used up and nothing was written since it was read. */
void x_chkprompt(command *cmd, void *app) {
    if (cinstr != stdin) return;
    int used_up = currchar < 0 || linebuffer[currchar] == 0;
    if (used_up && !prompted) onestring("?");
}

/* ------------------------------------------------------------------ */
/* OPEN, CLOSE, SEEK, TELL, EOF.                                       */

/* Starts the print command with a pipe to its standard input.  It is
 * looked for along PATH, and spawned rather than run through a shell, so
 * that a missing command is a failure here and not a broken pipe at the
 * first write.  The child gets the default signal handling and an empty
 * signal mask whatever the program asked for itself. */
static FILE *start_lineprinter(pid_t *pid) {
    flush_streams();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    /* The interpreter keeps its signals blocked for its signal thread; lpr
     * starts with none blocked and the default actions. */
    posix_spawnattr_t attr;
    child_spawn_attributes(&attr);
    char name[] = "lpr";
    char *argv[] = {name, nullptr};
    int rc = posix_spawnp(pid, "lpr", &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(fds[0]);
    if (rc != 0) {
        close(fds[1]);
        return nullptr;
    }
    FILE *pipe = fdopen(fds[1], "w");
    if (!pipe) {
        close(fds[1]);
        int status;
        while (waitpid(*pid, &status, 0) < 0 && errno == EINTR) {}
    }
    return pipe;
}

/* Closes a stream's handle and takes it out of the tables' reach (under
 * the lock that the other threads' flushes take); its last text not
 * written is an error. */
static void close_stream_handle(FILE *handle, int stream) {
    int failed, err;
    {
        std::lock_guard<std::mutex> lock(closing);
        errno = 0;
        failed = ferror(handle);
        if (fclose(handle) != 0) failed = 1;
        err = errno;
        if (handle == lineprinter) lineprinter = nullptr;
        else if (in_table(stream) && streams[stream] == handle) streams[stream] = nullptr;
    }
    if (failed) report_write_failure(stream, err);
}

static void close_lineprinter(void) {
    if (lineprinter) close_stream_handle(lineprinter, lprstream);
    lineprinter = nullptr;
    if (lprpid > 0) {
        int status;
        while (waitpid(lprpid, &status, 0) < 0 && errno == EINTR) {}
    }
    lprpid = -1;
    lprstream = -1;
}

/* OPEN: `tag` bit 1 a stream number was given, bit 2 a mode, bit 8 the line
 * printer.  Leaves the stream number, or 0 on failure. */
void x_myopen(command *cmd, void *app) {
    int bits = cmd->tag;
    int printer = bits & 8;
    char *mode = my_strdup(bits & 2 ? (const char *)pop(SE_STRING)->pointer : printer ? "w" : "r");
    char *name = my_strdup(printer ? "lpr" : (const char *)pop(SE_STRING)->pointer);
    int stream = 0;
    int result = 0;
    int none_free = 0;
    if (bits & 1) {
        stream = to_int(pop(SE_NUMBER)->value);
    } else {
        for (int n = 1; n < MAX_STREAM && !stream; n++)
            if (stream_modes[n] == 0) stream = n;
        none_free = !stream;
    }
    int flag = 0;
    for (size_t i = 0; i < sizeof valid_modes / sizeof *valid_modes; i++)
        if (!strcmp(mode, valid_modes[i])) flag = smodes[i];

    if (none_free) {
        set_stream_error(5, "reached maximum number of open files");
    } else if (printer && print_to_file) {
        set_stream_error(6, "cannot open printer: already printing grafics");
    } else if (badstream(stream, 9)) {
        /* code and text set by badstream */
    } else if (stream == CONSOLE_STREAM || stream_modes[stream] != 0) {
        /* The console stream is always open. */
        set_stream_error(2, "stream already in use");
    } else if (!flag) {
        set_stream_error(3, "'%s' is not a valid filemode", mode);
    } else if (printer) {
        /* One line printer at a time: the pipe belongs to one stream. */
        pid_t pid = -1;
        FILE *pipe = lineprinter ? nullptr : start_lineprinter(&pid);
        if (!pipe) {
            set_stream_error(7, "could not open line printer");
        } else {
            lineprinter = pipe;
            lprpid = pid;
            lprstream = stream;
            streams[stream] = nullptr;
            stream_modes[stream] = flag;
            result = stream;
        }
    } else {
        /* The handle is not handed on to commands the program starts. */
        char open_mode[8];
        snprintf(open_mode, sizeof open_mode, "%se", mode);
        FILE *file = my_fopen(name, open_mode);
        if (!file) {
            set_stream_error(4, "could not open '%s': %s", name, my_strerror(errno));
        } else {
            streams[stream] = file;
            stream_modes[stream] = flag;
            result = stream;
        }
    }
    if (result) errorcode = 0;
    my_free(mode);
    my_free(name);
    push_number(result);
}

/* CHECKOPEN and CHECKSEEK: the statement forms stop the program when OPEN
 * or SEEK failed. */
static int seek_console_position = -1;   /* set when SEEK met the console */

void x_checkopen(command *cmd, void *app) {
    double result = pop(SE_NUMBER)->value;
    if (result > 0) return;
    if (cmd->type == cCHECKSEEK && seek_console_position >= 0) {
        qerrorf(ERROR, "could not position stream %d to byte %d", CONSOLE_STREAM, seek_console_position);
        return;
    }
    qerror(ERROR, errorstring ? errorstring : "");
}

/* CLOSE. */
void x_myclose(command *cmd, void *app) {
    flush_output();
    int n = to_int(pop(SE_NUMBER)->value);
    if (n == CONSOLE_STREAM || n == -CONSOLE_STREAM) return;
    if (badstream(n, 0)) return;
    if (stream_modes[n] == 0) {
        qerrorf(WARNING, "stream %d already closed", n);
        return;
    }
    if (n == lprstream) {
        close_lineprinter();
    } else if (streams[n]) {
        close_stream_handle(streams[n], n);
    }
    streams[n] = nullptr;
    stream_modes[n] = 0;
}

/* SEEK and SEEK2 (with a mode text).  Leaves 1 on success, else 0. */
void x_myseek(command *cmd, void *app) {
    flush_streams();
    char *mode = my_strdup(cmd->type == cSEEK2 ? (const char *)pop(SE_STRING)->pointer : "begin");
    long long position = to_ll(pop(SE_NUMBER)->value);
    int n = to_int(pop(SE_NUMBER)->value);
    int result = 0;
    seek_console_position = -1;
    for (char *p = mode; *p; p++) *p = (char)tolower((unsigned char)*p);
    int whence = -1;
    if (!strcmp(mode, "begin")) whence = SEEK_SET;
    else if (!strcmp(mode, "end")) whence = SEEK_END;
    else if (!strcmp(mode, "here")) whence = SEEK_CUR;

    if (whence < 0) {
        set_stream_error(12, "seek mode '%s' is none of begin,end,here", mode);
    } else if (n == CONSOLE_STREAM) {
        seek_console_position = position > INT_MAX ? INT_MAX : position < INT_MIN ? INT_MIN : (int)position;
    } else if (badstream(n, 0)) {
        /* reported */
    } else if (stream_modes[n] == 0) {
        set_stream_error(11, "stream %d not open", n);
    } else if (!streams[n] || position > LONG_MAX || position < LONG_MIN ||
               fseek(streams[n], (long)position, whence) != 0) {
        /* The line printer is a pipe and cannot be positioned. */
        set_stream_error(10, "could not position stream %d to byte %lld", n, position);
    } else {
        result = 1;
    }
    my_free(mode);
    push_number(result);
}

double mytell(int n) {
    flush_streams();
    if (badstream(n, 0)) return 0;
    if (n == CONSOLE_STREAM) return 0;
    if (stream_modes[n] == 0) {
        qerrorf(ERROR, "stream %d not opened", n);
        return 0;
    }
    FILE *handle = stream_handle(n);
    if (!handle) return 0;
    return (double)ftell(handle);
}

/* eof(#n): 1 at the end of the stream or when it is not open for reading. */
void x_testeof(command *cmd, void *app) {
    flush_streams();
    int n = to_int(pop(SE_NUMBER)->value);
    int result;
    if (n == CONSOLE_STREAM) {
        /* The console ends when standard input does; a line still
         * buffered is not the end. */
        if (currchar >= 0 && linebuffer[currchar] != 0) {
            result = 0;
        } else if (curinized) {
            result = 0;
        } else {
            int c = getc(stdin);
            result = c == EOF;
            if (c != EOF) ungetc(c, stdin);
        }
    } else {
        if (badstream(n, 0)) return;
        if (!(stream_modes[n] & 1) || !streams[n]) {
            result = 1;
        } else {
            int c = getc(streams[n]);
            result = c == EOF;
            if (c != EOF) ungetc(c, streams[n]);
        }
    }
    push_number(result);
}

/* ------------------------------------------------------------------ */
/* String escapes of literals, expanded in place by the scanner.       */

static int hex_value(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void replace(char *text) {
    if (!text) return;
    char *from = text, *to = text;
    while (*from) {
        if (from[0] != '\\' || from[1] == 0) {
            *to++ = *from++;
            continue;
        }
        char c = from[1];
        char out;
        switch (c) {
        case '"': case '\'': case '?': case '\\': out = c; break;
        case 'a': out = 7; break;
        case 'b': out = 8; break;
        case 'f': out = 12; break;
        case 'n': out = 10; break;
        case 'r': out = 13; break;
        case 't': out = 9; break;
        case 'v': out = 11; break;
        case 'x': {
            int value = 0, digits = 0;
            while (digits < 2 && hex_value((unsigned char)from[2 + digits]) >= 0)
                value = value * 16 + hex_value((unsigned char)from[2 + digits++]);
            if (value == 0) {                     /* a zero byte ends the text */
                *to = 0;
                return;
            }
            *to++ = (char)value;
            from += 2 + digits;
            continue;
        }
        default:                                  /* kept as written */
            *to++ = *from++;
            *to++ = *from++;
            continue;
        }
        *to++ = out;
        from += 2;
    }
    *to = 0;
}

/* ------------------------------------------------------------------ */
/* Builders used by the grammar.                                       */

/* PRINT item: kind 's', 'd', 'u', 'U', 'n' or 't'. */
command *create_print(int kind) {
    command *cmd = add_command(cPRINT, nullptr);
    cmd->tag = kind;
    return cmd;
}

/* READ: kind 'd' or 's'; tileol 1 for LINE INPUT. */
command *create_myread(int kind, int tileol) {
    command *cmd = add_command(cREAD, nullptr);
    cmd->tag = kind;
    cmd->args = tileol;
    return cmd;
}

/* OPEN with its option bits (1 stream, 2 mode, 8 printer). */
command *create_myopen(int bits) {
    command *cmd = add_command(cOPEN, nullptr);
    cmd->tag = bits;
    return cmd;
}

/* COLOUR: mode 0 plain, 1 reverse, 2 foreground, 3 foreground and background. */
command *create_colour(int mode) {
    command *cmd = add_command(cCOLOUR, nullptr);
    cmd->args = mode;
    return cmd;
}

/* cPUSHSTREAM or cPOPSTREAM; the direction is 0 output, 1 input. */
command *create_pps(int type, int flag) {
    command *cmd = add_command(type, nullptr);
    cmd->args = flag;
    return cmd;
}
