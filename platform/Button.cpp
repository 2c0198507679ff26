/*
 * Wraps a QPushButton and turns its clicked signal into Invoke().
 */
#include "Button.h"

#include <QPushButton>

BButton::BButton(BRect frame, const char *name, const char *label, BMessage *message,
                 uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new QPushButton) {
    button()->setText(label_text(Label()));
    // Inside a QDialog, Qt could otherwise let Return press this button as an automatic default.
    button()->setAutoDefault(false);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] { Invoke(); });
}

QPushButton *BButton::button() const {
    // The cast holds because the constructor gave the base a QPushButton.
    return static_cast<QPushButton *>(Widget());
}

void BButton::labelChanged() {
    button()->setText(label_text(Label()));
}
