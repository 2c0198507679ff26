/* process_and_clock.cpp: the functions and commands that reach the
 * process and the clock: SYSTEM and SYSTEM$ through the shell, DATE$ and
 * TIME$, WAIT and BELL. */
#include "builtins.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <ctime>
#include <string>
#include <curses.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

/* ------------------------------------------------------------------ */
/* Shell commands.                                                     */

void child_spawn_attributes(posix_spawnattr_t *attr) {
    posix_spawnattr_init(attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGTERM, SIGPIPE, SIGCHLD}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(attr, &none);
    posix_spawnattr_setsigdefault(attr, &defaults);
    posix_spawnattr_setflags(attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

/* The shell runs with no signal blocked and the usual dispositions, not
 * with the interpreter's own signal mask. */
static int spawn_shell(const char *command_text, int stdout_fd, pid_t *pid) {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    child_spawn_attributes(&attr);
    posix_spawn_file_actions_init(&actions);
    if (stdout_fd >= 0) posix_spawn_file_actions_adddup2(&actions, stdout_fd, 1);
    char sh[] = "sh", dash_c[] = "-c";
    char *argv[] = {sh, dash_c, const_cast<char *>(command_text), nullptr};
    int rc = posix_spawn(pid, "/bin/sh", &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc;
}

static int wait_for(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

/* SYSTEM$: the command's whole standard output (a zero byte ends it). */
char *do_system(const char *command_text) {
    flush_streams();
    fflush(stdout);
    fflush(stderr);
    int fds[2];
    pid_t pid;
    if (pipe2(fds, O_CLOEXEC) != 0) {
        qerrorf(ERROR, "couldn't execute '%.9000s'", command_text);
        return my_strdup("");
    }
    if (spawn_shell(command_text, fds[1], &pid) != 0) {
        close(fds[0]);
        close(fds[1]);
        qerrorf(ERROR, "couldn't execute '%.9000s'", command_text);
        return my_strdup("");
    }
    close(fds[1]);
    std::string output;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0) output.append(buffer, (size_t)n);
        else if (n == 0 || errno != EINTR) break;
    }
    close(fds[0]);
    wait_for(pid);
    return my_strdup(output.c_str());
}

/* SYSTEM: runs the command with the terminal in its shell mode and answers
 * its exit status (the raw wait status when it did not exit normally). */
double do_system2(const char *command_text) {
    flush_streams();
    fflush(stdout);
    fflush(stderr);
    if (curinized) reset_shell_mode();
    pid_t pid;
    int status = -1;
    if (spawn_shell(command_text, -1, &pid) == 0) status = wait_for(pid);
    if (curinized) {
        reset_prog_mode();
        refresh();
    }
    if (status != -1 && WIFEXITED(status)) return WEXITSTATUS(status);
    return status;
}

/* ------------------------------------------------------------------ */
/* Dates, times and pauses.                                            */

char *date_text(void) {
    static const char *days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%d-%02d-%02d-%04d-%s-%s", t.tm_wday, t.tm_mon + 1, t.tm_mday,
             t.tm_year + 1900, days[t.tm_wday % 7], months[t.tm_mon % 12]);
    return my_strdup(buffer);
}

char *time_text(void) {
    time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%02d-%02d-%02d-%ld", t.tm_hour, t.tm_min, t.tm_sec,
             (long)(now - compilation_start));
    return my_strdup(buffer);
}

/* WAIT, PAUSE, SLEEP: a negative time, and not-a-number, is no wait; a time
 * beyond what the system can sleep (an infinite one included) is the
 * longest sleep it can, which no program outlives. */
void x_mywait(command *, void *) {
    flush_streams();
    double x = pop(SE_NUMBER)->value;
    if (!(x > 0)) x = 0;
    struct timespec delay;
    if (x >= (double)LONG_MAX) {
        delay.tv_sec = (time_t)LONG_MAX;
        delay.tv_nsec = 0;
    } else {
        double whole = std::trunc(x);
        delay.tv_sec = (time_t)whole;
        delay.tv_nsec = (long)((x - whole) * 1000000) * 1000L;
    }
    while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
    }
}

/* BEEP, BELL */
void x_mybell(command *, void *) {
    flush_output();
    errno = 0;
    fputc(7, stdout);
    flush_console();
}
