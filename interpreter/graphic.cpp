/* graphic.cpp: what the handlers of the GUI statements share, and the
 * statements that are no call of the GUI.
 *
 * The handlers themselves are made from seam/gui_calls.list
 * (gui_handlers.cpp in the build).  Here: the window count and its check,
 * the pops, LOCALIZE and TRANSLATE$, which only the executable answers.
 * WINDOW COUNT is answered by the function dispatcher from winopened. */
#include "graphic.h"

#include <cmath>

#include "qi.h"

int winopened = 0;

bool gui_guard(void) {
    if (winopened > 0) return true;
    qerror(ERROR, "Got no window to draw");
    return false;
}

const char *pop_text(void) {
    stackentry *e = pop(SE_STRING);
    return entry_text(e);
}

double pop_number(void) {
    return pop(SE_NUMBER)->value;
}

int pop_int(void) {
    return to_int(pop_number());
}

int to_row(double d) {
    return std::isnan(d) ? -1 : to_int(d);
}

int pop_row(void) {
    return to_row(pop_number());
}

char *gui_text(const char *answer) {
    return my_strdup(answer ? answer : "");
}

/* LOCALIZE: the captions from now on in the user's language (Zeta). */
void x_localize(command *, void *) {
    qi_SetLocalize();
}

/* Where TRANSLATE$ lets the bridge write its result (terminator included). */
static char translationbuffer[QI_TRANSLATION_BUFFER_SIZE];

/* TRANSLATE$(text$) */
char *gettranslation(const char *text) {
    translationbuffer[0] = '\0';
    qi_Translate(text ? text : "", translationbuffer);
    return my_strdup(translationbuffer);
}
