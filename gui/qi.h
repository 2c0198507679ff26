// The bridge between the interpreter and the GUI: plain functions, no class
// types in their signatures, the application object last.
#pragma once

extern "C++" {
const char *qi_GetApplicationDirectory(void *app);
void qi_exit(int code, void *app);
}
