// The executable's side of the GUI module (GuiModule.h): opening it on first
// need, and the main thread's part.
#pragma once

#include "GuiModule.h"

namespace GuiModule {

// Main thread: sleeps until the GUI is first wanted, opens the module and runs
// Qt's event loop in it until the loop ends, then ends the process. A process
// whose GUI is never wanted sleeps here until another thread ends it.
[[noreturn]] void serve(const char *programName, const char *signature);

// The module, opened on the first call (on the interpreter thread: it waits
// while the main thread opens it). A module that cannot be opened is a fatal
// error of the program.
const QelGuiModule &open();

// The module once it is open, else null.
const QelGuiModule *opened();

}  // namespace GuiModule
