// The text editor: TEXTEDIT, TEXTEDIT ADD, SET and CLEAR, and TEXTEDIT GET$.
//
// The editor is not registered: the statements look up the registered
// container they name, and then the editor by its name among all views of
// that container's window (the first view with the name, which must be an
// editor). Anything else makes the statement do nothing and GET$ answer "".
#include "Clipboard.h"
#include "Placement.h"
#include "QelInterface.h"
#include "QelText.h"
#include "QelWindow.h"

namespace {

// The editor named id in the window of the registered container viewId.
QelText *editorIn(const QelInterface *app, const char *id, const char *viewId) {
    QelWindow *window = app->WindowOf(viewId);
    if (!window || !id) return nullptr;
    return dynamic_cast<QelText *>(window->FindView(id));
}

}  // namespace

void QelInterface::TextEdit(BRect frame, const char *id, int scrollbar, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    BRect textRect = frame;
    textRect.OffsetTo(0, 0);
    uint32 scrollMode = where.ResizingMode(kStandardBoxMode);
    QelText *editor = new QelText(frame, id, textRect, B_FOLLOW_ALL,
                                  B_WILL_DRAW | B_PULSE_NEEDED | B_NAVIGABLE);
    editor->SetWordWrap(true);
    // Not in a window yet: the text is not coloured until an edit touches it.
    editor->SetText("window open", 11);
    addScrolled(where, editor, scrollbar, scrollMode);
}

void QelInterface::TextAdd(const char *id, const char *text, const char *viewId) {
    if (QelText *editor = editorIn(this, id, viewId)) editor->Insert(text);
}

void QelInterface::TextSet(const char *id, const char *option, const char *viewId) {
    QelText *editor = editorIn(this, id, viewId);
    if (!editor || !option) return;
    if (has_word(option, "Cut"))
        editor->Cut(be_clipboard);
    else if (has_word(option, "Copy"))
        editor->Copy(be_clipboard);
    else if (has_word(option, "Paste"))
        editor->Paste(be_clipboard);
    else if (has_word(option, "Clear"))
        editor->Clear();
    else if (has_word(option, "Select-All"))
        editor->SelectAll();
    else if (has_word(option, "Undo"))
        editor->Undo(be_clipboard);
}

void QelInterface::TextClear(const char *id, const char *viewId) {
    if (QelText *editor = editorIn(this, id, viewId)) editor->SetText("", 0);
}

const char *QelInterface::TextGet(const char *id, const char *viewId) {
    QelText *editor = editorIn(this, id, viewId);
    if (!editor) return nullptr;
    // A copy: the editor's own text changes with the user's next key.
    textEditBuffer.assign(editor->Text(), size_t(editor->TextLength()));
    return textEditBuffer.c_str();
}
