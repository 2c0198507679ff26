/* graphic_dialogs.cpp: the handlers of the statements and functions that talk
 * to the user or the desktop outside the program's windows, and of
 * localisation.
 *
 *   ALERT text$, button$, type; ALERT text$, b1$, b2$, b3$, type$ (function);
 *   FILEPANEL LOAD$, FILEPANEL SAVE$ (one or two texts);
 *   CLIPBOARD COPY, CLIPBOARD PASTE$; LOCALIZE; TRANSLATE$.
 *
 * None of them needs an open window.  ALERT and the file panels block the
 * interpreter until the user answers; the windows go on collecting events
 * meanwhile. */
#include "graphic.h"

#include "gui_functions.h"
#include "qi.h"

/* Where TRANSLATE$ lets the bridge write its result (terminator included). */
static char translationbuffer[QI_TRANSLATION_BUFFER_SIZE];

/* ALERT text$, button$, type: one button; the answer is dropped. */
void x_createalert(command *, void *app) {
    int type = pop_int();
    const char *button = pop_text();
    const char *text = pop_text();
    qi_CreateAlert(text, button, "", "", type, app);
}

/* LOCALIZE */
void x_localize(command *, void *) {
    qi_SetLocalize();
}

/* CLIPBOARD COPY text$ */
void x_clipboardcopy(command *, void *app) {
    qi_ClipboardCopy(pop_text(), app);
}

/* CLIPBOARD PASTE$ */
char *clipboardpaste(void *app) {
    return gui_text(qi_ClipboardPaste(app));
}

/* TRANSLATE$(text$) */
char *gettranslation(const char *text) {
    translationbuffer[0] = '\0';
    qi_Translate(text ? text : "", translationbuffer);
    return my_strdup(translationbuffer);
}

/* FILEPANEL LOAD$ directory$ */
char *getloadfilepanel(const char *directory, void *app) {
    return gui_text(qi_LoadFilePanel(directory, app));
}

/* FILEPANEL SAVE$ directory$ */
char *getsavefilepanel(const char *directory, void *app) {
    return gui_text(qi_SaveFilePanel(directory, app));
}

/* FILEPANEL SAVE$ directory$, name$ */
char *getsavefilepanel2(const char *directory, const char *name, void *app) {
    return gui_text(qi_SaveFilePanel2(directory, name, app));
}

/* ALERT text$, button1$, button2$, button3$, type$: 1, 2 or 3. */
double newalert(const char *text, const char *button1, const char *button2, const char *button3,
                const char *type, void *app) {
    return qi_NewAlert(text, button1, button2, button3, type, app);
}
