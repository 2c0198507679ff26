/* gui_functions_stubs.cpp: weak defaults of the GUI function handlers.
 *
 * Each reports the running FUNCTION command as not implemented and answers
 * an empty text or 0; a strong definition in the GUI files replaces it at
 * link time.  The bridge's screen size, which peek("desktopwidth") and
 * peek("desktopheight") ask for, has a weak default here too. */
#include "qel.h"
#include "gui_functions.h"
#include "qi.h"

#define WEAK __attribute__((weak))

static char *missing_text(void) {
    not_implemented(current);
    return my_strdup("");
}

static double missing_number(void) {
    not_implemented(current);
    return 0;
}

WEAK char *getmessages(void *) { return missing_text(); }
WEAK char *clipboardpaste(void *) { return missing_text(); }
WEAK char *gettranslation(const char *) { return missing_text(); }
WEAK char *getloadfilepanel(const char *, void *) { return missing_text(); }
WEAK char *getsavefilepanel(const char *, void *) { return missing_text(); }
WEAK char *getsavefilepanel2(const char *, const char *, void *) { return missing_text(); }
WEAK char *getmousemessages(const char *, void *) { return missing_text(); }
WEAK double ismousein(const char *, void *) { return missing_number(); }
WEAK char *textcontrolget(const char *, void *) { return missing_text(); }
WEAK char *keyboardmessages(const char *, void *) { return missing_text(); }
WEAK double columnboxcount(const char *, void *) { return missing_number(); }
WEAK char *textget(const char *, const char *, void *) { return missing_text(); }
WEAK double windowgetnum(const char *, const char *, void *) { return missing_number(); }
WEAK char *columnboxget(const char *, const char *, int, void *) { return missing_text(); }
WEAK double createimage(double, double, const char *, const char *, void *) { return missing_number(); }
WEAK double newalert(const char *, const char *, const char *, const char *, const char *, void *) {
    return missing_number();
}
WEAK double createsvg(double, double, double, double, const char *, const char *, void *) {
    return missing_number();
}
WEAK int qi_DesktopWidth(void *) { return (int)missing_number(); }
WEAK int qi_DesktopHeight(void *) { return (int)missing_number(); }
