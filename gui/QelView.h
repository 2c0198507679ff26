// A drawing view: a window's top view, a VIEW or a tab page.
//
// It replays its picture whenever it paints (while its window's updates are
// on), keeps the pointer and key state that MOUSE MESSAGE$, ISMOUSEIN and
// keyboard MESSAGE$ read, and, once it is a drop zone, turns dropped files
// into event entries of its window.
#pragma once

#include <memory>
#include <string>

#include "PointerState.h"
#include "View.h"

class QelView : public BView {
public:
    QelView(BRect frame, const char *name, uint32 resizingMode, uint32 flags);
    ~QelView() override;

    const char *ClassName() const override { return "QelView"; }

    void MessageReceived(BMessage *message) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseUp(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage *dragMessage) override;
    void KeyDown(const char *bytes, int32 numBytes) override;
    void KeyUp(const char *bytes, int32 numBytes) override;
    void AttachedToWindow() override;
    void DetachedFromWindow() override;

    std::string Describe() const override;

    BPicture *picture = nullptr;
    int32 mouseOutside = 1;
    int32 mouseX = 0;
    int32 mouseY = 0;
    int32 mouseLButton = 0;
    int32 mouseMButton = 0;
    int32 mouseRButton = 0;
    bool dropEnabled = false;
    std::string pressedKeys;
    // The pointer state above, as the interpreter's thread reads it.
    const std::shared_ptr<PointerCell> pointerCell = std::make_shared<PointerCell>();

private:
    void readPointer();
    void publishPointer();
};

// The name of a key for keyboard MESSAGE$: the modifier prefixes ("ctrl-",
// "command-", "option-", "shift-") and the key's name ("f5", "left", "del",
// ...) or its own bytes.
std::string gui_key_name(const char *bytes, int32 numBytes, int32 key, uint32 modifiers);
