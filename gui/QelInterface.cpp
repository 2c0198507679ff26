#include "QelInterface.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "List.h"
#include "QelView.h"
#include "QelWindow.h"
#include "Thread.h"

int32 interpreter(void *startList);  // QelInterpreter.cpp
void add_gui_agent_actions();         // GuiAgentActions.cpp
void add_drawing_agent_actions();     // DrawingAgentActions.cpp

namespace {

// Flushes a stream unless another thread holds it (the interpreter blocked in
// a write to a full pipe): the GUI thread must not wait for the interpreter.
void flushUnlessBusy(FILE *stream) {
    if (ftrylockfile(stream) != 0) return;
    fflush_unlocked(stream);
    funlockfile(stream);
}

// Nothing of the interpreter may run after the process decided to end, and
// static destructors must not run under a live interpreter thread: the
// standard streams are flushed by name (flushing all streams could wait for
// the interpreter's lock on standard input) and the process ends at once.
[[noreturn]] void endProcess(int status) {
    flushUnlessBusy(stdout);
    flushUnlessBusy(stderr);
    _exit(status);
}

// The folder that holds the running executable, without a trailing slash;
// empty when the system cannot tell.
std::string executableFolder() {
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    std::string folder(path, size_t(length));
    size_t slash = folder.rfind('/');
    if (slash == std::string::npos) return "";
    folder.erase(slash == 0 ? 1 : slash);
    return folder;
}

}  // namespace

bool has_word(const char *text, const char *word) {
    return text && word && strcasestr(text, word) != nullptr;
}

QelInterface::QelInterface(int argc, char **argv, const char *signature) : BApplication(signature) {
    setUp();
    startInterpreter(argc, argv);
}

QelInterface::QelInterface(const char *signature) : BApplication(signature) {
    setUp();
}

QelInterface::~QelInterface() {
    delete viewList;
}

void QelInterface::setUp() {
    applicationDirectory = executableFolder();
    translatorRoster = nullptr;
    exitStatus = 0;
    drawStroke = false;
    drawPattern.fill(0);
    viewList = new QelList;
    add_gui_agent_actions();
    add_drawing_agent_actions();
    setUpControls();
}

void QelInterface::startInterpreter(int argc, char **argv) {
    // The start list lives as long as the process.
    BList *start = new BList;
    start->AddItem(reinterpret_cast<void *>(intptr_t(argc)));
    start->AddItem(argv);
    start->AddItem(this);
    interpreterThread = spawn_thread(interpreter, "QelInterpreter", start);
    if (interpreterThread < 0) {
        printf("Can not start thread. Out of memory or maximum thread amount reached.\n");
        printf("Exiting now \n\n");
        endProcess(1);
    }
}

void QelInterface::KillThread(int32 code) {
    exitStatus = code;
    endProcess(code);
}

bool QelInterface::QuitRequested() {
    // The user or the desktop quits while the BASIC program runs (its own end
    // never gets here: KillThread ends the process). There is no way to stop
    // a thread from outside, so the process ends now, with the status kept
    // so far.
    endProcess(exitStatus);
}
