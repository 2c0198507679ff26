/* graphic.h: what the GUI statement handlers share.
 *
 * The handlers are made from seam/gui_calls.list: each pops its values (last
 * value first), converts them and calls one qi_ bridge function with the
 * application object.  Most statements need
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

/* A number that names a row of a box: truncated toward zero; one that is
 * not a number (NaN) names no row and gives -1, which no row has (to_int
 * would make it row 0). */
int to_row(double d);
int pop_row(void);

/* A text answered by the bridge as a new text of the interpreter; null
 * gives "". */
char *gui_text(const char *answer);

/* The GUI functions (FUNCTION commands whose code the list names): computes
 * the one with `code` from its arguments in source order (texts[i] for a
 * text, numbers[i] for a number) into *text (a new text) or *number.  False
 * for a code that is no GUI function. */
bool gui_function(int code, const char *const *texts, const double *numbers, void *app,
                  char **text, double *number);

/* TRANSLATE$(text$): the text in the user's language (Zeta), as a new text. */
char *gettranslation(const char *text);
