/* signals.cpp: the interrupt signals and ON INTERRUPT.
 *
 * The five signals stay blocked in every thread; one thread takes them with
 * sigwait and acts on them outside any handler context.  `signal_mode`
 * records what ON INTERRUPT asked for each of them. */
#include "qel.h"
#include "qi.h"

#include <csignal>
#include <pthread.h>
#include <unistd.h>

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

void start_signal_thread(void) {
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
