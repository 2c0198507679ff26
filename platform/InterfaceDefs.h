// Constants of the window-system layer: resizing modes, view and window
// flags, window looks and feels, keys, modifiers, mouse buttons and the
// message codes the layer itself sends.
//
// The numbers are our own. Resizing modes keep the horizontal rule in the low
// nibble and the vertical rule in the next one, so that one horizontal and one
// vertical constant combine with '|' (B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM).
// The names used in dumps come from InterfaceNames.cpp.
#pragma once

#include <string>

#include "SupportDefs.h"

// Resizing modes: how a view follows its parent's size changes.
enum : uint32 {
    B_FOLLOW_NONE = 0x00,  // behaves as left and top
    B_FOLLOW_LEFT = 0x01,
    B_FOLLOW_RIGHT = 0x02,
    B_FOLLOW_LEFT_RIGHT = 0x03,
    B_FOLLOW_H_CENTER = 0x04,
    B_FOLLOW_TOP = 0x10,
    B_FOLLOW_BOTTOM = 0x20,
    B_FOLLOW_TOP_BOTTOM = 0x30,
    B_FOLLOW_V_CENTER = 0x40,
    B_FOLLOW_ALL = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP_BOTTOM,
    B_FOLLOW_ALL_SIDES = B_FOLLOW_ALL,
};
constexpr uint32 kFollowHorizontalMask = 0x0f;
constexpr uint32 kFollowVerticalMask = 0xf0;

// View flags.
enum : uint32 {
    B_WILL_DRAW = 0x0001,
    B_PULSE_NEEDED = 0x0002,
    B_NAVIGABLE_JUMP = 0x0004,
    B_FRAME_EVENTS = 0x0008,
    B_NAVIGABLE = 0x0010,
    B_FULL_UPDATE_ON_RESIZE = 0x0020,
    B_DRAW_ON_CHILDREN = 0x0040,
};

// Window looks.
enum window_look : uint32 {
    B_TITLED_WINDOW_LOOK = 1,
    B_DOCUMENT_WINDOW_LOOK = 2,
    B_MODAL_WINDOW_LOOK = 3,
    B_FLOATING_WINDOW_LOOK = 4,
    B_BORDERED_WINDOW_LOOK = 5,
    B_NO_BORDER_WINDOW_LOOK = 6,
};

// Window feels.
enum window_feel : uint32 {
    B_NORMAL_WINDOW_FEEL = 1,
    B_MODAL_APP_WINDOW_FEEL = 2,
    B_MODAL_ALL_WINDOW_FEEL = 3,
    B_FLOATING_APP_WINDOW_FEEL = 4,
    B_FLOATING_ALL_WINDOW_FEEL = 5,
};

// Window flags.
enum : uint32 {
    B_NOT_MOVABLE = 0x00000001,
    B_NOT_CLOSABLE = 0x00000002,
    B_NOT_ZOOMABLE = 0x00000004,
    B_NOT_MINIMIZABLE = 0x00000008,
    B_NOT_H_RESIZABLE = 0x00000010,
    B_NOT_V_RESIZABLE = 0x00000020,
    B_NOT_RESIZABLE = B_NOT_H_RESIZABLE | B_NOT_V_RESIZABLE,
    B_WILL_ACCEPT_FIRST_CLICK = 0x00000040,
    B_AVOID_FRONT = 0x00000080,
    B_AVOID_FOCUS = 0x00000100,
    B_NO_WORKSPACE_ACTIVATION = 0x00000200,
    B_ASYNCHRONOUS_CONTROLS = 0x00000400,
};

constexpr uint32 B_CURRENT_WORKSPACE = 0;

// Box borders.
enum border_style : uint32 {
    B_PLAIN_BORDER = 0,
    B_FANCY_BORDER = 1,
    B_NO_BORDER = 2,
};

// Tab widths of a tab view.
enum button_width : uint32 {
    B_WIDTH_AS_USUAL = 0,
    B_WIDTH_FROM_WIDEST = 1,
    B_WIDTH_FROM_LABEL = 2,
};

// Key bytes: the first byte of a key's character for keys without a glyph.
enum : uint8 {
    B_HOME = 1,
    B_END = 4,
    B_INSERT = 5,
    B_BACKSPACE = 8,
    B_TAB = 9,
    B_ENTER = 10,
    B_RETURN = 10,
    B_PAGE_UP = 11,
    B_PAGE_DOWN = 12,
    B_FUNCTION_KEY = 16,
    B_ESCAPE = 27,
    B_LEFT_ARROW = 28,
    B_RIGHT_ARROW = 29,
    B_UP_ARROW = 30,
    B_DOWN_ARROW = 31,
    B_SPACE = 32,
    B_DELETE = 127,
};

// Key codes ("key" of a key message) of the keys whose byte is B_FUNCTION_KEY.
enum : int32 {
    B_F1_KEY = 2,
    B_F12_KEY = 13,
    B_PRINT_KEY = 14,
    B_SCROLL_KEY = 15,
    B_PAUSE_KEY = 16,
};

// Modifier keys ("modifiers" of key and mouse messages). KeyMap.cpp says which
// key of a PC keyboard gives which modifier.
enum : uint32 {
    B_SHIFT_KEY = 0x01,
    B_COMMAND_KEY = 0x02,
    B_CONTROL_KEY = 0x04,
    B_OPTION_KEY = 0x40,
};

// Mouse buttons.
enum : uint32 {
    B_PRIMARY_MOUSE_BUTTON = 0x01,
    B_SECONDARY_MOUSE_BUTTON = 0x02,
    B_TERTIARY_MOUSE_BUTTON = 0x04,
};

// Transit codes of MouseMoved.
enum : uint32 {
    B_ENTERED_VIEW = 0,
    B_INSIDE_VIEW = 1,
    B_EXITED_VIEW = 2,
    B_OUTSIDE_VIEW = 3,
};

// Message codes sent by the layer itself.
enum : uint32 {
    B_QUIT_REQUESTED = four_cc('_', 'Q', 'R', 'Q'),
    B_SIMPLE_DATA = four_cc('D', 'A', 'T', 'A'),
    B_KEY_DOWN = four_cc('_', 'K', 'Y', 'D'),
    B_KEY_UP = four_cc('_', 'K', 'Y', 'U'),
    B_MOUSE_DOWN = four_cc('_', 'M', 'D', 'N'),
    B_MOUSE_UP = four_cc('_', 'M', 'U', 'P'),
    B_MOUSE_MOVED = four_cc('_', 'M', 'M', 'V'),
};

// Names for dumps: "FOLLOW_RIGHT|FOLLOW_BOTTOM", "TITLED", "NOT_CLOSABLE|...".
std::string resizing_mode_name(uint32 mode);
std::string view_flags_name(uint32 flags);
std::string window_look_name(uint32 look);
std::string window_feel_name(uint32 feel);
std::string window_flags_name(uint32 flags);
std::string border_style_name(uint32 border);
