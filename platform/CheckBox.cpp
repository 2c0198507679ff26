#include "CheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

BCheckBox::BCheckBox(BRect frame, const char *name, const char *label, BMessage *message,
                     uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new QCheckBox) {
    // Qt fills buttons with the button colour; a check box shows on its
    // view colour, which is its parent's (Control.h).
    box()->setBackgroundRole(QPalette::Window);
    box()->setText(label_text(Label()));
    QObject::connect(box(), &QCheckBox::clicked, box(), [this](bool checked) {
        SetValue(checked ? B_CONTROL_ON : B_CONTROL_OFF);
        Invoke();
    });
}

QCheckBox *BCheckBox::box() const {
    return static_cast<QCheckBox *>(Widget());
}

void BCheckBox::labelChanged() {
    box()->setText(label_text(Label()));
}

void BCheckBox::valueChanged() {
    // setChecked() emits toggled, though not clicked; the blocker silences that too.
    QSignalBlocker blocker(box());
    box()->setChecked(Value() != B_CONTROL_OFF);
}

std::string BCheckBox::describeState() const {
    return box()->isChecked() ? " shown=on" : " shown=off";
}
