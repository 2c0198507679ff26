/* gui_functions.h: the GUI functions that the built-in function dispatcher
 * (function.cpp) hands on to the GUI statement handlers.
 *
 * Each handler receives the popped argument values in source order and then
 * the application object, calls one bridge function and answers its result:
 * a number, or a new text that the caller owns (a bridge answering none
 * gives "").  The guarded ones (createimage, createsvg, windowgetnum) check
 * the window count themselves.  gui_functions_stubs.cpp holds weak defaults
 * that report "not implemented" until the GUI files define them. */
#pragma once

char *getmessages(void *app);                                           /* message$ */
char *clipboardpaste(void *app);                                        /* clipboard paste$ */
char *gettranslation(const char *text);                                 /* translate$ */
char *getloadfilepanel(const char *directory, void *app);               /* filepanel load$ */
char *getsavefilepanel(const char *directory, void *app);               /* filepanel save$ d$ */
char *getsavefilepanel2(const char *directory, const char *name, void *app);
char *getmousemessages(const char *view, void *app);                    /* mouse message$ */
double ismousein(const char *view, void *app);
char *textcontrolget(const char *id, void *app);                        /* textcontrol get$ */
char *keyboardmessages(const char *view, void *app);                    /* keyboard message$ */
double columnboxcount(const char *id, void *app);
char *textget(const char *id, const char *view, void *app);             /* textedit get$ */
double windowgetnum(const char *window, const char *option, void *app); /* window get */
char *columnboxget(const char *id, const char *column, int row, void *app);
double createimage(double x, double y, const char *file, const char *view, void *app); /* draw image */
double newalert(const char *text, const char *button1, const char *button2, const char *button3,
                const char *type, void *app);                           /* alert with five texts */
double createsvg(double x1, double y1, double x2, double y2, const char *file, const char *view,
                 void *app);                                            /* svg */
