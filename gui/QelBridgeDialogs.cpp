// The bridge functions of alerts, file panels, the clipboard and the desktop
// size (the translation and localisation ones are in Localization.cpp).
//
// Alerts and file panels call their method on the interpreter thread: it
// waits there for the user while the GUI thread goes on. The clipboard and the
// desktop size run as one unit on the GUI thread; the pasted text is copied
// into the application object's buffer inside that unit. The alert texts are
// captions that the Zeta edition looks up (_L).
#include "Bridge.h"
#include "Localization.h"
#include "QelInterface.h"
#include "qi.h"

int qi_CreateAlert(const char *text, const char *button, const char *, const char *, int type,
                   void *app) {
    return qel_interface(app)->CreateAlert(_L(text), _L(button), nullptr, nullptr, type);
}

int qi_NewAlert(const char *text, const char *button1, const char *button2, const char *button3,
                const char *type, void *app) {
    return qel_interface(app)->NewAlert(_L(text), _L(button1), _L(button2), _L(button3), type);
}

const char *qi_LoadFilePanel(const char *directory, void *app) {
    return qel_interface(app)->LoadFilePanel(directory);
}

const char *qi_SaveFilePanel(const char *directory, void *app) {
    return qel_interface(app)->SaveFilePanel(directory);
}

const char *qi_SaveFilePanel2(const char *directory, const char *name, void *app) {
    return qel_interface(app)->SaveFilePanel(directory, name);
}

void qi_ClipboardCopy(const char *text, void *app) {
    bridge_post([app, text = copy_text(text)] { qel_interface(app)->ClipboardCopy(text.c_str()); });
}

const char *qi_ClipboardPaste(void *app) {
    return bridge_call([app] { return qel_interface(app)->ClipboardPaste(); });
}

int qi_DesktopWidth(void *app) {
    return bridge_call([app] { return qel_interface(app)->DesktopParam(true); });
}

int qi_DesktopHeight(void *app) {
    return bridge_call([app] { return qel_interface(app)->DesktopParam(false); });
}
