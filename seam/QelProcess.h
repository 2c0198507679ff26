// The process around the program: its end and the folder it was started from.
//
// Both sides of the executable use these (GuiModule.h): the executable ends
// the process when the BASIC program ends, the GUI module when the user quits;
// each holds its own copy, so they are inline here.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

// Flushes a stream unless another thread holds it (the interpreter blocked in
// a write to a full pipe): the GUI thread must not wait for the interpreter.
inline void flush_unless_busy(FILE *stream) {
    if (ftrylockfile(stream) != 0) return;
    fflush_unlocked(stream);
    funlockfile(stream);
}

// Nothing of the interpreter may run after the process decided to end, and
// static destructors must not run under a live interpreter thread: the
// standard streams are flushed by name (flushing all streams could wait for
// the interpreter's lock on standard input) and the process ends at once.
[[noreturn]] inline void end_process(int status) {
    flush_unless_busy(stdout);
    flush_unless_busy(stderr);
    _exit(status);
}

// The folder that holds the running executable, without a trailing slash;
// empty when the system cannot tell.
inline std::string executable_folder() {
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    std::string folder(path, size_t(length));
    size_t slash = folder.rfind('/');
    if (slash == std::string::npos) return "";
    folder.erase(slash == 0 ? 1 : slash);
    return folder;
}
