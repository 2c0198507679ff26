// Process entry: runs the interpreter directly until the application object exists.
#include <cstdio>
#include <string>
#include <unistd.h>
#include <limits.h>
#include "qi.h"

int mmain(int argc, char **argv, void *app);

static std::string app_directory;

const char *qi_GetApplicationDirectory(void *) { return app_directory.c_str(); }

void qi_exit(int code, void *) {
    // _exit does not flush stdio buffers, so output still waiting would be lost.
    fflush(stdout);
    fflush(stderr);
    _exit(code);
}

int main(int argc, char **argv) {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        // readlink writes no terminating zero; the size passed leaves room for it.
        buf[n] = 0;
        app_directory = buf;
        // "/opt/app/prog" becomes "/opt/app", without a trailing slash.
        app_directory.erase(app_directory.rfind('/'));
    }
    return mmain(argc, argv, nullptr);
}
