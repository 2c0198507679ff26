// The bridge functions of the program entry and end: the executable answers
// them itself, without the GUI (qi.h).
#include "QelProcess.h"

#include <string>

#include "qi.h"

const char *qi_GetApplicationDirectory(void *) {
    static const std::string folder = executable_folder();
    return folder.c_str();
}

// The end of the BASIC program: the code is the exit status.
void qi_exit(int code, void *) {
    end_process(code);
}
