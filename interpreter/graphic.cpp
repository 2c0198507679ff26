/* graphic.cpp: the handlers of the window and container statements and of
 * the event functions, and the window count.
 *
 *   WINDOW OPEN/CLOSE/SET/SHOW/HIDE, VIEW, VIEW REMOVE, VIEW DROPZONE,
 *   BOXVIEW, TAB, TABVIEW, LAYOUT, DRAW SET with a colour;
 *   message$, MOUSE MESSAGE$, ISMOUSEIN, keyboard MESSAGE$, WINDOW GET.
 *
 * WINDOW COUNT is answered by the function dispatcher from winopened. */
#include "graphic.h"

#include "gui_functions.h"
#include "qi.h"

int winopened = 0;

bool gui_guard(void) {
    if (winopened > 0) return true;
    qerror(ERROR, "Got no window to draw");
    return false;
}

const char *pop_text(void) {
    stackentry *e = pop(SE_STRING);
    return e->pointer ? (const char *)e->pointer : "";
}

double pop_number(void) {
    return pop(SE_NUMBER)->value;
}

int pop_int(void) {
    return to_int(pop_number());
}

char *gui_text(const char *answer) {
    return my_strdup(answer ? answer : "");
}

/* WINDOW OPEN x1,y1 TO x2,y2, id$, title$ */
void x_openwin(command *, void *app) {
    const char *title = pop_text();
    const char *id = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_OpenWindow(x1, y1, x2, y2, id, title, app);
    winopened++;
}

/* WINDOW CLOSE id$: counts down only for a window that was found. */
void x_closewin(command *, void *app) {
    const char *id = pop_text();
    if (qi_CloseWindow(id, app) == 1) winopened--;
}

/* LAYOUT layout$, window$ */
void x_setlayout(command *, void *app) {
    if (!gui_guard()) return;
    const char *window = pop_text();
    const char *layout = pop_text();
    qi_SetLayout(layout, window, app);
}

/* WINDOW SET option$, value$, window$ */
void x_winset1(command *, void *app) {
    if (!gui_guard()) return;
    const char *window = pop_text();
    const char *value = pop_text();
    const char *option = pop_text();
    qi_WindowSet1(option, value, window, app);
}

/* WINDOW SET option$, r, g, b, view$ and DRAW SET option$, r, g, b, view$ */
void x_winset2(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    int b = pop_int(), g = pop_int(), r = pop_int();
    const char *option = pop_text();
    qi_WindowSet2(option, r, g, b, view, app);
}

/* WINDOW SET option$, x, y, window$ */
void x_winset3(command *, void *app) {
    if (!gui_guard()) return;
    const char *window = pop_text();
    double y = pop_number(), x = pop_number();
    const char *option = pop_text();
    qi_WindowSet3(option, x, y, window, app);
}

/* WINDOW SHOW window$ */
void x_winshow(command *, void *app) {
    if (!gui_guard()) return;
    qi_WindowShow(pop_text(), app);
}

/* WINDOW HIDE window$ */
void x_winhide(command *, void *app) {
    if (!gui_guard()) return;
    qi_WindowHide(pop_text(), app);
}

/* VIEW x1,y1 TO x2,y2, id$, view$ */
void x_view(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *id = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_View(x1, y1, x2, y2, id, view, app);
}

/* VIEW REMOVE view$ */
void x_winclear(command *, void *app) {
    if (!gui_guard()) return;
    qi_WindowClear(pop_text(), app);
}

/* VIEW DROPZONE view$ */
void x_dropzone(command *, void *app) {
    if (!gui_guard()) return;
    qi_DropZone(pop_text(), app);
}

/* BOXVIEW x1,y1 TO x2,y2, id$, label$, lineType, view$ */
void x_boxview(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    int line_type = pop_int();
    const char *label = pop_text();
    const char *id = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_BoxView(x1, y1, x2, y2, id, label, line_type, view, app);
}

/* TAB x1,y1 TO x2,y2, id$, view$ */
void x_tab(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *id = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_Tab(x1, y1, x2, y2, id, view, app);
}

/* TABVIEW page$, label$, tab$ */
void x_tabview(command *, void *app) {
    if (!gui_guard()) return;
    const char *tab = pop_text();
    const char *label = pop_text();
    const char *page = pop_text();
    qi_TabView(page, label, tab, app);
}

/* message$: the collected event text. */
char *getmessages(void *app) {
    return gui_text(qi_CheckMessages(app));
}

/* MOUSE MESSAGE$ view$ */
char *getmousemessages(const char *view, void *app) {
    return gui_text(qi_GetMouseMessages(view, app));
}

/* ISMOUSEIN(view$) */
double ismousein(const char *view, void *app) {
    return qi_IsMouseIn(view, app);
}

/* keyboard MESSAGE$ view$ */
char *keyboardmessages(const char *view, void *app) {
    return gui_text(qi_KeyboardMessages(view, app));
}

/* WINDOW GET window$, option$ */
double windowgetnum(const char *window, const char *option, void *app) {
    if (!gui_guard()) return 0;
    return qi_WindowGet(window, option, app);
}
