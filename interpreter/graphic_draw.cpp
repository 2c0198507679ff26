/* graphic_draw.cpp: the handlers of the drawing statements and functions.
 *
 *   DRAW TEXT, DRAW RECT, DRAW FLUSH, DRAW DOT, DRAW LINE, DRAW CIRCLE,
 *   DRAW ELLIPSE, DRAW CURVE, DRAW SET font$, view$, DRAW SET isStroke,
 *   pattern$, BUTTON IMAGE, CHECKBOX IMAGE; the functions DRAW IMAGE and SVG.
 *
 * Each pops its values (last value first) and calls one bridge function with
 * them in source order; all need an open window.  The colour form of DRAW SET
 * shares WINDOW SET's command (graphic.cpp). */
#include "graphic.h"

#include "gui_functions.h"
#include "qi.h"

/* DRAW TEXT x,y, text$, view$ */
void x_drawtext(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *text = pop_text();
    double y = pop_number(), x = pop_number();
    qi_DrawText(x, y, text, view, app);
}

/* DRAW RECT x1,y1 TO x2,y2, view$ */
void x_drawrect(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_DrawRect(x1, y1, x2, y2, view, app);
}

/* DRAW FLUSH view$ */
void x_drawclear(command *, void *app) {
    if (!gui_guard()) return;
    qi_DrawClear(pop_text(), app);
}

/* DRAW DOT x,y, view$ */
void x_drawdot(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    double y = pop_number(), x = pop_number();
    qi_DrawDot(x, y, view, app);
}

/* DRAW LINE x1,y1 TO x2,y2, view$ */
void x_drawline(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_DrawLine(x1, y1, x2, y2, view, app);
}

/* DRAW CIRCLE x,y, r, view$ */
void x_drawcircle(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    double r = pop_number(), y = pop_number(), x = pop_number();
    qi_DrawCircle(x, y, r, view, app);
}

/* DRAW ELLIPSE x,y, rx, ry, view$ */
void x_drawellipse(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    double ry = pop_number(), rx = pop_number(), y = pop_number(), x = pop_number();
    qi_DrawEllipse(x, y, rx, ry, view, app);
}

/* DRAW CURVE x1,y1, x2,y2, x3,y3, x4,y4, view$ */
void x_drawcurve(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    double y4 = pop_number(), x4 = pop_number(), y3 = pop_number(), x3 = pop_number();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_DrawCurve(x1, y1, x2, y2, x3, y3, x4, y4, view, app);
}

/* DRAW SET font$, view$ */
void x_drawset1(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *font = pop_text();
    qi_DrawSet1(font, view, app);
}

/* DRAW SET isStroke, pattern$ */
void x_drawset2(command *, void *app) {
    if (!gui_guard()) return;
    const char *pattern = pop_text();
    int is_stroke = pop_int();
    qi_DrawSet2(is_stroke, pattern, app);
}

/* BUTTON IMAGE x,y, id$, pressed$, normal$, disabled$, view$ */
void x_buttonimage(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *disabled = pop_text();
    const char *normal = pop_text();
    const char *pressed = pop_text();
    const char *id = pop_text();
    double y = pop_number(), x = pop_number();
    qi_ButtonImage(x, y, id, pressed, normal, disabled, view, app);
}

/* CHECKBOX IMAGE x,y, id$, on$, off$, disabledOn$, disabledOff$, isActivated, view$ */
void x_checkboximage(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    int is_activated = pop_int();
    const char *disabled_off = pop_text();
    const char *disabled_on = pop_text();
    const char *off = pop_text();
    const char *on = pop_text();
    const char *id = pop_text();
    double y = pop_number(), x = pop_number();
    qi_CheckboxImage(x, y, id, on, off, disabled_on, disabled_off, is_activated, view, app);
}

/* DRAW IMAGE x, y, file$, view$: the load status. */
double createimage(double x, double y, const char *file, const char *view, void *app) {
    if (!gui_guard()) return 0;
    return qi_CreateImage(x, y, file, view, app);
}

/* SVG x1,y1 TO x2,y2, file$, view$ */
double createsvg(double x1, double y1, double x2, double y2, const char *file, const char *view,
                 void *app) {
    if (!gui_guard()) return 0;
    return qi_CreateSVG(x1, y1, x2, y2, file, view, app);
}
