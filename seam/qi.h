// The qi_ bridge: the only way from the interpreter into the application.
//
// Every function takes plain values (double for coordinates and sizes, int
// for flags, counts, rows and colour components, char for a menu shortcut,
// const char * for texts valid during the call only) and, last, the
// application object as an opaque pointer, except qi_Translate and
// qi_SetLocalize. A text result points into storage of the application side
// that the next call of the same operation overwrites: the caller copies it at
// once, and treats a null result as "".
//
// Each call runs on the GUI thread as one unit; calls that answer something
// wait for the unit, calls that answer nothing are queued in order and return
// at once. A call that needs no window does not start the GUI.
//
// The tables below declare all of them once: QI(result, name, parameters,
// arguments), the arguments being the parameters' names. They are also the
// list of what the bridge offers; each row's definition lives with the part of
// the application it drives. The tables sort the rows by what a call needs:
//
//   QI_PROCESS_FUNCTIONS  never the GUI: the application directory, the exit,
//                         the translation and the localisation switch.
//   QI_POLLING_FUNCTIONS  the GUI only once a window was opened: until then
//                         no window can exist, and the row's last column,
//                         QI(..., answer), is the call's answer.
//   QI_GUI_FUNCTIONS      the GUI.
//
// The GUI is a module of its own (GuiModule.h) that the executable loads on
// the first call that needs it; the process and polling rows let a program
// that never opens a window run without it.
#pragma once

// Size of the interpreter's buffer that qi_Translate writes into, terminator
// included.
#define QI_TRANSLATION_BUFFER_SIZE 8192

#define QI_PROCESS_FUNCTIONS(QI)                                                                       \
    QI(const char *, qi_GetApplicationDirectory, (void *app), (app))                                   \
    QI(void, qi_Translate, (const char *source, char *destination), (source, destination))             \
    QI(void, qi_SetLocalize, (), ())                                                                   \
    QI(void, qi_exit, (int code, void *app), (code, app))

#define QI_POLLING_FUNCTIONS(QI)                                                                       \
    QI(int, qi_CloseWindow, (const char *id, void *app), (id, app), 0)                                 \
    QI(const char *, qi_TextControlGet, (const char *id, void *app), (id, app), nullptr)               \
    QI(int, qi_WindowGet, (const char *window, const char *option, void *app), (window, option,        \
        app), -1)                                                                                      \
    QI(int, qi_IsMouseIn, (const char *view, void *app), (view, app), -1)                              \
    QI(const char *, qi_KeyboardMessages, (const char *view, void *app), (view, app), "")              \
    QI(const char *, qi_GetMouseMessages, (const char *view, void *app), (view, app), "")              \
    QI(const char *, qi_CheckMessages, (void *app), (app), "")

#define QI_GUI_FUNCTIONS(QI)                                                                           \
    QI(void, qi_OpenWindow, (double x1, double y1, double x2, double y2, const char *id,               \
        const char *title, void *app), (x1, y1, x2, y2, id, title, app))                               \
    QI(void, qi_CreateButton, (double x1, double y1, double x2, double y2, const char *id,             \
        const char *label, const char *view, void *app), (x1, y1, x2, y2, id, label, view, app))       \
    QI(int, qi_CreateImage, (double x, double y, const char *file, const char *view, void *app),       \
        (x, y, file, view, app))                                                                       \
    QI(int, qi_CreateSVG, (double x1, double y1, double x2, double y2, const char *file,               \
        const char *view, void *app), (x1, y1, x2, y2, file, view, app))                               \
    QI(void, qi_CreateMenu, (const char *head, const char *item, char shortcut, const char *view,      \
        void *app), (head, item, shortcut, view, app))                                                 \
    QI(void, qi_CreateTextControl, (double x1, double y1, double x2, double y2, const char *id,        \
        const char *label, const char *text, const char *view, void *app), (x1, y1, x2, y2, id,        \
        label, text, view, app))                                                                       \
    QI(void, qi_CreateCheckBox, (double x, double y, const char *id, const char *label,                \
        int isActivated, const char *view, void *app), (x, y, id, label, isActivated, view, app))      \
    QI(void, qi_CreateRadioButton, (double x, double y, const char *id, const char *label,             \
        int isActivated, const char *view, void *app), (x, y, id, label, isActivated, view, app))      \
    QI(void, qi_CreateListBox, (double x1, double y1, double x2, double y2, const char *id,            \
        int scrollbar, const char *view, void *app), (x1, y1, x2, y2, id, scrollbar, view, app))       \
    QI(void, qi_CreateDropBox, (double x1, double y1, double x2, double y2, const char *id,            \
        const char *label, const char *view, void *app), (x1, y1, x2, y2, id, label, view, app))       \
    QI(void, qi_CreateItem, (const char *id, const char *item, const char *view, void *app), (id,      \
        item, view, app))                                                                              \
    QI(void, qi_RemoveItem, (const char *id, const char *item, void *app), (id, item, app))            \
    QI(void, qi_ClearItems, (const char *id, void *app), (id, app))                                    \
    QI(void, qi_DrawText, (double x, double y, const char *text, const char *view, void *app), (x,     \
        y, text, view, app))                                                                           \
    QI(void, qi_DrawRect, (double x1, double y1, double x2, double y2, const char *view,               \
        void *app), (x1, y1, x2, y2, view, app))                                                       \
    QI(void, qi_DrawClear, (const char *view, void *app), (view, app))                                 \
    QI(int, qi_CreateAlert, (const char *text, const char *button, const char *unused1,                \
        const char *unused2, int type, void *app), (text, button, unused1, unused2, type, app))        \
    QI(void, qi_CreateText, (double x, double y, const char *id, const char *text,                     \
        const char *view, void *app), (x, y, id, text, view, app))                                     \
    QI(const char *, qi_LoadFilePanel, (const char *directory, void *app), (directory, app))           \
    QI(const char *, qi_SaveFilePanel, (const char *directory, void *app), (directory, app))           \
    QI(const char *, qi_SaveFilePanel2, (const char *directory, const char *name, void *app),          \
        (directory, name, app))                                                                        \
    QI(void, qi_SetLayout, (const char *layout, const char *window, void *app), (layout, window,       \
        app))                                                                                          \
    QI(void, qi_WindowSet1, (const char *option, const char *value, const char *window, void *app),    \
        (option, value, window, app))                                                                  \
    QI(void, qi_WindowSet2, (const char *option, int r, int g, int b, const char *view, void *app),    \
        (option, r, g, b, view, app))                                                                  \
    QI(void, qi_WindowSet3, (const char *option, double x, double y, const char *window,               \
        void *app), (option, x, y, window, app))                                                       \
    QI(void, qi_WindowShow, (const char *window, void *app), (window, app))                            \
    QI(void, qi_WindowHide, (const char *window, void *app), (window, app))                            \
    QI(void, qi_WindowClear, (const char *view, void *app), (view, app))                               \
    QI(void, qi_TextEdit, (double x1, double y1, double x2, double y2, const char *id,                 \
        int scrollbar, const char *view, void *app), (x1, y1, x2, y2, id, scrollbar, view, app))       \
    QI(void, qi_TextAdd, (const char *id, const char *text, const char *view, void *app), (id,         \
        text, view, app))                                                                              \
    QI(void, qi_TextSet, (const char *id, const char *option, const char *view, void *app), (id,       \
        option, view, app))                                                                            \
    QI(void, qi_TextClear, (const char *id, const char *view, void *app), (id, view, app))             \
    QI(const char *, qi_TextGet, (const char *id, const char *view, void *app), (id, view, app))       \
    QI(void, qi_DrawSet1, (const char *font, const char *view, void *app), (font, view, app))          \
    QI(void, qi_DrawSet2, (int isStroke, const char *pattern, void *app), (isStroke, pattern, app))    \
    QI(void, qi_View, (double x1, double y1, double x2, double y2, const char *id,                     \
        const char *view, void *app), (x1, y1, x2, y2, id, view, app))                                 \
    QI(void, qi_BoxView, (double x1, double y1, double x2, double y2, const char *id,                  \
        const char *label, int lineType, const char *view, void *app), (x1, y1, x2, y2, id, label,     \
        lineType, view, app))                                                                          \
    QI(void, qi_Tab, (double x1, double y1, double x2, double y2, const char *id, const char *view,    \
        void *app), (x1, y1, x2, y2, id, view, app))                                                   \
    QI(void, qi_TabView, (const char *page, const char *label, const char *tab, void *app), (page,     \
        label, tab, app))                                                                              \
    QI(void, qi_DrawDot, (double x, double y, const char *view, void *app), (x, y, view, app))         \
    QI(void, qi_DrawLine, (double x1, double y1, double x2, double y2, const char *view,               \
        void *app), (x1, y1, x2, y2, view, app))                                                       \
    QI(void, qi_DrawCircle, (double x, double y, double r, const char *view, void *app), (x, y, r,     \
        view, app))                                                                                    \
    QI(void, qi_DrawEllipse, (double x, double y, double rx, double ry, const char *view,              \
        void *app), (x, y, rx, ry, view, app))                                                         \
    QI(void, qi_DrawCurve, (double x1, double y1, double x2, double y2, double x3, double y3,          \
        double x4, double y4, const char *view, void *app), (x1, y1, x2, y2, x3, y3, x4, y4, view,     \
        app))                                                                                          \
    QI(void, qi_Slider1, (double x1, double y1, double x2, double y2, const char *id,                  \
        const char *label, int min, int max, const char *view, void *app), (x1, y1, x2, y2, id,        \
        label, min, max, view, app))                                                                   \
    QI(void, qi_Slider2, (double x1, double y1, double x2, double y2, const char *id,                  \
        const char *label, int min, int max, const char *option, const char *view, void *app), (x1,    \
        y1, x2, y2, id, label, min, max, option, view, app))                                           \
    QI(void, qi_SetSlider1, (const char *id, const char *label1, const char *label2, void *app),       \
        (id, label1, label2, app))                                                                     \
    QI(void, qi_SetSlider2, (const char *id, const char *option, int count, void *app), (id,           \
        option, count, app))                                                                           \
    QI(void, qi_SetSlider3, (const char *id, const char *option, int r, int g, int b, void *app),      \
        (id, option, r, g, b, app))                                                                    \
    QI(void, qi_SetSlider4, (const char *id, int value, void *app), (id, value, app))                  \
    QI(void, qi_SetOption1, (const char *id, const char *option, const char *value, void *app),        \
        (id, option, value, app))                                                                      \
    QI(void, qi_SetOption2, (const char *id, const char *option, int r, int g, int b, void *app),      \
        (id, option, r, g, b, app))                                                                    \
    QI(void, qi_SetOption3, (const char *id, double x1, double y1, double x2, double y2,               \
        void *app), (id, x1, y1, x2, y2, app))                                                         \
    QI(void, qi_DropZone, (const char *view, void *app), (view, app))                                  \
    QI(void, qi_ColorControl1, (double x, double y, const char *id, const char *view, void *app),      \
        (x, y, id, view, app))                                                                         \
    QI(void, qi_ColorControl2, (const char *id, int r, int g, int b, void *app), (id, r, g, b, app))   \
    QI(void, qi_TextControl2, (const char *id, const char *text, void *app), (id, text, app))          \
    QI(void, qi_TextControl3, (const char *id, int mode, void *app), (id, mode, app))                  \
    QI(void, qi_TextControl4, (const char *id, void *app), (id, app))                                  \
    QI(void, qi_TreeBox1, (double x1, double y1, double x2, double y2, const char *id,                 \
        int scrollbar, const char *view, void *app), (x1, y1, x2, y2, id, scrollbar, view, app))       \
    QI(void, qi_TreeBox2, (const char *id, const char *item, void *app), (id, item, app))              \
    QI(void, qi_TreeBox3, (const char *id, const char *parent, const char *item, int isExpanded,       \
        void *app), (id, parent, item, isExpanded, app))                                               \
    QI(void, qi_TreeBox4, (const char *id, void *app), (id, app))                                      \
    QI(void, qi_TreeBox5, (const char *id, const char *item, void *app), (id, item, app))              \
    QI(void, qi_ButtonImage, (double x, double y, const char *id, const char *pressed,                 \
        const char *normal, const char *disabled, const char *view, void *app), (x, y, id, pressed,    \
        normal, disabled, view, app))                                                                  \
    QI(void, qi_CheckboxImage, (double x, double y, const char *id, const char *onImage,               \
        const char *offImage, const char *disabledOnImage, const char *disabledOffImage,               \
        int isActivated, const char *view, void *app), (x, y, id, onImage, offImage,                   \
        disabledOnImage, disabledOffImage, isActivated, view, app))                                    \
    QI(void, qi_CheckboxSet, (const char *id, int value, void *app), (id, value, app))                 \
    QI(void, qi_RadioSet, (const char *id, int value, void *app), (id, value, app))                    \
    QI(void, qi_ToolTip, (const char *view, const char *text, void *app), (view, text, app))           \
    QI(void, qi_ToolTipColor, (const char *option, int r, int g, int b, void *app), (option, r, g,     \
        b, app))                                                                                       \
    QI(void, qi_TreeSort, (const char *id, void *app), (id, app))                                      \
    QI(void, qi_ListSort, (const char *id, void *app), (id, app))                                      \
    QI(void, qi_FileBox, (double x1, double y1, double x2, double y2, const char *id,                  \
        int scrollbar, const char *view, void *app), (x1, y1, x2, y2, id, scrollbar, view, app))       \
    QI(void, qi_FileBoxAdd1, (const char *id, const char *column, const char *text, void *app),        \
        (id, column, text, app))                                                                       \
    QI(void, qi_FileBoxAdd2, (const char *id, const char *column, double minWidth, double width,       \
        const char *options, void *app), (id, column, minWidth, width, options, app))                  \
    QI(void, qi_FileBoxClear, (const char *id, void *app), (id, app))                                  \
    QI(void, qi_ColumnBoxAdd, (const char *id, const char *column, int row, const char *text,          \
        void *app), (id, column, row, text, app))                                                      \
    QI(void, qi_ColumnBoxSelect, (const char *id, int row, void *app), (id, row, app))                 \
    QI(void, qi_ColumnBoxRemove, (const char *id, int row, void *app), (id, row, app))                 \
    QI(void, qi_ColumnBoxColor, (const char *id, const char *option, int r, int g, int b,              \
        void *app), (id, option, r, g, b, app))                                                        \
    QI(const char *, qi_ColumnBoxGet, (const char *id, const char *column, int row, void *app),        \
        (id, column, row, app))                                                                        \
    QI(int, qi_ColumnBoxCount, (const char *id, void *app), (id, app))                                 \
    QI(int, qi_DesktopWidth, (void *app), (app))                                                       \
    QI(int, qi_DesktopHeight, (void *app), (app))                                                      \
    QI(void, qi_ClipboardCopy, (const char *text, void *app), (text, app))                             \
    QI(const char *, qi_ClipboardPaste, (void *app), (app))                                            \
    QI(int, qi_NewAlert, (const char *text, const char *button1, const char *button2,                  \
        const char *button3, const char *type, void *app), (text, button1, button2, button3, type,     \
        app))

#define QI_DECLARE(result, name, parameters, ...) result name parameters;
QI_PROCESS_FUNCTIONS(QI_DECLARE)
QI_POLLING_FUNCTIONS(QI_DECLARE)
QI_GUI_FUNCTIONS(QI_DECLARE)
#undef QI_DECLARE
