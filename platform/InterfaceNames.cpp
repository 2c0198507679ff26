// Names of the layer's constants, for the test agent's dumps.
#include "InterfaceDefs.h"

#include <cstdio>

namespace {

// A row of a name table: the bits that must be set together and the text that stands for them.
struct FlagName {
    uint32 value;
    const char *name;
};

// Joins the names of the set bits with '|'; "0" when none is set; bits
// without a name show as a hexadecimal rest.
std::string join_flags(uint32 flags, const FlagName *names, size_t count) {
    std::string text;
    uint32 rest = flags;
    for (size_t i = 0; i < count; i++) {
        // An entry counts when all its bits are set, so a row may cover several bits. The test
        // reads flags and not rest, so rows that share bits would each be named.
        if ((flags & names[i].value) == names[i].value) {
            if (!text.empty()) text += '|';
            text += names[i].name;
            rest &= ~names[i].value;
        }
    }
    // For view flags 0x81 the loop names bit 0x01 and leaves 0x80, which gives "WILL_DRAW|0x80".
    if (rest != 0) {
        // Room enough: "0x", at most eight digits and the terminator take 11 bytes.
        char buffer[16];
        snprintf(buffer, sizeof buffer, "0x%x", unsigned(rest));
        if (!text.empty()) text += '|';
        text += buffer;
    }
    return text.empty() ? "0" : text;
}

}  // namespace

// Names the two nibbles separately and joins them, so both halves appear even when one is zero:
// 0x22 gives "FOLLOW_RIGHT|FOLLOW_BOTTOM" and 0 gives "FOLLOW_NONE|FOLLOW_NONE". Bits above the
// low byte leave no trace in the text.
std::string resizing_mode_name(uint32 mode) {
    std::string text;
    switch (mode & kFollowHorizontalMask) {
    case 0: text = "FOLLOW_NONE"; break;
    case B_FOLLOW_LEFT: text = "FOLLOW_LEFT"; break;
    case B_FOLLOW_RIGHT: text = "FOLLOW_RIGHT"; break;
    case B_FOLLOW_LEFT_RIGHT: text = "FOLLOW_LEFT_RIGHT"; break;
    case B_FOLLOW_H_CENTER: text = "FOLLOW_H_CENTER"; break;
    // Reached by mixtures without a constant of their own, such as 0x05 (left with centre).
    default: text = "FOLLOW_H?"; break;
    }
    text += '|';
    switch (mode & kFollowVerticalMask) {
    case 0: text += "FOLLOW_NONE"; break;
    case B_FOLLOW_TOP: text += "FOLLOW_TOP"; break;
    case B_FOLLOW_BOTTOM: text += "FOLLOW_BOTTOM"; break;
    case B_FOLLOW_TOP_BOTTOM: text += "FOLLOW_TOP_BOTTOM"; break;
    case B_FOLLOW_V_CENTER: text += "FOLLOW_V_CENTER"; break;
    default: text += "FOLLOW_V?"; break;
    }
    return text;
}

std::string view_flags_name(uint32 flags) {
    // The order of the rows is the order of the names in the text.
    static const FlagName names[] = {
        {B_WILL_DRAW, "WILL_DRAW"},
        {B_PULSE_NEEDED, "PULSE_NEEDED"},
        {B_NAVIGABLE_JUMP, "NAVIGABLE_JUMP"},
        {B_FRAME_EVENTS, "FRAME_EVENTS"},
        {B_NAVIGABLE, "NAVIGABLE"},
        {B_FULL_UPDATE_ON_RESIZE, "FULL_UPDATE_ON_RESIZE"},
        {B_DRAW_ON_CHILDREN, "DRAW_ON_CHILDREN"},
    };
    return join_flags(flags, names, sizeof names / sizeof names[0]);
}

std::string window_look_name(uint32 look) {
    switch (look) {
    case B_TITLED_WINDOW_LOOK: return "TITLED";
    case B_DOCUMENT_WINDOW_LOOK: return "DOCUMENT";
    case B_MODAL_WINDOW_LOOK: return "MODAL";
    case B_FLOATING_WINDOW_LOOK: return "FLOATING";
    case B_BORDERED_WINDOW_LOOK: return "BORDERED";
    case B_NO_BORDER_WINDOW_LOOK: return "NO_BORDER";
    }
    // A number without a constant stays visible in decimal: 9 gives "LOOK_9".
    return "LOOK_" + std::to_string(look);
}

std::string window_feel_name(uint32 feel) {
    switch (feel) {
    case B_NORMAL_WINDOW_FEEL: return "NORMAL";
    case B_MODAL_APP_WINDOW_FEEL: return "MODAL_APP";
    case B_MODAL_ALL_WINDOW_FEEL: return "MODAL_ALL";
    case B_FLOATING_APP_WINDOW_FEEL: return "FLOATING_APP";
    case B_FLOATING_ALL_WINDOW_FEEL: return "FLOATING_ALL";
    }
    // Zero ends up here too, since the feels start at 1: it gives "FEEL_0".
    return "FEEL_" + std::to_string(feel);
}

std::string window_flags_name(uint32 flags) {
    // B_NOT_RESIZABLE has no row because it is two flags in one: it shows as
    // "NOT_H_RESIZABLE|NOT_V_RESIZABLE". With a row of its own, join_flags would print all three
    // names.
    static const FlagName names[] = {
        {B_NOT_MOVABLE, "NOT_MOVABLE"},
        {B_NOT_CLOSABLE, "NOT_CLOSABLE"},
        {B_NOT_ZOOMABLE, "NOT_ZOOMABLE"},
        {B_NOT_MINIMIZABLE, "NOT_MINIMIZABLE"},
        {B_NOT_H_RESIZABLE, "NOT_H_RESIZABLE"},
        {B_NOT_V_RESIZABLE, "NOT_V_RESIZABLE"},
        {B_WILL_ACCEPT_FIRST_CLICK, "WILL_ACCEPT_FIRST_CLICK"},
        {B_AVOID_FRONT, "AVOID_FRONT"},
        {B_AVOID_FOCUS, "AVOID_FOCUS"},
        {B_NO_WORKSPACE_ACTIVATION, "NO_WORKSPACE_ACTIVATION"},
        {B_ASYNCHRONOUS_CONTROLS, "ASYNCHRONOUS_CONTROLS"},
    };
    return join_flags(flags, names, sizeof names / sizeof names[0]);
}

std::string border_style_name(uint32 border) {
    switch (border) {
    case B_PLAIN_BORDER: return "PLAIN";
    case B_FANCY_BORDER: return "FANCY";
    case B_NO_BORDER: return "NONE";
    }
    // Zero is B_PLAIN_BORDER and has a name, so the first number to come out this way is 3, as
    // "BORDER_3".
    return "BORDER_" + std::to_string(border);
}
