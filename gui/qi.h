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
// at once. A call that needs no window (the application directory, the exit,
// polling while no window was ever opened) does not start the GUI.
//
// The table below declares all of them once: QI(result, name, parameters).
// It is also the list of what the bridge offers; each row's definition lives
// with the part of the application it drives.
#pragma once

// Size of the interpreter's buffer that qi_Translate writes into, terminator
// included.
#define QI_TRANSLATION_BUFFER_SIZE 8192

// The argument QI is itself a macro, applied once to each row. The parameter list stands in its
// own parentheses, so its commas do not split it into further macro arguments. Rows carry no
// semicolon; the macro passed in supplies whatever must follow. When adding a row, end every line
// but the last of the table with a backslash, and put no line comment inside: the lines are joined
// before comments are removed, so it would swallow all rows after it. Bridge calls that share a
// task but differ in parameters have separate numbered names, as in qi_WindowSet1 to
// qi_WindowSet3.
#define QI_FUNCTIONS(QI)                                                                              \
    QI(const char *, qi_GetApplicationDirectory, (void *app))                                         \
    QI(void, qi_OpenWindow, (double x1, double y1, double x2, double y2, const char *id,              \
                             const char *title, void *app))                                           \
    QI(int, qi_CloseWindow, (const char *id, void *app))                                              \
    QI(void, qi_CreateButton, (double x1, double y1, double x2, double y2, const char *id,            \
                               const char *label, const char *view, void *app))                       \
    QI(int, qi_CreateImage, (double x, double y, const char *file, const char *view, void *app))      \
    QI(int, qi_CreateSVG, (double x1, double y1, double x2, double y2, const char *file,              \
                           const char *view, void *app))                                              \
    QI(void, qi_CreateMenu, (const char *head, const char *item, char shortcut, const char *view,     \
                             void *app))                                                              \
    QI(void, qi_CreateTextControl, (double x1, double y1, double x2, double y2, const char *id,       \
                                    const char *label, const char *text, const char *view,            \
                                    void *app))                                                       \
    QI(void, qi_CreateCheckBox, (double x, double y, const char *id, const char *label,               \
                                 int isActivated, const char *view, void *app))                       \
    QI(void, qi_CreateRadioButton, (double x, double y, const char *id, const char *label,            \
                                    int isActivated, const char *view, void *app))                    \
    QI(void, qi_CreateListBox, (double x1, double y1, double x2, double y2, const char *id,           \
                                int scrollbar, const char *view, void *app))                          \
    QI(void, qi_CreateDropBox, (double x1, double y1, double x2, double y2, const char *id,           \
                                const char *label, const char *view, void *app))                      \
    QI(void, qi_CreateItem, (const char *id, const char *item, const char *view, void *app))          \
    QI(void, qi_RemoveItem, (const char *id, const char *item, void *app))                            \
    QI(void, qi_ClearItems, (const char *id, void *app))                                              \
    QI(void, qi_DrawText, (double x, double y, const char *text, const char *view, void *app))        \
    QI(void, qi_DrawRect, (double x1, double y1, double x2, double y2, const char *view, void *app))  \
    QI(void, qi_DrawClear, (const char *view, void *app))                                             \
    QI(int, qi_CreateAlert, (const char *text, const char *button, const char *unused1,               \
                             const char *unused2, int type, void *app))                               \
    QI(void, qi_CreateText, (double x, double y, const char *id, const char *text, const char *view,  \
                             void *app))                                                              \
    QI(void, qi_Translate, (const char *source, char *destination))                                   \
    QI(void, qi_SetLocalize, ())                                                                      \
    QI(const char *, qi_LoadFilePanel, (const char *directory, void *app))                            \
    QI(const char *, qi_SaveFilePanel, (const char *directory, void *app))                            \
    QI(const char *, qi_SaveFilePanel2, (const char *directory, const char *name, void *app))         \
    QI(void, qi_SetLayout, (const char *layout, const char *window, void *app))                       \
    QI(void, qi_WindowSet1, (const char *option, const char *value, const char *window, void *app))   \
    QI(void, qi_WindowSet2, (const char *option, int r, int g, int b, const char *view, void *app))   \
    QI(void, qi_WindowSet3, (const char *option, double x, double y, const char *window, void *app))  \
    QI(void, qi_WindowShow, (const char *window, void *app))                                          \
    QI(void, qi_WindowHide, (const char *window, void *app))                                          \
    QI(void, qi_WindowClear, (const char *view, void *app))                                           \
    QI(void, qi_TextEdit, (double x1, double y1, double x2, double y2, const char *id,                \
                           int scrollbar, const char *view, void *app))                               \
    QI(void, qi_TextAdd, (const char *id, const char *text, const char *view, void *app))             \
    QI(void, qi_TextSet, (const char *id, const char *option, const char *view, void *app))           \
    QI(void, qi_TextClear, (const char *id, const char *view, void *app))                             \
    QI(const char *, qi_TextGet, (const char *id, const char *view, void *app))                       \
    QI(void, qi_DrawSet1, (const char *font, const char *view, void *app))                            \
    QI(void, qi_DrawSet2, (int isStroke, const char *pattern, void *app))                             \
    QI(void, qi_View, (double x1, double y1, double x2, double y2, const char *id, const char *view,  \
                       void *app))                                                                    \
    QI(void, qi_BoxView, (double x1, double y1, double x2, double y2, const char *id,                 \
                          const char *label, int lineType, const char *view, void *app))              \
    QI(void, qi_Tab, (double x1, double y1, double x2, double y2, const char *id, const char *view,   \
                      void *app))                                                                     \
    QI(void, qi_TabView, (const char *page, const char *label, const char *tab, void *app))           \
    QI(void, qi_DrawDot, (double x, double y, const char *view, void *app))                           \
    QI(void, qi_DrawLine, (double x1, double y1, double x2, double y2, const char *view, void *app))  \
    QI(void, qi_DrawCircle, (double x, double y, double r, const char *view, void *app))              \
    QI(void, qi_DrawEllipse, (double x, double y, double rx, double ry, const char *view, void *app)) \
    QI(void, qi_DrawCurve, (double x1, double y1, double x2, double y2, double x3, double y3,         \
                            double x4, double y4, const char *view, void *app))                       \
    QI(void, qi_Slider1, (double x1, double y1, double x2, double y2, const char *id,                 \
                          const char *label, int min, int max, const char *view, void *app))          \
    QI(void, qi_Slider2, (double x1, double y1, double x2, double y2, const char *id,                 \
                          const char *label, int min, int max, const char *option,                    \
                          const char *view, void *app))                                               \
    QI(void, qi_SetSlider1, (const char *id, const char *label1, const char *label2, void *app))      \
    QI(void, qi_SetSlider2, (const char *id, const char *option, int count, void *app))               \
    QI(void, qi_SetSlider3, (const char *id, const char *option, int r, int g, int b, void *app))     \
    QI(void, qi_SetSlider4, (const char *id, int value, void *app))                                   \
    QI(void, qi_SetOption1, (const char *id, const char *option, const char *value, void *app))       \
    QI(void, qi_SetOption2, (const char *id, const char *option, int r, int g, int b, void *app))     \
    QI(void, qi_SetOption3, (const char *id, double x1, double y1, double x2, double y2, void *app))  \
    QI(void, qi_DropZone, (const char *view, void *app))                                              \
    QI(void, qi_ColorControl1, (double x, double y, const char *id, const char *view, void *app))     \
    QI(void, qi_ColorControl2, (const char *id, int r, int g, int b, void *app))                      \
    QI(void, qi_TextControl2, (const char *id, const char *text, void *app))                          \
    QI(void, qi_TextControl3, (const char *id, int mode, void *app))                                  \
    QI(void, qi_TextControl4, (const char *id, void *app))                                            \
    QI(void, qi_TreeBox1, (double x1, double y1, double x2, double y2, const char *id,                \
                           int scrollbar, const char *view, void *app))                               \
    QI(void, qi_TreeBox2, (const char *id, const char *item, void *app))                              \
    QI(void, qi_TreeBox3, (const char *id, const char *parent, const char *item, int isExpanded,      \
                           void *app))                                                                \
    QI(void, qi_TreeBox4, (const char *id, void *app))                                                \
    QI(void, qi_TreeBox5, (const char *id, const char *item, void *app))                              \
    QI(void, qi_ButtonImage, (double x, double y, const char *id, const char *pressed,                \
                              const char *normal, const char *disabled, const char *view,             \
                              void *app))                                                             \
    QI(void, qi_CheckboxImage, (double x, double y, const char *id, const char *onImage,              \
                                const char *offImage, const char *disabledOnImage,                    \
                                const char *disabledOffImage, int isActivated, const char *view,      \
                                void *app))                                                           \
    QI(void, qi_CheckboxSet, (const char *id, int value, void *app))                                  \
    QI(void, qi_RadioSet, (const char *id, int value, void *app))                                     \
    QI(void, qi_ToolTip, (const char *view, const char *text, void *app))                             \
    QI(void, qi_ToolTipColor, (const char *option, int r, int g, int b, void *app))                   \
    QI(void, qi_TreeSort, (const char *id, void *app))                                                \
    QI(void, qi_ListSort, (const char *id, void *app))                                                \
    QI(void, qi_FileBox, (double x1, double y1, double x2, double y2, const char *id, int scrollbar,  \
                          const char *view, void *app))                                               \
    QI(void, qi_FileBoxAdd1, (const char *id, const char *column, const char *text, void *app))       \
    QI(void, qi_FileBoxAdd2, (const char *id, const char *column, double minWidth, double width,      \
                              const char *options, void *app))                                        \
    QI(void, qi_FileBoxClear, (const char *id, void *app))                                            \
    QI(void, qi_ColumnBoxAdd, (const char *id, const char *column, int row, const char *text,         \
                               void *app))                                                            \
    QI(void, qi_ColumnBoxSelect, (const char *id, int row, void *app))                                \
    QI(void, qi_ColumnBoxRemove, (const char *id, int row, void *app))                                \
    QI(void, qi_ColumnBoxColor, (const char *id, const char *option, int r, int g, int b, void *app)) \
    QI(const char *, qi_ColumnBoxGet, (const char *id, const char *column, int row, void *app))       \
    QI(int, qi_ColumnBoxCount, (const char *id, void *app))                                           \
    QI(const char *, qi_TextControlGet, (const char *id, void *app))                                  \
    QI(int, qi_DesktopWidth, (void *app))                                                             \
    QI(int, qi_DesktopHeight, (void *app))                                                            \
    QI(int, qi_WindowGet, (const char *window, const char *option, void *app))                        \
    QI(void, qi_ClipboardCopy, (const char *text, void *app))                                         \
    QI(const char *, qi_ClipboardPaste, (void *app))                                                  \
    QI(int, qi_NewAlert, (const char *text, const char *button1, const char *button2,                 \
                          const char *button3, const char *type, void *app))                          \
    QI(void, qi_exit, (int code, void *app))                                                          \
    QI(int, qi_IsMouseIn, (const char *view, void *app))                                              \
    QI(const char *, qi_KeyboardMessages, (const char *view, void *app))                              \
    QI(const char *, qi_GetMouseMessages, (const char *view, void *app))                              \
    QI(const char *, qi_CheckMessages, (void *app))

// Turns a row into a prototype. The parameters bring their own parentheses, so none are added
// here: the row for qi_DesktopWidth becomes int qi_DesktopWidth(void *app); and the empty pair of
// qi_SetLocalize declares a function without parameters.
#define QI_DECLARE(result, name, parameters) result name parameters;
// Declares the whole bridge in one expansion, so a new row needs no separate prototype. A row and
// its definition must agree exactly: in C++ a definition with other parameter types counts as a
// different overload, and the mismatch shows up only when a caller of the declared function is
// linked. The helper macro is dropped afterwards, while QI_FUNCTIONS stays defined, so that code
// including this header can expand the same rows with a macro of its own.
QI_FUNCTIONS(QI_DECLARE)
#undef QI_DECLARE
