#include "RadioButton.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// A radio button that a click only turns on; the group logic lives in
// BRadioButton.
class RadioWidget : public QRadioButton {
public:
    RadioWidget() { setAutoExclusive(false); }

protected:
    void nextCheckState() override { setChecked(true); }
};

}  // namespace

BRadioButton::BRadioButton(BRect frame, const char *name, const char *label, BMessage *message,
                           uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new RadioWidget) {
    // Qt fills buttons with the button colour; a radio button shows on its
    // view colour, which is its parent's (Control.h).
    button()->setBackgroundRole(QPalette::Window);
    button()->setText(label_text(Label()));
    QObject::connect(button(), &QRadioButton::clicked, button(), [this] { userClicked(); });
}

QRadioButton *BRadioButton::button() const {
    return static_cast<QRadioButton *>(Widget());
}

void BRadioButton::userClicked() {
    if (Value() != B_CONTROL_OFF) {
        valueChanged();  // stays as it was
        return;
    }
    SetValue(B_CONTROL_ON);
    Invoke();
}

void BRadioButton::SetValue(int32 newValue) {
    if (newValue != B_CONTROL_OFF && Parent()) {
        for (int32 i = 0; i < Parent()->CountChildren(); i++) {
            // Children of other classes give null and are passed over. Siblings are switched off
            // through BControl directly, which skips another group scan.
            auto *sibling = dynamic_cast<BRadioButton *>(Parent()->ChildAt(i));
            if (sibling && sibling != this && sibling->Value() != B_CONTROL_OFF)
                sibling->BControl::SetValue(B_CONTROL_OFF);
        }
    }
    BControl::SetValue(newValue);
}

void BRadioButton::labelChanged() {
    button()->setText(label_text(Label()));
}

void BRadioButton::valueChanged() {
    // setChecked() emits toggled when the state changes; the blocker keeps this update silent.
    QSignalBlocker blocker(button());
    button()->setChecked(Value() != B_CONTROL_OFF);
}

std::string BRadioButton::describeState() const {
    return button()->isChecked() ? " shown=on" : " shown=off";
}
