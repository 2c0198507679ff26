/* io_console.cpp: the curses console.
 *
 * The console is plain standard input and output until the program runs
 * CLEAR SCREEN; from then on, for the rest of the run, console output goes
 * to the curses screen (at the cursor, in the current colour, scrolling at
 * the bottom) and console lines are read with the curses line editor.
 *
 * Colours: the program knows eight colours, numbered 0 to 7 (black, white,
 * red, blue, green, yellow, cyan, magenta), which are not curses' own
 * numbers.  Colour pair fg*8 + bg shows program colour fg on program colour
 * bg, so a cell's pair number tells both colours back (getscreen$).
 *
 * inkey$ reads its key in a forked child that hands the key name over
 * through a pipe; the parent waits for the pipe with the timeout and then
 * ends the child, so a key that never comes costs nothing but the wait. */

#include "io.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

/* Last: curses defines function-like macros (clear, erase, move) that
 * would clash with the standard headers. */
#include <curses.h>

int curinized = 0;

/* Program colour numbers of the terminal's default colours. */
static short stdfc = 1, stdbc = 0;
static int colours = 0;              /* the terminal has colours and they are set up */

static pid_t termpid = -1;           /* the reader child of inkey$ */

/* Key names answered by inkey$, in this order. */
static const char *const qkey[42] = {
    "error", "up", "down", "left", "right", "del", "ins", "clear", "home", "end",
    "f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9",
    "f10", "f11", "f12", "f13", "f14", "f15", "f16", "f17", "f18", "f19",
    "f20", "f21", "f22", "f23", "f24",
    "backspace", "scrndown", "scrnup", "enter", "esc", "tab", "",
};
enum {
    K_ERROR, K_UP, K_DOWN, K_LEFT, K_RIGHT, K_DEL, K_INS, K_CLEAR, K_HOME, K_END,
    K_F0, K_BACKSPACE = K_F0 + 25, K_SCRNDOWN, K_SCRNUP, K_ENTER, K_ESC, K_TAB, K_NONE
};

/* Program colour to curses colour, and back; -1 for anything else. */
static int qc2oc(int q) {
    static const int map[8] = {COLOR_BLACK, COLOR_WHITE, COLOR_RED, COLOR_BLUE,
                               COLOR_GREEN, COLOR_YELLOW, COLOR_CYAN, COLOR_MAGENTA};
    return q >= 0 && q < 8 ? map[q] : -1;
}

static int oc2qc(int o) {
    for (int q = 0; q < 8; q++)
        if (qc2oc(q) == o) return q;
    return -1;
}

static const char *qc2short(int q) {
    static const char *const names[8] = {"Bla", "Whi", "Red", "Blu", "Gre", "Yel", "Cya", "Mag"};
    return q >= 0 && q < 8 ? names[q] : "***";
}

/* A colour name, lower-cased in place, to its program colour; -1 if none. */
static int name2qc(char *name) {
    for (char *p = name; *p; p++) *p = (char)tolower((unsigned char)*p);
    static const struct { const char *a, *b; } names[8] = {
        {"black", "bla"}, {"white", "whi"}, {"red", "red"}, {"blue", "blu"},
        {"green", "gre"}, {"yellow", "yel"}, {"cyan", "cya"}, {"magenta", "mag"}};
    for (int q = 0; q < 8; q++)
        if (!strcmp(name, names[q].a) || !strcmp(name, names[q].b)) return q;
    return -1;
}

/* Colour set-up, once per process. */
static void initcol(void) {
    static int done = 0;
    if (done) return;
    done = 1;
    if (!has_colors()) return;
    if (start_color() == ERR) return;
    for (int fg = 0; fg < 8; fg++)
        for (int bg = 0; bg < 8; bg++)
            if ((fg || bg) && fg * 8 + bg < COLOR_PAIRS) init_pair((short)(fg * 8 + bg), (short)qc2oc(fg), (short)qc2oc(bg));
    if (can_change_color()) init_color(COLOR_YELLOW, 1000, 1000, 0);
    short f = COLOR_WHITE, b = COLOR_BLACK;
    pair_content(0, &f, &b);
    int qf = oc2qc(f), qb = oc2qc(b);
    stdfc = (short)(qf < 0 ? 1 : qf);
    stdbc = (short)(qb < 0 ? 0 : qb);
    colours = COLOR_PAIRS >= 64;
    if (colours) bkgd(COLOR_PAIR(stdfc * 8 + stdbc));
}

/* Starts curses; called by CLEAR SCREEN only. */
static int curinit(void) {
    if (!newterm(nullptr, stdout, stdin)) {
        qerror(ERROR, "could not start the terminal console");
        return 0;
    }
    /* Bytes from 128 up go to the terminal as they are, so that text in the
     * terminal's own encoding (UTF-8 most often) shows as written; the
     * interpreter's locale stays "C". */
    use_legacy_coding(2);
    initcol();
    scrollok(stdscr, TRUE);
    leaveok(stdscr, TRUE);
    curs_set(0);
    keypad(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    def_prog_mode();
    curinized = 1;
    return 1;
}

void end_curses(void) {
    if (!curinized) return;
    stop_inkey_reader();
    endwin();
    curinized = 0;
}

/* CLEAR SCREEN. */
void x_clearscreen(command *cmd, void *app) {
    flush_output();
    fflush(stdout);
    if (!curinized && !curinit()) return;
    clear();
    refresh();
}

void console_write(const char *text) {
    addstr(text);
    refresh();
}

void console_newline(void) {
    int y, x;
    getyx(stdscr, y, x);
    (void)x;
    if (y >= LINES - 1) {
        scroll(stdscr);
        move(LINES - 1, 0);
    } else {
        move(y + 1, 0);
    }
    refresh();
}

void console_readline(char *buffer, int size) {
    int y, x;
    getyx(stdscr, y, x);
    (void)x;
    buffer[0] = 0;
    if (getnstr(buffer, size - 2) == ERR) buffer[0] = 0;
    strcat(buffer, "\n");
    /* The line editor echoes the newline itself and so normally scrolls on
     * the last row already; scroll only if it stayed there. */
    int after;
    getyx(stdscr, after, x);
    if (y >= LINES - 1 && after == y && x != 0) {
        scroll(stdscr);
        move(y, 0);
    }
    refresh();
}

/* COLOUR: mode in `args` (0 plain, 1 reverse, 2 a foreground name, 3 the
 * foreground and the background name). */
void x_colour(command *cmd, void *app) {
    int mode = cmd->args;
    char *fgname = nullptr, *bgname = nullptr;
    if (mode == 3) bgname = my_strdup((const char *)pop(SE_STRING)->pointer);
    if (mode >= 2) fgname = my_strdup((const char *)pop(SE_STRING)->pointer);
    if (!curinized) {
        if (mode) qerror(ERROR, "need to call 'clear screen' first");
    } else if (mode == 0) {
        attrset(colours ? COLOR_PAIR(stdfc * 8 + stdbc) : A_NORMAL);
    } else if (mode == 1) {
        attrset(colours ? COLOR_PAIR(stdbc * 8 + stdfc) : A_REVERSE);
    } else if (!colours) {
        attrset(A_REVERSE);
    } else {
        int fg = name2qc(fgname);
        int bg = bgname ? name2qc(bgname) : stdbc;
        if (fg < 0)
            qerrorf(ERROR, "unknown foreground colour: '%s'", fgname);
        else if (bg < 0)
            qerrorf(ERROR, "unknown background colour: '%s'", bgname);
        else
            attrset(COLOR_PAIR(fg * 8 + bg));
    }
    my_free(fgname);
    my_free(bgname);
}

/* MOVE: the cursor to the popped column and row. */
void x_mymove(command *cmd, void *app) {
    int row = to_int(pop(SE_NUMBER)->value);
    int column = to_int(pop(SE_NUMBER)->value);
    if (!curinized) {
        qerror(ERROR, "need to call 'clear screen' first");
        return;
    }
    if (row > LINES - 1) row = LINES - 1;
    if (row < 0) row = 0;
    if (column > COLS - 1) column = COLS - 1;
    if (column < 0) column = 0;
    move(row, column);
    refresh();
}

/* ------------------------------------------------------------------ */
/* Keys.                                                               */

static const char *key_name(int c, char *scratch, size_t size) {
    if (c == KEY_UP) return qkey[K_UP];
    if (c == KEY_DOWN) return qkey[K_DOWN];
    if (c == KEY_LEFT) return qkey[K_LEFT];
    if (c == KEY_RIGHT) return qkey[K_RIGHT];
    if (c == KEY_DC || c == 127) return qkey[K_DEL];
    if (c == KEY_IC || c == KEY_IL) return qkey[K_INS];
    if (c == KEY_CLEAR) return qkey[K_CLEAR];
    if (c == KEY_HOME) return qkey[K_HOME];
    if (c == KEY_END) return qkey[K_END];
    if (c >= KEY_F0 && c <= KEY_F(24)) return qkey[K_F0 + (c - KEY_F0)];
    if (c == KEY_BACKSPACE) return qkey[K_BACKSPACE];
    if (c == KEY_NPAGE) return qkey[K_SCRNDOWN];
    if (c == KEY_PPAGE) return qkey[K_SCRNUP];
    if (c == KEY_ENTER || c == 10) return qkey[K_ENTER];
    if (c == 27) return qkey[K_ESC];
    if (c == 9) return qkey[K_TAB];
    if (c >= 0 && c < 256 && isprint(c)) {
        scratch[0] = (char)c;
        scratch[1] = 0;
        return scratch;
    }
    if (c < 0 || c > 510) return qkey[K_NONE];
    snprintf(scratch, size, "key%x", c);
    return scratch;
}

/* Waits for one key on the curses screen and writes its name (at most 99
 * characters) into buffer; an empty name when the input has ended. */
static void gettermkey(char *buffer) {
    int c;
    int ended = 0;
    for (;;) {
        c = getch();
        if (c != ERR) break;
        /* No key although the input says it is ready: it has ended. */
        struct pollfd input = {0, POLLIN, 0};
        if (poll(&input, 1, 0) > 0) {
            if (++ended >= 3) {
                buffer[0] = 0;
                return;
            }
        } else {
            ended = 0;
            poll(&input, 1, -1);
        }
    }
    char scratch[32];
    snprintf(buffer, 100, "%s", key_name(c, scratch, sizeof scratch));
}

void stop_inkey_reader(void) {
    if (termpid <= 0) return;
    kill(termpid, SIGKILL);
    int status;
    while (waitpid(termpid, &status, 0) < 0 && errno == EINTR) {}
    termpid = -1;
}

/* The reader child: default signal handling and nothing blocked, so that it
 * ends when told to whatever ON INTERRUPT set; it only reads the key, writes
 * the pipe and leaves without running anything of the parent's. */
[[noreturn]] static void inkey_reader(int out) {
    is_inkey_reader = 1;
    static const int reset[] = {SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGTERM, SIGFPE, SIGSEGV, SIGPIPE};
    for (int s : reset) {
        struct sigaction action;
        memset(&action, 0, sizeof action);
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(s, &action, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    pthread_sigmask(SIG_SETMASK, &none, nullptr);
    noecho();
    cbreak();
    char key[100];
    gettermkey(key);
    size_t length = strlen(key);
    if (length > 0 && write(out, key, length) < 0) _exit(1);
    _exit(0);
}

char *inkey(double timeout) {
    /* Not-a-number is no wait, as for WAIT: the shortest one. */
    if (std::isnan(timeout) || (timeout >= 0 && timeout < 0.01)) timeout = 0.01;
    if (!curinized) {
        qerror(ERROR, "need to call 'clear screen' first");
        return my_strdup("");
    }
    int fds[2];
    if (pipe(fds) != 0) {
        qerror(ERROR, "Couldn't open pipes");
        return my_strdup("");
    }
    /* Whatever is buffered would otherwise be written by both processes. */
    flush_streams();
    refresh();
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        qerror(ERROR, "Couldn't fork child");
        return my_strdup("");
    }
    if (pid == 0) {
        close(fds[0]);
        inkey_reader(fds[1]);
    }
    termpid = pid;
    close(fds[1]);

    /* Wait for the pipe, up to the timeout or without limit. */
    struct timespec deadline = {0, 0}, now;
    if (timeout >= 0) {
        clock_gettime(CLOCK_MONOTONIC, &deadline);
        /* A timeout beyond 1e9 seconds (about 31 years), an infinite one
         * included, waits that long: as long as without limit. */
        double whole = std::floor(timeout);
        double fraction = 0;
        if (whole > 1e9)
            whole = 1e9;
        else
            fraction = timeout - whole;
        deadline.tv_sec += (time_t)whole;
        deadline.tv_nsec += (long)(fraction * 1e6) * 1000L;
        if (deadline.tv_nsec >= 1000000000L) {
            deadline.tv_sec++;
            deadline.tv_nsec -= 1000000000L;
        }
    }
    char name[101];
    name[0] = 0;
    int failed = 0;
    for (;;) {
        struct pollfd wait_for = {fds[0], POLLIN, 0};
        struct timespec left, *limit = nullptr;
        if (timeout >= 0) {
            clock_gettime(CLOCK_MONOTONIC, &now);
            left.tv_sec = deadline.tv_sec - now.tv_sec;
            left.tv_nsec = deadline.tv_nsec - now.tv_nsec;
            if (left.tv_nsec < 0) {
                left.tv_sec--;
                left.tv_nsec += 1000000000L;
            }
            if (left.tv_sec < 0) left.tv_sec = left.tv_nsec = 0;
            limit = &left;
        }
        int ready = ppoll(&wait_for, 1, limit, nullptr);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) failed = 1;
        if (ready > 0) {
            ssize_t got = read(fds[0], name, 100);
            name[got > 0 ? got : 0] = 0;
        }
        break;
    }
    close(fds[0]);
    stop_inkey_reader();
    reset_prog_mode();
    if (failed) {
        qerror(ERROR, "select failed");
        return my_strdup("");
    }
    return my_strdup(name);
}

/* ------------------------------------------------------------------ */
/* getscreen$: the characters and colours of a rectangle, column by column. */

char *getchars(int x1, int y1, int x2, int y2) {
    if (!curinized) {
        qerror(ERROR, "need to call 'clear screen' first");
        return my_strdup("");
    }
    long long left = x1 < x2 ? x1 : x2, right = x1 < x2 ? x2 : x1;
    long long top = y1 < y2 ? y1 : y2, bottom = y1 < y2 ? y2 : y1;
    long long width = right - left + 1, height = bottom - top + 1;
    /* At most 12 bytes a cell and 12 for the size: check that the product
     * fits before asking for the memory. */
    unsigned long long cells, bytes;
    if (__builtin_mul_overflow((unsigned long long)width, (unsigned long long)height, &cells) ||
        __builtin_mul_overflow(cells, 12ULL, &bytes) || bytes > (unsigned long long)INT_MAX - 16) {
        qerrorf(ERROR, "screen rectangle of %lld by %lld characters is too large", width, height);
        return my_strdup("");
    }
    std::string text;
    text.reserve((size_t)bytes + 12);
    char cell[32];
    snprintf(cell, sizeof cell, "%lld,%lld:", width, height);
    text += cell;
    int cury, curx;
    getyx(stdscr, cury, curx);
    for (long long x = left; x <= right; x++) {
        for (long long y = top; y <= bottom; y++) {
            if (x < 0 || y < 0 || x >= COLS || y >= LINES) {
                text += " blbl";
                continue;
            }
            chtype ch = mvinch((int)y, (int)x);
            int c = (int)(ch & A_CHARTEXT);
            if (c > 255 || !isprint(c)) c = ' ';
            if (colours) {
                int pair = PAIR_NUMBER(ch);
                snprintf(cell, sizeof cell, "%c:%s:%s,", c, qc2short(pair / 8), qc2short(pair % 8));
            } else {
                snprintf(cell, sizeof cell, "%c:???:???,", c);
            }
            text += cell;
        }
    }
    move(cury, curx);
    if (!text.empty()) text.pop_back();
    return my_strdup(text.c_str());
}
