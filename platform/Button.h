// A push button: sends its message when the user clicks it (or presses space
// while it has the focus).
#pragma once

#include "Control.h"

class QPushButton;

class BButton : public BControl {
public:
    BButton(BRect frame, const char *name, const char *label, BMessage *message,
            uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
            uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    const char *ClassName() const override { return "BButton"; }

protected:
    void labelChanged() override;

private:
    QPushButton *button() const;
};
