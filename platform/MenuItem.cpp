/*
 * Keeps an item's label, mark and enabled state, and copies them to a QAction once attach has tied
 * the two together; before that the setters only store. A pick by the user arrives as the action's
 * triggered signal, which marks the item in radio mode and then calls Invoke to post the message.
 */
#include "MenuItem.h"

#include <cctype>

#include <QAction>
#include <QKeySequence>

#include "Control.h"
#include "InterfaceDefs.h"
#include "Menu.h"
#include "Message.h"
#include "Window.h"

namespace {

// The key sequence of a shortcut character with the Command key and the
// further modifiers. Characters outside ASCII give none.
QKeySequence keySequence(char shortcut, uint32 modifiers) {
    unsigned char c = static_cast<unsigned char>(shortcut);
    // The default shortcut 0 ends here too, as do control characters and the space.
    if (c <= ' ' || c >= 127) return QKeySequence();
    // Qt numbers letter keys by their capitals, so 's' becomes 83, which is Qt::Key_S.
    int key = std::toupper(c);
    Qt::KeyboardModifiers qtModifiers = Qt::ControlModifier;  // Command
    if (modifiers & B_SHIFT_KEY) qtModifiers |= Qt::ShiftModifier;
    if (modifiers & B_OPTION_KEY) qtModifiers |= Qt::AltModifier;
    // Ctrl already stands for Command, so the Control modifier moves to Meta.
    if (modifiers & B_CONTROL_KEY) qtModifiers |= Qt::MetaModifier;
    return QKeySequence(QKeyCombination(qtModifiers, Qt::Key(key)));
}

}  // namespace

BMenuItem::BMenuItem(const char *label, BMessage *message, char shortcut, uint32 modifiers)
    : label(label ? label : ""), message(message), shortcut(shortcut), modifiers(modifiers) {}

BMenuItem::~BMenuItem() {
    delete message;
}

void BMenuItem::SetLabel(const char *text) {
    label = text ? text : "";
    refresh();
    if (menu) menu->itemMarked(nullptr);  // a field may show the label
}

char BMenuItem::Shortcut(uint32 *outModifiers) const {
    if (outModifiers) *outModifiers = modifiers;
    return shortcut;
}

void BMenuItem::SetMarked(bool newMarked) {
    marked = newMarked;
    refresh();
    // Null when the mark is cleared, so radio mode leaves the other items alone and only the
    // callback runs.
    if (menu) menu->itemMarked(marked ? this : nullptr);
}

void BMenuItem::SetEnabled(bool newEnabled) {
    enabled = newEnabled;
    refresh();
}

status_t BMenuItem::Invoke() {
    BWindow *window = menu ? menu->Window() : nullptr;
    if (!message || !window) return B_BAD_VALUE;
    // Adding the source to the item's own message would append one more value with every pick.
    BMessage copy = *message;
    copy.AddPointer("source", this);
    window->PostMessage(copy);
    return B_OK;
}

void BMenuItem::attach(BMenu *owner, QAction *shown) {
    menu = owner;
    qtAction = shown;
    if (!qtAction || IsSeparator()) return;
    qtAction->setShortcut(keySequence(shortcut, modifiers));
    qtAction->setShortcutContext(Qt::WindowShortcut);
    // Qt's triggered comes from the user only: the program never triggers
    // an action.
    QObject::connect(qtAction, &QAction::triggered, qtAction, [this] {
        // Marked before Invoke, because the window may handle the message at once and should find
        // the new mark.
        if (menu && menu->IsRadioMode()) SetMarked(true);
        Invoke();
    });
    refresh();
}

void BMenuItem::refresh() {
    if (!qtAction || IsSeparator()) return;
    qtAction->setText(label_text(label.c_str()));
    bool radio = menu && menu->IsRadioMode();
    // Comes before setChecked, which Qt ignores on an action that is not checkable.
    qtAction->setCheckable(radio || marked);
    qtAction->setChecked(marked);
    qtAction->setEnabled(enabled);
}
