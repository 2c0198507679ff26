// A picture button: a control that shows one of four recorded pictures
// (Picture.h) instead of a label, by its state: enabled or disabled, on or
// off.
//
// A one-state button shows its off picture, and its on picture while the
// user holds it down; letting go over it sends the message. A two-state
// button shows the picture of its value (on or off) and the other one while
// it is held down; letting go over it flips the value and then sends the
// message. Space does the same as a click while the button has the focus
// (B_NAVIGABLE). A state without a picture shows only the view colour.
//
// The button keeps copies of the pictures it is given.
#pragma once

#include <memory>

#include "Control.h"
#include "Picture.h"

enum : uint32 {
    B_ONE_STATE_BUTTON = 0,
    B_TWO_STATE_BUTTON = 1,
};

class BPictureButton : public BControl {
public:
    BPictureButton(BRect frame, const char *name, const BPicture *off, const BPicture *on,
                   BMessage *message, uint32 behavior = B_ONE_STATE_BUTTON,
                   uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                   uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
    ~BPictureButton() override;

    const char *ClassName() const override { return "BPictureButton"; }

    void SetEnabledOn(const BPicture *picture);
    void SetEnabledOff(const BPicture *picture);
    void SetDisabledOn(const BPicture *picture);
    void SetDisabledOff(const BPicture *picture);
    const BPicture *EnabledOn() const { return enabledOn.get(); }
    const BPicture *EnabledOff() const { return enabledOff.get(); }
    const BPicture *DisabledOn() const { return disabledOn.get(); }
    const BPicture *DisabledOff() const { return disabledOff.get(); }

    uint32 Behavior() const { return behavior; }
    void SetFlags(uint32 newFlags) override;

    std::string Describe() const override;

    // The layer's event plumbing (the button's widget); not for GUI code.
    void paintButton(QPainter &painter);
    void pressed();
    void pointerMoved(bool inside);
    void released(bool inside);
    void keyClicked();

private:
    void click();
    void setPicture(std::unique_ptr<BPicture> *slot, const BPicture *picture);

    std::unique_ptr<BPicture> enabledOn;
    std::unique_ptr<BPicture> enabledOff;
    std::unique_ptr<BPicture> disabledOn;
    std::unique_ptr<BPicture> disabledOff;
    uint32 behavior;
    bool tracking = false;
    bool trackingInside = false;
};
