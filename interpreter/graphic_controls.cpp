/* graphic_controls.cpp: the handlers of the control and menu statements and
 * of TEXTCONTROL GET$.
 *
 *   BUTTON, TEXTCONTROL (SET, CLEAR), CHECKBOX (SET), RADIOBUTTON (SET),
 *   LISTBOX (CLEAR, REMOVE), DROPBOX, ITEM ADD, TEXT, SLIDER (LABEL,
 *   HASHMARKS, COLOUR, SET), COLORCONTROL (SET), OPTION SET/COLOUR/RESIZE,
 *   MENU; the function TEXTCONTROL GET$.
 *
 * Every statement here needs an open window; TEXTCONTROL GET$ works without
 * one (and then finds nothing). */
#include "graphic.h"

#include "gui_functions.h"
#include "qi.h"

/* BUTTON x1,y1 TO x2,y2, id$, label$, view$ */
void x_createbutton(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *label = pop_text();
    const char *id = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_CreateButton(x1, y1, x2, y2, id, label, view, app);
}

/* MENU head$, item$, shortcut$, view$: only the shortcut's first character
 * travels (0 for an empty text). */
void x_createmenu(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *shortcut = pop_text();
    const char *item = pop_text();
    const char *head = pop_text();
    qi_CreateMenu(head, item, shortcut[0], view, app);
}

/* TEXTCONTROL x1,y1 TO x2,y2, id$, label$, text$, view$ */
void x_createtextcontrol(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *text = pop_text();
    const char *label = pop_text();
    const char *id = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_CreateTextControl(x1, y1, x2, y2, id, label, text, view, app);
}

/* CHECKBOX x,y, id$, label$, isActivated, view$ */
void x_createcheckbox(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    int activated = pop_int();
    const char *label = pop_text();
    const char *id = pop_text();
    double y = pop_number(), x = pop_number();
    qi_CreateCheckBox(x, y, id, label, activated, view, app);
}

/* RADIOBUTTON x,y, id$, label$, isActivated, view$ */
void x_createradiobutton(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    int activated = pop_int();
    const char *label = pop_text();
    const char *id = pop_text();
    double y = pop_number(), x = pop_number();
    qi_CreateRadioButton(x, y, id, label, activated, view, app);
}

/* LISTBOX x1,y1 TO x2,y2, id$, scrollbar, view$ */
void x_createlistbox(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    int scrollbar = pop_int();
    const char *id = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_CreateListBox(x1, y1, x2, y2, id, scrollbar, view, app);
}

/* LISTBOX CLEAR id$ */
void x_clearitems(command *, void *app) {
    if (!gui_guard()) return;
    qi_ClearItems(pop_text(), app);
}

/* LISTBOX REMOVE id$, item$ */
void x_removeitem(command *, void *app) {
    if (!gui_guard()) return;
    const char *item = pop_text();
    const char *id = pop_text();
    qi_RemoveItem(id, item, app);
}

/* DROPBOX x1,y1 TO x2,y2, id$, label$, view$ */
void x_createdropbox(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *label = pop_text();
    const char *id = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_CreateDropBox(x1, y1, x2, y2, id, label, view, app);
}

/* ITEM ADD id$, item$, view$ */
void x_createitem(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *item = pop_text();
    const char *id = pop_text();
    qi_CreateItem(id, item, view, app);
}

/* TEXT x,y, id$, text$, view$ */
void x_createtext(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *text = pop_text();
    const char *id = pop_text();
    double y = pop_number(), x = pop_number();
    qi_CreateText(x, y, id, text, view, app);
}

/* SLIDER x1,y1 TO x2,y2, id$, label$, min, max, view$ */
void x_slider1(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    int max = pop_int(), min = pop_int();
    const char *label = pop_text();
    const char *id = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_Slider1(x1, y1, x2, y2, id, label, min, max, view, app);
}

/* SLIDER x1,y1 TO x2,y2, id$, label$, min, max, option$, view$ */
void x_slider2(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *option = pop_text();
    int max = pop_int(), min = pop_int();
    const char *label = pop_text();
    const char *id = pop_text();
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    qi_Slider2(x1, y1, x2, y2, id, label, min, max, option, view, app);
}

/* SLIDER LABEL id$, label1$, label2$ */
void x_slider3(command *, void *app) {
    if (!gui_guard()) return;
    const char *label2 = pop_text();
    const char *label1 = pop_text();
    const char *id = pop_text();
    qi_SetSlider1(id, label1, label2, app);
}

/* SLIDER HASHMARKS id$, option$, count */
void x_slider4(command *, void *app) {
    if (!gui_guard()) return;
    int count = pop_int();
    const char *option = pop_text();
    const char *id = pop_text();
    qi_SetSlider2(id, option, count, app);
}

/* SLIDER COLOUR id$, option$, r, g, b */
void x_slider5(command *, void *app) {
    if (!gui_guard()) return;
    int b = pop_int(), g = pop_int(), r = pop_int();
    const char *option = pop_text();
    const char *id = pop_text();
    qi_SetSlider3(id, option, r, g, b, app);
}

/* SLIDER SET id$, value */
void x_slider6(command *, void *app) {
    if (!gui_guard()) return;
    int value = pop_int();
    const char *id = pop_text();
    qi_SetSlider4(id, value, app);
}

/* OPTION SET id$, option$, value$ */
void x_option1(command *, void *app) {
    if (!gui_guard()) return;
    const char *value = pop_text();
    const char *option = pop_text();
    const char *id = pop_text();
    qi_SetOption1(id, option, value, app);
}

/* OPTION COLOUR id$, option$, r, g, b */
void x_option2(command *, void *app) {
    if (!gui_guard()) return;
    int b = pop_int(), g = pop_int(), r = pop_int();
    const char *option = pop_text();
    const char *id = pop_text();
    qi_SetOption2(id, option, r, g, b, app);
}

/* OPTION RESIZE id$, x1,y1 TO x2,y2 */
void x_option3(command *, void *app) {
    if (!gui_guard()) return;
    double y2 = pop_number(), x2 = pop_number(), y1 = pop_number(), x1 = pop_number();
    const char *id = pop_text();
    qi_SetOption3(id, x1, y1, x2, y2, app);
}

/* COLORCONTROL x,y, id$, view$ */
void x_colorcontrol1(command *, void *app) {
    if (!gui_guard()) return;
    const char *view = pop_text();
    const char *id = pop_text();
    double y = pop_number(), x = pop_number();
    qi_ColorControl1(x, y, id, view, app);
}

/* COLORCONTROL SET id$, r, g, b */
void x_colorcontrol2(command *, void *app) {
    if (!gui_guard()) return;
    int b = pop_int(), g = pop_int(), r = pop_int();
    const char *id = pop_text();
    qi_ColorControl2(id, r, g, b, app);
}

/* TEXTCONTROL SET id$, text$ */
void x_textcontrol2(command *, void *app) {
    if (!gui_guard()) return;
    const char *text = pop_text();
    const char *id = pop_text();
    qi_TextControl2(id, text, app);
}

/* TEXTCONTROL SET id$, mode */
void x_textcontrol3(command *, void *app) {
    if (!gui_guard()) return;
    int mode = pop_int();
    const char *id = pop_text();
    qi_TextControl3(id, mode, app);
}

/* TEXTCONTROL CLEAR id$ */
void x_textcontrol4(command *, void *app) {
    if (!gui_guard()) return;
    qi_TextControl4(pop_text(), app);
}

/* CHECKBOX SET id$, value */
void x_checkboxset(command *, void *app) {
    if (!gui_guard()) return;
    int value = pop_int();
    const char *id = pop_text();
    qi_CheckboxSet(id, value, app);
}

/* RADIOBUTTON SET id$, value */
void x_radioset(command *, void *app) {
    if (!gui_guard()) return;
    int value = pop_int();
    const char *id = pop_text();
    qi_RadioSet(id, value, app);
}

/* TEXTCONTROL GET$ id$: the field's text as it was when asked. */
char *textcontrolget(const char *id, void *app) {
    return gui_text(qi_TextControlGet(id, app));
}
