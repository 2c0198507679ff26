/* peekpoke.cpp: peek and poke, and ON INTERRUPT.
 *
 * POKE and PEEK read and change interpreter settings by a text key, which
 * is compared in lower case; POKE #n and PEEK(#n) write and read single
 * bytes or texts on open streams, whose table belongs to io.cpp.  DATA,
 * READ and RESTORE are in data.cpp, the operators in operators.cpp. */
#include "qel.h"
#include "function_codes.h"
#include "qi.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <pthread.h>
#include <clocale>
#include <string>
#include <curses.h>
#include <locale.h>

int fontheight = 10;
char *font = nullptr;

/* Program arguments already taken by peek$("argument"). */
static int arguments_taken = 0;

/* The operating system that peek$("os") names; an edition may answer its
 * own name by defining this function. */
__attribute__((weak)) const char *qel_os_name(void) { return "BeOS"; }

static locale_t c_locale(void) {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return loc;
}

/* Keys and letters are compared in lower case as the "C" locale maps them. */
static std::string lower(const char *text) {
    std::string s = text ? text : "";
    for (char &c : s) c = (char)tolower_l((unsigned char)c, c_locale());
    return s;
}

/* ------------------------------------------------------------------ */
/* PEEK, PEEK$                                                         */

double peek(const char *key, void *app) {
    std::string k = lower(key);
    if (k == "screenheight") return LINES;
    if (k == "screenwidth") return COLS;
    if (k == "desktopwidth") return qi_DesktopWidth(app);
    if (k == "desktopheight") return qi_DesktopHeight(app);
    if (k == "argument" || k == "arguments") return qelargc - arguments_taken;
    if (k == "version") return strtod_l(QEL_VERSION, nullptr, c_locale());
    if (k == "error") return errorcode;
    if (k == "read_controls") return read_controls;
    if (k == "isbound") return is_bound ? 1 : 0;
    if (k[0] == '#')
        qerror(ERROR, "don't use quotes when peeking into a file");
    else
        qerror(ERROR, "invalid peek");
    return 0;
}

static const char *level_name(int level) {
    switch (level) {
    case DEBUG: return "debug";
    case NOTE: return "note";
    case WARNING: return "warning";
    case ERROR: return "error";
    case FATAL: return "fatal";
    case INFO: return "info";
    default: return "dump";
    }
}

char *peek2(const char *key, command *cmd) {
    std::string k = lower(key);
    if (k == "infolevel") return my_strdup(level_name(infolevel));
    if (k == "textalign") return my_strdup(text_align);
    if (k == "windoworigin") return my_strdup(winorigin);
    if (k == "error") return my_strdup(errorstring);
    if (k == "library") return my_strdup(cmd && cmd->lib && cmd->lib->s ? cmd->lib->s : "main");
    if (k == "os") return my_strdup(qel_os_name());
    if (k == "directory") return my_strdup(appdirectory);
    if (k == "font") return my_strdup(font);
    if (k == "argument" || k == "arguments") {
        if (arguments_taken >= qelargc) return my_strdup("");
        return my_strdup(qelargv[arguments_taken++]);
    }
    qerror(ERROR, "invalid peek");
    return my_strdup("");
}

char *peek3(const char *key, const char *name) {
    std::string k = lower(key);
    if (k == "env" || k == "environment") return my_strdup(getenv(name ? name : ""));
    qerror(ERROR, "invalid peek");
    return my_strdup("");
}

/* PEEK(#n): one byte, 0 to 255, or -1 at the end of the input. */
double peekfile(int stream) {
    flush_streams();
    if (stream == 0 || stream == 1234) return fgetc(stdin);
    if (badstream(stream, 0)) return 0;
    FILE *handle = stream_handle(stream);
    if (!(stream_modes[stream] & 1) || !handle) {
        qerrorf(ERROR, "stream %d not open for reading", stream);
        return 0;
    }
    return fgetc(handle);
}

/* ------------------------------------------------------------------ */
/* POKE                                                                */

/* POKE key$, text$ ('s') / key$, number ('d') -> POKE;
 * POKE #n, text$ ('S') / #n, number ('D') -> POKEFILE */
command *create_poke(char kind) {
    command *cmd = add_command(kind == 'S' || kind == 'D' ? cPOKEFILE : cPOKE, nullptr);
    cmd->tag = kind;
    return cmd;
}

static void set_infolevel(const char *text) {
    char letter = (char)tolower_l((unsigned char)text[0], c_locale());
    switch (letter) {
    case 'd': infolevel = DEBUG; break;
    case 'n': infolevel = NOTE; break;
    case 'w': infolevel = WARNING; break;
    case 'e': infolevel = ERROR; break;
    case 'f': infolevel = FATAL; break;
    default: qerror(ERROR, "invalid infolevel"); return;
    }
    if (infolevel == DEBUG) {
        qerrorf(DEBUG, "switching infolevel to '%c'", letter);
        /* Each command reports itself from here on, as without fusing. */
        unfuse_commands();
    }
}

void x_poke(command *cmd, void *) {
    bool is_text = cmd->tag == 's';
    std::string text;
    double value = 0;
    stackentry *e = pop(is_text ? SE_STRING : SE_NUMBER);
    if (is_text)
        text = entry_text(e);
    else
        value = e->value;
    stackentry *ke = pop(SE_STRING);
    std::string key = lower((const char *)ke->pointer);

    if (!is_text) {
        if (key == "fontheight") {
            fontheight = to_int(value);
            calc_psscale();
            return;
        }
        if (key == "winwidth" || key == "winheight") {
            int pixels = to_int(value);
            if (key == "winwidth")
                winwidth = pixels;
            else
                winheight = pixels;
            if (pixels < 1)
                qerrorf(ERROR, "%s less than 1 pixel", key.c_str());
            else
                calc_psscale();
            return;
        }
        if (key == "read_controls") {
            read_controls = value != 0 ? 1 : 0;
            return;
        }
    } else {
        if (key == "font") {
            my_free(font);
            font = my_strdup(text.c_str());
            return;
        }
        if (key == "dump") {
            if (text == "symbols") {
                dump_sym();
                return;
            }
            if (text == "sub" || text == "subs" || text == "subroutine" || text == "subroutines") {
                dump_sub(0);
                return;
            }
        }
        if (key == "textalign") {
            std::string alignment = text;
            if (check_alignement(&alignment[0])) {
                text_align[0] = alignment[0];
                text_align[1] = alignment.size() > 1 ? alignment[1] : '\0';
                text_align[2] = '\0';
            }
            return;
        }
        if (key == "windoworigin") {
            moveorigin(text.c_str());
            return;
        }
        if (key == "infolevel") {
            set_infolevel(text.c_str());
            return;
        }
        if (key == "stdout") {
            fputs(text.c_str(), stdout);
            flush_console();
            return;
        }
    }
    if (key[0] == '#')
        qerror(ERROR, "don't use quotes when poking into file");
    else
        qerror(ERROR, "invalid poke");
}

/* The console stream 1234 has no table entry: its bytes go to the
 * terminal directly, through curses while the console is on. */
static void console_bytes(const char *text, size_t length) {
    if (curinized) {
        for (size_t i = 0; i < length; i++) addch((unsigned char)text[i]);
        refresh();
    } else {
        fwrite(text, 1, length, stdout);
        flush_console();
    }
}

/* Writes and flushes; a pipe whose reader went away gives an error (SIGPIPE
 * is ignored for the process, io.cpp). */
static void write_guarded(FILE *handle, const char *bytes, size_t length, int stream) {
    clearerr(handle);
    errno = 0;
    fwrite(bytes, 1, length, handle);
    fflush(handle);
    int failed = ferror(handle), err = errno;
    if (failed) qerrorf(ERROR, "could not write to stream %d: %s", stream, my_strerror(err));
}

void x_pokefile(command *cmd, void *) {
    bool is_text = cmd->tag == 'S';
    std::string text;
    double value = 0;
    stackentry *e = pop(is_text ? SE_STRING : SE_NUMBER);
    if (is_text)
        text = entry_text(e);
    else
        value = e->value;
    int stream = to_int(pop(SE_NUMBER)->value);
    if (badstream(stream, 0)) return;

    FILE *handle = nullptr;
    if (stream != 1234) {
        handle = stream_handle(stream);
        if (!(stream_modes[stream] & 2) || !handle) {
            qerrorf(ERROR, "Stream %d not open for writing", stream);
            return;
        }
    }
    char byte = 0;
    if (!is_text) {
        if (!(value >= 0 && value <= 255)) {
            qerror(ERROR, "stream poke out of byte range (0..255)");
            return;
        }
        byte = (char)to_int(value);
    }
    if (stream == 1234) {
        if (is_text)
            console_bytes(text.c_str(), text.size());
        else
            console_bytes(&byte, 1);
        return;
    }
    if (is_text)
        write_guarded(handle, text.c_str(), text.size(), stream);
    else
        write_guarded(handle, &byte, 1, stream);
}

/* ------------------------------------------------------------------ */
/* ON INTERRUPT BREAK / CONTINUE                                       */

command *create_exception(int flag) {
    command *cmd = add_command(cEXCEPTION, nullptr);
    cmd->args = flag;
    return cmd;
}

void x_exception(command *cmd, void *) { set_interrupt_mode(cmd->args); }
