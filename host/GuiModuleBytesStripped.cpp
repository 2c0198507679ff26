// The GUI module's bytes for the installed executables: the same object as
// GuiModuleBytes.cpp, from a source of its own so that it waits only for the
// stripped module's file (QEL_GUI_MODULE_FILE names it).
#include "GuiModuleBytes.cpp"
