/* function_stubs.cpp: weak defaults of what the built-in functions and
 * peek/poke use from the console, stream and printer files.
 *
 * Each function reports the running command as not implemented; the data
 * answer what an interpreter with no stream open and the printer's start
 * values would hold.  The strong definitions in io.cpp and printer.cpp
 * replace all of them at link time. */
#include "qel.h"

#define WEAK __attribute__((weak))

WEAK FILE *streams[128];
WEAK int stream_modes[128];
WEAK FILE *lineprinter = nullptr;
WEAK int lprstream = -1;
WEAK int read_controls = 0;
WEAK int winwidth = 100, winheight = 100;
WEAK char text_align[3] = "lb";
WEAK char winorigin[3] = "lt";

WEAK int badstream(int, int) {
    not_implemented(current);
    return 1;
}

WEAK char *inkey(double) {
    not_implemented(current);
    return my_strdup("");
}

WEAK double mytell(int) {
    not_implemented(current);
    return 0;
}

WEAK char *getchars(int, int, int, int) {
    not_implemented(current);
    return my_strdup("");
}

WEAK void calc_psscale(void) { not_implemented(current); }

WEAK int check_alignement(char *) {
    not_implemented(current);
    return 0;
}

WEAK void moveorigin(const char *) { not_implemented(current); }

WEAK char *getbit(int, int, int, int) {
    not_implemented(current);
    return my_strdup("");
}
