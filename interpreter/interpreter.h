/* interpreter.h: the interpreter as the executable sees it.
 *
 * The process entry (host/QelMain.cpp) starts the interpreter's main routine
 * on a thread of its own, the executable's side of the GUI reports through
 * the interpreter when the GUI cannot start and has it write out its file
 * streams when the user quits, and an edition (zeta/) answers the name of
 * the system in its own way.  That is all that lives outside the
 * interpreter calls; everything else in it is the interpreter's own (qel.h),
 * owned by the interpreter thread. */
#pragma once

/* Message levels (lower is more severe); numbers are stored and compared. */
enum {
    FATAL = 0,
    ERROR = 1,
    INFO = 2,
    DUMP = 3,
    WARNING = 4,
    NOTE = 5,
    DEBUG = 6
};

/* The interpreter's main routine, on the interpreter thread: takes the
 * options, compiles the program and runs it.  `app` is handed back to every
 * bridge call.  The run ends the process (qi_exit). */
int mmain(int argc, char **argv, void *app);

/* printf-style convenience: formats into msgbuf (cut to its size) and reports
 * through the one reporting routine (qel.h); FATAL ends the process. */
void qerrorf(int level, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

/* What peek$("os") answers: "BeOS"; an edition may define its own. */
const char *qel_os_name(void);

/* Writes out the program's file streams, from the GUI thread when the user
 * quits: streams the interpreter is using or closing at the moment are
 * skipped, so that it never waits. */
void flush_streams_unless_busy(void);
