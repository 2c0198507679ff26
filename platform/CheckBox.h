// A check box: the user's click turns it on (value 1) or off (0) and sends
// its message; the value the program sets shows without a message. Any value
// other than 0 shows as ticked.
#pragma once

#include "Control.h"

class QCheckBox;

class BCheckBox : public BControl {
public:
    BCheckBox(BRect frame, const char *name, const char *label, BMessage *message,
              uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
              uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    const char *ClassName() const override { return "BCheckBox"; }

protected:
    std::string describeState() const override;
    void labelChanged() override;
    void valueChanged() override;

private:
    QCheckBox *box() const;
};
