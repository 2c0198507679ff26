// A one-line text field with a label: the label sits left of the divider,
// the field takes the rest of the frame. The control takes the height that
// its font needs (the frame's top kept), so that the typed text shows whole.
//
// The field sends the control's message when the user presses Enter in it,
// and when it loses the focus with a text the user changed since the last
// message (or since the program last set it). Text set by the program sends
// nothing. With typing hidden the field shows placeholder characters.
#pragma once

#include <string>

#include "Control.h"

class QLineEdit;
class QObject;

class BTextControl : public BControl {
public:
    BTextControl(BRect frame, const char *name, const char *label, const char *text,
                 BMessage *message, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                 uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
    ~BTextControl() override;

    const char *ClassName() const override { return "BTextControl"; }

    void SetText(const char *text);
    std::string Text() const;

    // The x position, in the control, where the label ends and the field begins.
    void SetDivider(float position);
    float Divider() const { return divider; }

    void SetTypingHidden(bool hidden);
    bool IsTypingHidden() const;

    void SetEnabled(bool enabled) override;
    // The width it has, the height its font needs.
    void GetPreferredSize(float *width, float *height) override;

    // For the widget.
    void userCommitted(bool focusLost);
    void paintLabel(class QPainter &painter);
    QLineEdit *field() const { return lineEdit; }

protected:
    std::string describeState() const override;
    void labelChanged() override;
    void layoutOwnWidgets() override;

private:
    float preferredHeight() const;

    QLineEdit *lineEdit;
    QObject *focusWatcher;
    float divider = 0;
    std::string reportedText;  // the text as of the last message or program change
};
