// The keyboard: Qt's key events as the layer's key bytes, key codes and
// modifiers, and the mouse buttons as the layer's button bits.
//
// The four modifiers of the layer sit on a PC keyboard the way Linux users
// expect their shortcuts:
//
//   command  Ctrl      (shortcuts: Ctrl+Q quits, menu shortcuts are Ctrl+key)
//   option   Alt
//   control  Super (the key with the Windows logo, Qt's Meta)
//   shift    Shift
//
// Keys without a glyph get the bytes of InterfaceDefs.h (B_HOME, B_LEFT_ARROW,
// ...); F1 to F12, Print, Scroll Lock and Pause get B_FUNCTION_KEY and a key
// code; every other key its character as UTF-8, as typed without Ctrl, Alt
// and Super (Ctrl+A gives "a", Ctrl+Shift+A gives "A").
#pragma once

#include <string>

#include <Qt>

#include "SupportDefs.h"

class QKeyEvent;

struct KeyStroke {
    std::string bytes;  // the key's character(s), at least one byte
    int32 key = 0;      // key code: B_F1_KEY ... B_PAUSE_KEY, else 0
    uint32 modifiers = 0;
};

// The key of a key event; false for keys that give nothing (a modifier key
// pressed alone, dead keys).
bool key_stroke_from_qt(const QKeyEvent *event, KeyStroke *stroke);

uint32 modifiers_from_qt(Qt::KeyboardModifiers modifiers);
uint32 buttons_from_qt(Qt::MouseButtons buttons);

// Command+Q, the application's quit shortcut.
bool is_quit_shortcut(const QKeyEvent *event);
