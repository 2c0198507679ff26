/* diagnostics.cpp: the interpreter's messages: the one reporting routine
 * with its levels, counts and position rule (qerror and its kin), and the
 * DEBUG trace line of every command created, executed or skipped.
 *
 * A message of level ERROR or worse ends the program; a FATAL one ends the
 * run at once. */
#include "qel.h"

#include <cstdarg>
#include <string>
#include <curses.h>

// Writes messages to stderr and lets their level decide whether the run ends. qerrorf formats and
// calls qerror, which picks a line from the program state and calls qerror_with_line, where
// printing, counting and ending take place. Lower levels are more severe: a message appears when
// its level is at most infolevel, yet an ERROR ends the program even when it is not printed.
// std_diag sends its trace line down the same path. The level indexes this table, so its order
// must follow the level numbers.
static const char *level_prefix[] = {"---Fatal", "---Error", "---Info", "---Dump",
                                     "---Warning", "---Note", "---Debug"};

/* ------------------------------------------------------------------ */
/* The message routine.                                                */

static int position_first = 1;
// Line number of the last position shown; while it stays the same, further messages leave the
// position out.
static int position_line = 0;

void qerror(int level, const char *text) {
    int line = -1;
    // In any other state the line stays -1, and the message carries no position.
    if (program_state == STATE_COMPILING)
        line = yylineno;
    else if (program_state == STATE_RUNNING && current && current->line > 0)
        line = current->line;
    qerror_with_line(level, text, line);
}

void qerrorf(int level, const char *fmt, ...) {
    char *buffer = msgbuf;
    char local[MSGBUF_SIZE];
    // The local buffer serves while msgbuf is not set; either way longer text is cut to
    // MSGBUF_SIZE - 1 characters.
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
    // Clamping keeps the index into level_prefix in range.
    if (level < FATAL) level = FATAL;
    if (level > DEBUG) level = DEBUG;
    int printed = level <= infolevel;
    if (printed) {
        /* What the program wrote so far comes before the message. */
        flush_output();
        // Curses' terminal modes are suspended for the plain stderr output and restored at the end
        // of this function.
        if (curinized) reset_shell_mode();
        fputs(level_prefix[level], stderr);
        switch (level) {
        case ERROR: error_count++; break;
        case WARNING: warning_count++; break;
        case NOTE: note_count++; break;
        case DEBUG: debug_count++; break;
        default: break;
        }
        // The argument only decides whether a position may appear; the number shown is taken again
        // from the program state.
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
        // dump_sub reports through qerror at DUMP level, which ranks below ERROR in severity, so
        // the nested calls do not come back here.
        if (program_state == STATE_RUNNING && level <= ERROR) dump_sub(1);
    }
    // Keeps the most severe level seen, counting messages that were not printed.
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
        out += entry_text(e);
        out += "'";
        break;
    case SE_NUMBER:
        snprintf(number, sizeof number, "%g", e->value);
        out += number;
        break;
    case SE_STRINGARRAYREF:
    case SE_NUMBERARRAYREF:
        // x_require pushes a reference without a name for a missing array argument.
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
    // Leaves before any text is built, as this runs for each command traced.
    if (infolevel < DEBUG) return;
    std::string text(action);
    char part[64];
    // Guards the index into explanation.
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
    // stackhead is the cell above the top entry, so the top is its prev; an empty stack adds
    // nothing.
    if (stackhead && stackroot && stackhead->prev && stackhead->prev != stackroot) {
        text += "t[";
        int shown = 0;
        stackentry *e = stackhead->prev;
        for (; e && e != stackroot && shown < 5; e = e->prev, shown++) {
            if (shown) text += ",";
            describe_entry(e, text);
        }
        int more = 0;
        // Goes on where the first loop stopped: with seven entries, five are described and ";+2"
        // follows.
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
