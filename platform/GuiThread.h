// The GUI thread: where Qt runs and where every window and view is touched.
//
// The process's main thread becomes the GUI thread, but Qt starts there only
// when something first needs it: a program that never opens a window never
// pays for Qt. Until then the main thread sleeps in run(); the first post() or
// call() from another thread wakes it, and it makes the QApplication and runs
// its event loop for the rest of the process. (The executable keeps the main
// thread asleep before that too, until a call needs the GUI module that holds
// this layer: seam/GuiModule.h.)
//
// Work reaches the GUI thread as units: closures that run there one at a time,
// in the order they were handed over, each as a whole. post() queues a unit
// and returns at once (for work that answers nothing); call() queues one and
// waits until it has run (for work that answers something). The GUI thread
// never waits for anyone, so a unit must not block: dialogs are opened in one
// unit and read in another.
//
// Windows, views and everything they hold are used only inside units and in
// Qt's own event handling on the GUI thread, which is why the layer needs no
// window locks.
#pragma once

#include <functional>

namespace GuiThread {

using Unit = std::function<void()>;

// Main thread: waits until the GUI is wanted, then starts Qt and runs its
// event loop. Qt is given only the program's name: the other command-line
// words belong to the BASIC program, and Qt would act on some of them
// ("-platform", "-reverse", "-style") and take them out of its vector.
// Answers the loop's exit code when the loop ends; a process whose GUI is
// never wanted stays here until another thread ends the process.
int run(const char *programName);

// Registers work to run on the GUI thread right after Qt has started, before
// any unit (the quit shortcut filter, the test agent). Call before run().
void addStartHook(Unit hook);

// For programs that made their own QApplication (unit tests): makes the
// calling thread the GUI thread without waiting, running the start hooks.
void adopt();

// True once Qt runs (after run() started it, or adopt()).
bool started();
// True on the GUI thread.
bool onGuiThread();
// Starts Qt if it is not running yet and waits until it is. Not on the main
// thread before run().
void ensureStarted();

// Queues a unit (starting Qt first if needed) and returns at once.
void post(Unit unit);
// Any thread: true when every unit queued so far has run to its end (also
// before Qt started). A thread that reads what its own units made, without
// a unit of its own, reads it only then.
bool idle();
// Queues a unit and waits until it has run. On the GUI thread itself the
// queued units run first and then this one, at once.
void call(Unit unit);

}  // namespace GuiThread
