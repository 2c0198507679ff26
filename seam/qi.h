// The qi_ bridge: the only way from the interpreter into the application.
//
// Every function takes plain values (double for coordinates and sizes, int
// for flags, counts, rows and colour components, char for a menu shortcut,
// const char * for texts valid during the call only) and, last, the
// application object as an opaque pointer, except qi_Translate and
// qi_SetLocalize. A text result points into storage of the application side
// that the next call of the same operation overwrites: the caller copies it at
// once, and treats a null result as "".
//
// Each call runs on the GUI thread as one unit; calls that answer something
// wait for the unit, calls that answer nothing are queued in order and return
// at once. A call that needs no window does not start the GUI.
//
// The tables below declare all of them once: QI(result, name, parameters,
// arguments), the arguments being the parameters' names. The process rows are
// written here; the polling and GUI rows are made from gui_calls.list, which
// also makes the interpreter's handlers that call them and the GUI module's
// definitions (what each runs is a QelInterface method). The tables sort the
// rows by what a call needs:
//
//   QI_PROCESS_FUNCTIONS  never the GUI: the application directory, the exit,
//                         the translation and the localisation switch.
//   QI_POLLING_FUNCTIONS  the GUI only once a window was opened: until then
//                         no window can exist, and the row's last column,
//                         QI(..., answer), is the call's answer.
//   QI_GUI_FUNCTIONS      the GUI.
//
// The GUI is a module of its own (GuiModule.h) that the executable loads on
// the first call that needs it; the process and polling rows let a program
// that never opens a window run without it.
#pragma once

// Size of the interpreter's buffer that qi_Translate writes into, terminator
// included.
#define QI_TRANSLATION_BUFFER_SIZE 8192

#define QI_PROCESS_FUNCTIONS(QI)                                                                       \
    QI(const char *, qi_GetApplicationDirectory, (void *app), (app))                                   \
    QI(void, qi_Translate, (const char *source, char *destination), (source, destination))             \
    QI(void, qi_SetLocalize, (), ())                                                                   \
    QI(void, qi_exit, (int code, void *app), (code, app))

// The polling and GUI rows are made from gui_calls.list (gen_gui_calls.py).
#include "qi_rows.h"

#define QI_DECLARE(result, name, parameters, ...) result name parameters;
QI_PROCESS_FUNCTIONS(QI_DECLARE)
QI_POLLING_FUNCTIONS(QI_DECLARE)
QI_GUI_FUNCTIONS(QI_DECLARE)
#undef QI_DECLARE
