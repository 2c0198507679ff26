// A control: a view the user acts on, with a label, an integer value, an
// enabled state and a message it sends to its window when the user uses it.
//
// Invoke() hands a copy of the control's message to its window, with the
// control itself as the "source" pointer (as a BView, which is how the
// window's entry builders read it). Controls call Invoke only for what the
// user does: a value, a label or a text the program sets sends nothing.
//
// Each control shows a Qt widget of its own, passed to the constructor. When
// it is attached to a window it takes its parent's view colour, as the panel
// it sits on; apply_view_color() carries the view colour on to the Qt widget.
#pragma once

#include <string>

#include "View.h"

class BMessage;
class QPainter;
class QString;

// Values of two-state controls.
enum : int32 {
    B_CONTROL_OFF = 0,
    B_CONTROL_ON = 1,
};

class BControl : public BView {
public:
    ~BControl() override;

    const char *ClassName() const override { return "BControl"; }

    virtual void SetLabel(const char *text);
    const char *Label() const { return label.c_str(); }

    virtual void SetValue(int32 newValue);
    int32 Value() const { return value; }

    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }

    // The control takes the message (and deletes the one it had).
    void SetMessage(BMessage *newMessage);
    BMessage *Message() const { return message; }

    // Sends a copy of `other`, or of the control's own message, to the window.
    // B_BAD_VALUE when there is no message or no window.
    virtual status_t Invoke(const BMessage *other = nullptr);

    // Sizes the control to what its label and kind need.
    virtual void ResizeToPreferred();
    // Width and height (right - left, bottom - top) the control would like.
    virtual void GetPreferredSize(float *width, float *height);

    void AttachedToWindow() override;

    // The base view's line, the label, value and enabled state and what the
    // kind adds (describeState).
    std::string Describe() const override;

protected:
    // The kind's own state for Describe, starting with a blank.
    virtual std::string describeState() const { return ""; }

    BControl(BRect frame, const char *name, const char *label, BMessage *message,
             uint32 resizingMode, uint32 flags, QWidget *ownWidget);

    // Hooks for subclasses, after the state changed.
    virtual void labelChanged() {}
    virtual void valueChanged() {}

private:
    std::string label;
    int32 value = 0;
    bool enabled = true;
    BMessage *message = nullptr;
};

// A label as Qt should show it: '&' is Qt's mnemonic marker, so it is doubled.
QString label_text(const char *label);

// Carries a view's view colour to its Qt widget's palette (the background
// roles), for views whose widget Qt paints itself.
void apply_view_color(BView *view);

// Fills the widget with the background colour and draws the label in the
// widget's font, vertically centred, within the first `width` pixels (the
// label part of a text control or a menu field).
void paint_label(QPainter &painter, QWidget *widget, rgb_color background, const char *label,
                 int width, bool enabled);

// True for a focus-out event whose focus went to another widget of the same
// window (not to another window or a pop-up): a field left by the user.
bool focus_moved_within_window(const class QEvent *event);
