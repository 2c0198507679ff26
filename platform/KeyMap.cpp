/*
 * Translates Qt's keyboard and mouse state into the layer's bytes, codes and bits. A key event
 * passes through a fixed series of steps: lone modifiers are dropped, then the table of special
 * keys is searched, then F1 to F12 are computed, and what is left is taken as a character. The
 * functions keep no state between calls.
 */
#include "KeyMap.h"

#include <QKeyEvent>

#include "InterfaceDefs.h"

namespace {

// A code of 0 means that the byte alone identifies the key; keys that share B_FUNCTION_KEY need a
// code to tell them apart.
struct SpecialKey {
    int qtKey;
    uint8 byte;
    int32 code;
};

// Qt reports Shift+Tab as Key_Backtab; it gets the byte of Tab, and the shift bit in the modifiers
// makes the difference.
const SpecialKey kSpecialKeys[] = {
    {Qt::Key_Home, B_HOME, 0},
    {Qt::Key_End, B_END, 0},
    {Qt::Key_Insert, B_INSERT, 0},
    {Qt::Key_Backspace, B_BACKSPACE, 0},
    {Qt::Key_Tab, B_TAB, 0},
    {Qt::Key_Backtab, B_TAB, 0},
    {Qt::Key_Return, B_RETURN, 0},
    {Qt::Key_Enter, B_ENTER, 0},
    {Qt::Key_PageUp, B_PAGE_UP, 0},
    {Qt::Key_PageDown, B_PAGE_DOWN, 0},
    {Qt::Key_Escape, B_ESCAPE, 0},
    {Qt::Key_Left, B_LEFT_ARROW, 0},
    {Qt::Key_Right, B_RIGHT_ARROW, 0},
    {Qt::Key_Up, B_UP_ARROW, 0},
    {Qt::Key_Down, B_DOWN_ARROW, 0},
    {Qt::Key_Delete, B_DELETE, 0},
    {Qt::Key_Print, B_FUNCTION_KEY, B_PRINT_KEY},
    {Qt::Key_ScrollLock, B_FUNCTION_KEY, B_SCROLL_KEY},
    {Qt::Key_Pause, B_FUNCTION_KEY, B_PAUSE_KEY},
};

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    }
    return false;
}

}  // namespace

uint32 modifiers_from_qt(Qt::KeyboardModifiers modifiers) {
    uint32 result = 0;
    if (modifiers & Qt::ShiftModifier) result |= B_SHIFT_KEY;
    if (modifiers & Qt::ControlModifier) result |= B_COMMAND_KEY;
    if (modifiers & Qt::AltModifier) result |= B_OPTION_KEY;
    if (modifiers & Qt::MetaModifier) result |= B_CONTROL_KEY;
    return result;
}

// Buttons other than these three are dropped; left and middle held together give 0x05.
uint32 buttons_from_qt(Qt::MouseButtons buttons) {
    uint32 result = 0;
    if (buttons & Qt::LeftButton) result |= B_PRIMARY_MOUSE_BUTTON;
    if (buttons & Qt::RightButton) result |= B_SECONDARY_MOUSE_BUTTON;
    if (buttons & Qt::MiddleButton) result |= B_TERTIARY_MOUSE_BUTTON;
    return result;
}

// The stroke is complete only when the answer is true: a key refused further down has already had
// its modifiers and key code written.
bool key_stroke_from_qt(const QKeyEvent *event, KeyStroke *stroke) {
    int key = event->key();
    if (isModifierKey(key)) return false;
    stroke->modifiers = modifiers_from_qt(event->modifiers());
    stroke->key = 0;

    // The table comes before the text because these keys have control characters or no text at
    // all, and their Qt codes lie above the Unicode range, so the character steps below would
    // refuse them.
    for (const SpecialKey &special : kSpecialKeys) {
        if (special.qtKey == key) {
            stroke->bytes = std::string(1, char(special.byte));
            stroke->key = special.code;
            return true;
        }
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        stroke->bytes = std::string(1, char(B_FUNCTION_KEY));
        // Qt numbers the function keys in sequence, so F1 gives 2 and F12 gives 2 + 11 = 13, which
        // is B_F12_KEY.
        stroke->key = B_F1_KEY + (key - Qt::Key_F1);
        return true;
    }

    // With Ctrl, Alt or Super held the event's text may be a control
    // character or nothing; the key's own character is wanted.
    QString text = event->text();
    // Below 32 are the control characters, as Ctrl+A produces, and 127 is DEL.
    bool usable = !text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127;
    if (!usable) {
        if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
            QChar character(key);
            // Qt names a letter key by its capital whatever the state of Shift, so Ctrl+A arrives
            // as Key_A and has to be lowered to "a".
            if (key >= Qt::Key_A && key <= Qt::Key_Z && !(event->modifiers() & Qt::ShiftModifier))
                character = character.toLower();
            text = QString(character);
        } else if (key > Qt::Key_AsciiTilde && key < 0x110000 && QChar::isPrint(char32_t(key))) {
            // Beyond ASCII the key code is taken as a code point; fromUcs4 also handles those
            // above 0xFFFF, which need two QChars.
            char32_t character = char32_t(key);
            text = QString::fromUcs4(&character, 1);
        } else {
            // Dead keys end here, as their codes lie above 0x110000.
            return false;
        }
    }
    QByteArray bytes = text.toUtf8();
    stroke->bytes = std::string(bytes.constData(), size_t(bytes.size()));
    return !stroke->bytes.empty();
}

// The keypad bit is masked out first because the comparison is exact: Ctrl+Shift+Q or Ctrl+Alt+Q
// does not quit.
bool is_quit_shortcut(const QKeyEvent *event) {
    Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->key() == Qt::Key_Q && modifiers == Qt::ControlModifier;
}
