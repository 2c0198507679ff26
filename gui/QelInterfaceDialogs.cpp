// Alerts, file panels, clipboard and desktop: ALERT (statement and function),
// FILEPANEL LOAD$ and SAVE$, CLIPBOARD COPY and PASTE$, and the desktop size
// of peek("desktopwidth") and peek("desktopheight").
//
// None of these needs a window of the program or touches one. The alerts and
// file panels are called on the interpreter thread and wait there for the
// user (BAlert::Go, FileDialog); the others are called inside a unit on the
// GUI thread, where the clipboard and the screen live.
#include <cstring>
#include <string>

#include "Alert.h"
#include "Clipboard.h"
#include "FileDialog.h"
#include "Localization.h"
#include "QelInterface.h"
#include "Screen.h"

namespace {

const char kAlertTitle[] = "Alert!";
const char kTextType[] = "text/plain";

// The alert type of the ALERT statement's number.
alert_type alertTypeOfNumber(int type) {
    switch (type) {
    case 0: return B_EMPTY_ALERT;
    case 1: return B_INFO_ALERT;
    case 2: return B_IDEA_ALERT;
    case 3: return B_WARNING_ALERT;
    default: return B_STOP_ALERT;
    }
}

// The alert type of the ALERT function's word: the first of "info", "idea",
// "warning" and "stop" that the text holds, in any case.
alert_type alertTypeOfWord(const char *type) {
    struct Word {
        const char *word;
        alert_type type;
    };
    static const Word kWords[] = {{"info", B_INFO_ALERT},
                                  {"idea", B_IDEA_ALERT},
                                  {"warning", B_WARNING_ALERT},
                                  {"stop", B_STOP_ALERT}};
    for (const Word &word : kWords) {
        if (has_word(type, word.word)) return word.type;
    }
    return B_EMPTY_ALERT;
}

}  // namespace

// ALERT text$, button$, type: only the first button is shown; answers the
// pressed button's index, 0.
int QelInterface::CreateAlert(const char *text, const char *button1, const char *, const char *,
                              int type) {
    BAlert *alert = new BAlert(kAlertTitle, text, button1, nullptr, nullptr, B_WIDTH_AS_USUAL,
                               alertTypeOfNumber(type));
    return alert->Go();
}

// ALERT text$, b1$, b2$, b3$, type$: an empty second or third button is left
// out, an empty first one shown; answers 1, 2 or 3.
int QelInterface::NewAlert(const char *text, const char *button1, const char *button2,
                           const char *button3, const char *type) {
    const char *second = button2 && *button2 ? button2 : nullptr;
    const char *third = button3 && *button3 ? button3 : nullptr;
    BAlert *alert = new BAlert(kAlertTitle, text, button1, second, third, B_WIDTH_AS_USUAL,
                               alertTypeOfWord(type));
    return alert->Go() + 1;
}

// FILEPANEL LOAD$ directory$: the full path of the chosen file, or "" when
// nothing was chosen or the file is gone by the time the panel has closed.
// The path is kept whole, however long.
const char *QelInterface::LoadFilePanel(const char *directory) {
    BEntry *entry = FileDialog::OpenDialog(_L("Open"), directory, B_FILE_NODE);
    filePanelPath.clear();
    std::string path;
    if (entry && entry->Exists() && entry->GetPath(&path) == B_OK) filePanelPath = path;
    delete entry;
    return filePanelPath.c_str();
}

const char *QelInterface::SaveFilePanel(const char *directory) {
    return SaveFilePanel(directory, nullptr);
}

// FILEPANEL SAVE$ directory$[, name$]: the chosen folder, "/" and the typed
// name, whether or not that file exists; "" when cancelled.
const char *QelInterface::SaveFilePanel(const char *directory, const char *name) {
    BEntry *entry = FileDialog::SaveDialog(_L("Save"), directory, name);
    filePanelPath.clear();
    std::string path;
    if (entry && entry->GetPath(&path) == B_OK) filePanelPath = path;
    delete entry;
    return filePanelPath.c_str();
}

// CLIPBOARD COPY text$: the text's bytes replace what the clipboard held.
void QelInterface::ClipboardCopy(const char *text) {
    if (!be_clipboard->Lock()) return;
    be_clipboard->Clear();
    if (BMessage *data = be_clipboard->Data()) {
        data->AddString(kTextType, std::string(text ? text : ""));
        be_clipboard->Commit();
    }
    be_clipboard->Unlock();
}

// CLIPBOARD PASTE$: the clipboard's text, copied here while the clipboard is
// locked; null when it holds no text or cannot be locked.
const char *QelInterface::ClipboardPaste() {
    if (!be_clipboard->Lock()) return nullptr;
    const char *result = nullptr;
    std::string bytes;
    if (BMessage *data = be_clipboard->Data()) {
        if (data->FindString(kTextType, &bytes) == B_OK) {
            clipboardText = bytes;
            result = clipboardText.c_str();
        }
    }
    be_clipboard->Unlock();
    return result;
}

// The main screen's width or height in pixels.
int QelInterface::DesktopWidth() {
    display_mode mode;
    if (BScreen(B_MAIN_SCREEN_ID).GetMode(&mode) != B_OK) return 0;
    return mode.virtual_width;
}

int QelInterface::DesktopHeight() {
    display_mode mode;
    if (BScreen(B_MAIN_SCREEN_ID).GetMode(&mode) != B_OK) return 0;
    return mode.virtual_height;
}
