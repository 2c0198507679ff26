/*
 * Turns the pointer, key and drop messages of a drawing view into state that other code polls. The
 * mouse handlers go through readPointer, which samples the pointer and copies the fields into
 * pointerCell, the shared cell through which another thread sees them; attaching and detaching
 * update the cell's inWindow flag too. Key handlers keep the text of the latest press in
 * pressedKeys, built by gui_key_name. Dropped files and painting depend on the owner being a
 * QelWindow: one receives the event entries, the other asks it whether updates are on.
 */
#include "QelView.h"

#include <cmath>

#include "Message.h"
#include "QelWindow.h"

namespace {

// A coordinate truncated toward zero, held within int32.
int32 truncated(float value) {
    // The tests come before the cast because converting a NaN or an out-of-range float to an
    // integer is undefined in C++. As a float, 2147483647 rounds up to 2147483648, so the upper
    // test catches exactly the values that no longer fit. In range, 12.9 gives 12 and -0.5 gives
    // 0.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return 2147483647;
    if (value <= -2147483648.0f) return -2147483647 - 1;
    return int32(value);
}

// Indexed by key code minus 2, so the order of the names matters: key 2 is "f1" and key 13 is
// "f12".
const char *const kFunctionKeys[] = {"f1", "f2", "f3", "f4",  "f5",  "f6",
                                     "f7", "f8", "f9", "f10", "f11", "f12"};

// The name of a key by the first byte of its character; null for keys named
// by their own bytes.
const char *nameOfByte(signed char byte, int32 key) {
    // The byte is signed, so the lead byte of a multi-byte UTF-8 character is negative here,
    // matches no case and falls through to null.
    switch (byte) {
    case 1: return "home";
    case 4: return "end";
    case 5: return "insert";
    case 8: return "backspace";
    case 9: return "tab";
    case 10: return "enter";
    case 11: return "pageup";
    case 12: return "pagedown";
    case 27: return "esc";
    case 28: return "left";
    case 29: return "right";
    case 30: return "up";
    case 31: return "down";
    case 127: return "del";
    // Function keys and the three keys after them share byte 16, so only the key code tells them
    // apart: key 6 takes index 4 and gives "f5". A key code of 0, as when the message carried
    // none, gives null.
    case 16:
        if (key >= 2 && key <= 13) return kFunctionKeys[key - 2];
        if (key == 14) return "print";
        if (key == 15) return "scroll";
        if (key == 16) return "pause";
        return nullptr;
    }
    return nullptr;
}

}  // namespace

// The prefixes are added in a fixed order, whatever order the keys went down in, so one
// combination has one spelling: byte 28 with control and shift held gives "ctrl-shift-left".
std::string gui_key_name(const char *bytes, int32 numBytes, int32 key, uint32 modifiers) {
    std::string text;
    if (modifiers & B_CONTROL_KEY) text += "ctrl-";
    if (modifiers & B_COMMAND_KEY) text += "command-";
    if (modifiers & B_OPTION_KEY) text += "option-";
    if (modifiers & B_SHIFT_KEY) text += "shift-";
    // The length is tested before the first byte is read, so an empty key yields just its
    // prefixes. Only that first byte picks a name; without one, the whole byte sequence is
    // appended, which keeps a multi-byte character intact.
    const char *name = numBytes > 0 ? nameOfByte(static_cast<signed char>(bytes[0]), key) : nullptr;
    if (name)
        text += name;
    else
        text.append(bytes, size_t(numBytes > 0 ? numBytes : 0));
    return text;
}

QelView::QelView(BRect frame, const char *name, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags) {}

// The view owns its picture and deletes it here. The cell is shared and can outlive the view, so
// it is reset rather than left with the last pointer position.
QelView::~QelView() {
    delete picture;
    // Whoever still holds the cell finds no view in a window any more.
    pointerCell->Set(PointerState());
}

// Copies the fields into a local state and hands it over in one Set, so that the cell is not
// filled field by field. Any change to the mouse fields has to be followed by this call, or
// readers of the cell keep the old values.
void QelView::publishPointer() {
    PointerState state;
    state.outside = mouseOutside;
    state.x = mouseX;
    state.y = mouseY;
    state.primary = mouseLButton;
    state.tertiary = mouseMButton;
    state.secondary = mouseRButton;
    state.inWindow = Window() != nullptr;
    pointerCell->Set(state);
}

void QelView::AttachedToWindow() {
    BView::AttachedToWindow();
    // The cell's inWindow flag comes from Window(), which has just changed; without this call it
    // would stay stale until the first mouse event.
    publishPointer();
}

void QelView::DetachedFromWindow() {
    BView::DetachedFromWindow();
    // Window() still answers the old window here: the state says none.
    PointerState state = pointerCell->Get();
    // Only this flag changes; the last position and buttons stay in the cell, which is why the
    // state is read back first.
    state.inWindow = false;
    pointerCell->Set(state);
}

void QelView::Draw(BRect) {
    QelWindow *window = dynamic_cast<QelWindow *>(Window());
    // In a window of another class, or in none, nothing is painted. The flag is read at each
    // paint, so what was skipped while it was 0 appears with the next paint after it is set again.
    if (window && window->updatesEnabled) DrawPicture(picture);
}

void QelView::MessageReceived(BMessage *message) {
    // Everything but a drop on an enabled zone goes to the base class, including drops that arrive
    // while dropEnabled is still false.
    if (message->what != B_SIMPLE_DATA || !dropEnabled) {
        BView::MessageReceived(message);
        return;
    }
    QelWindow *window = dynamic_cast<QelWindow *>(Window());
    if (!window) return;
    // The files of this drop replace those of an earlier one not yet collected.
    std::vector<std::string> entries;
    std::string path;
    // The index runs until FindRef fails, so one entry is made per file, in message order. In a
    // view named "canvas", the path /tmp/a gives "canvas:_Dropped:/tmp/a|"; the closing bar ends
    // the entry.
    for (int32 i = 0; message->FindRef("refs", &path, i) == B_OK; i++)
        entries.push_back(std::string(Name()) + ":_Dropped:" + path + "|");
    window->replaceDrops(std::move(entries));
}

// The position and buttons come from GetMouse and not from the handlers' arguments, so pressing,
// releasing and moving share one path. Each button becomes 1 or 0 by its own mask bit, so several
// can be down at once. mouseOutside is left alone, since only MouseMoved learns about transit.
void QelView::readPointer() {
    BPoint where;
    uint32 buttons = 0;
    GetMouse(&where, &buttons, true);
    mouseX = truncated(where.x);
    mouseY = truncated(where.y);
    mouseLButton = (buttons & B_PRIMARY_MOUSE_BUTTON) ? 1 : 0;
    mouseMButton = (buttons & B_TERTIARY_MOUSE_BUTTON) ? 1 : 0;
    mouseRButton = (buttons & B_SECONDARY_MOUSE_BUTTON) ? 1 : 0;
    publishPointer();
}

void QelView::MouseDown(BPoint) {
    readPointer();
}

void QelView::MouseUp(BPoint) {
    readPointer();
}

void QelView::MouseMoved(BPoint, uint32 transit, const BMessage *) {
    readPointer();
    if (transit == B_ENTERED_VIEW || transit == B_INSIDE_VIEW)
        mouseOutside = 0;
    else if (transit == B_EXITED_VIEW || transit == B_OUTSIDE_VIEW)
        mouseOutside = 1;
    // readPointer has already published, but with the earlier mouseOutside; this second call
    // carries the new value to the cell.
    publishPointer();
}

void QelView::KeyDown(const char *bytes, int32 numBytes) {
    // Cleared first, so the string holds the latest press only and presses do not pile up.
    pressedKeys.clear();
    BMessage *message = Window() ? Window()->CurrentMessage() : nullptr;
    // Key code and modifiers travel in the window's current message. When there is none, as when
    // the method is called directly, the raw bytes are kept without prefix or name.
    if (!message) {
        pressedKeys.assign(bytes, size_t(numBytes));
        return;
    }
    // Both start at 0, which means no prefix and no function key name if the message lacks the
    // field.
    int32 key = 0;
    int32 modifiers = 0;
    message->FindInt32("key", &key);
    message->FindInt32("modifiers", &modifiers);
    pressedKeys = gui_key_name(bytes, numBytes, key, uint32(modifiers));
    // Tab stays here, so that it does not move the focus away.
    if (!(numBytes > 0 && bytes[0] == B_TAB)) BView::KeyDown(bytes, numBytes);
}

void QelView::KeyUp(const char *bytes, int32 numBytes) {
    // Once a key is released nothing is reported as pressed, even if another key is still held
    // down.
    pressedKeys.clear();
    BView::KeyUp(bytes, numBytes);
}

std::string QelView::Describe() const {
    // A view that has no picture yet is reported with a count of 0.
    return BView::Describe() + " picture=" + std::to_string(picture ? picture->CountOperations() : 0) +
           " mouse=" + std::to_string(mouseX) + ":" + std::to_string(mouseY) + ":" +
           std::to_string(mouseLButton) + ":" + std::to_string(mouseMButton) + ":" +
           std::to_string(mouseRButton) + " outside=" + std::to_string(mouseOutside) +
           (dropEnabled ? " dropzone" : "");
}
