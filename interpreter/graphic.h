/* graphic.h: what the GUI statement handlers (graphic*.cpp) share.
 *
 * Each handler pops its values (last value first), converts them and calls
 * one qi_ bridge function with the application object.  Most statements need
 * an open window: gui_guard() reports "Got no window to draw" and answers
 * false while the program has opened none (winopened counts the windows the
 * program opened and did not close itself). */
#pragma once

#include "qel.h"

/* False, after reporting the error that stops the program, while no window
 * is open. */
bool gui_guard(void);

/* The next value of the stack as a text (valid until the next push), a
 * number, or a number truncated toward zero into an int. */
const char *pop_text(void);
double pop_number(void);
int pop_int(void);

/* A text answered by the bridge as a new text of the interpreter; null
 * gives "". */
char *gui_text(const char *answer);
