// The GUI module: everything that needs Qt, built as a shared object of its
// own and carried inside the executable.
//
// A program that never opens a window must not pay for Qt: linked into the
// executable, Qt and the libraries below it would be mapped and relocated
// before main on every start, which costs many times what a short text
// program needs. So the executable holds no Qt code. It keeps the module's
// bytes (GuiModuleBytes.cpp), and on the first bridge call that needs the GUI
// it writes them to an anonymous memory file and opens that with dlopen; only
// then are Qt's libraries loaded. The executable stays one file that can be
// copied anywhere, as bound programs are.
//
// The two sides meet in one function, qel_gui_module_open, which the module
// exports. The executable hands it what the module takes from the executable
// (QelGuiHost) and gets back the module's bridge functions and its application
// object (QelGuiModule). From then on the executable's qi_ functions pass
// every call on to the module's (GuiModuleHost.cpp); the process rows of qi.h
// and the polling rows while the module is not loaded are answered by the
// executable itself.
//
// Threads: the module is opened on the main thread, which then runs Qt's
// event loop for the rest of the process (GuiThread.h); the interpreter
// thread that wanted the GUI waits until the module is open.
#pragma once

#include "qi.h"

// What the executable gives the module.
struct QelGuiHost {
    // The program name Qt is given (GuiThread::run) and the application
    // signature.
    const char *programName;
    const char *signature;
    // The caption lookup of this executable's edition (Localization.h): the
    // module's _L answers through it.
    const char *(*localized)(const char *text);
    // Writes out what the program's file streams hold, skipping any that the
    // interpreter is using at the moment: called when the user quits, just
    // before the process ends. It never waits for the interpreter.
    void (*flushFiles)();
};


// What the module gives the executable: its application object, its bridge
// functions (called with that object as `app`) and the main thread's work.
struct QelGuiModule {
    void *app;
#define QI_MODULE_FIELD(result, name, parameters, ...) result(*name) parameters;
    QI_POLLING_FUNCTIONS(QI_MODULE_FIELD)
    QI_GUI_FUNCTIONS(QI_MODULE_FIELD)
#undef QI_MODULE_FIELD
    // Main thread: runs Qt's event loop until it ends; answers the exit
    // status.
    int (*run)(void *app);
};

// The module's one exported function: makes the application object (on the
// main thread, once).
#define QEL_GUI_MODULE_OPEN "qel_gui_module_open"
extern "C" const QelGuiModule *qel_gui_module_open(const QelGuiHost *host);
