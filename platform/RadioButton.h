// A radio button. The radio buttons with the same parent view form a group:
// turning one on turns the others off. The user's click turns an unselected
// button on and sends its message; clicking the selected one changes nothing.
//
// The group is ours, not Qt's: Qt's exclusive groups refuse to turn their
// checked button off, and the program may turn any button off (SetValue(0)).
// SetValue(1) turns the button's siblings off, without messages.
#pragma once

#include "Control.h"

class QRadioButton;

class BRadioButton : public BControl {
public:
    BRadioButton(BRect frame, const char *name, const char *label, BMessage *message,
                 uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                 uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    const char *ClassName() const override { return "BRadioButton"; }

    void SetValue(int32 newValue) override;

protected:
    std::string describeState() const override;
    void labelChanged() override;
    void valueChanged() override;

private:
    QRadioButton *button() const;
    void userClicked();
};
