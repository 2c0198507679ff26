/*
 * Draws a control by replaying one of four stored pictures, and turns mouse and key events into
 * clicks. The Qt widget holds a back pointer to its button and forwards events; the button keeps
 * the press state in tracking and trackingInside and picks the picture at paint time. A press
 * starts tracking, moves update whether the pointer is inside, and a release ends it and clicks
 * only when inside. Mouse and space key meet in click(), which changes the value if needed and
 * then invokes.
 */
#include "PictureButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

// The Qt widget of a picture button: paints through the button and hands it
// the left mouse button and the space key.
class PictureButtonWidget : public QWidget {
public:
    PictureButtonWidget() { setFocusPolicy(Qt::NoFocus); }

    BPictureButton *button = nullptr;

protected:
    void paintEvent(QPaintEvent *) override {
        if (!button) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        button->paintButton(painter);
    }
    void mousePressEvent(QMouseEvent *event) override {
        if (button && event->button() == Qt::LeftButton) button->pressed();
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent *event) override {
        // The position is tested against the widget's own rectangle, because Qt keeps sending
        // moves to the pressed widget after the pointer has left it.
        if (button) button->pointerMoved(rect().contains(event->position().toPoint()));
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (button && event->button() == Qt::LeftButton)
            button->released(rect().contains(event->position().toPoint()));
        event->accept();
    }
    void keyPressEvent(QKeyEvent *event) override {
        // Auto-repeat is left out so that holding space clicks once; refused keys go to QWidget,
        // which lets the parent have them.
        if (button && event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
            button->keyClicked();
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

int32 operationCount(const BPicture *picture) {
    // -1 tells a missing picture from an empty one, which counts 0.
    return picture ? picture->CountOperations() : -1;
}

}  // namespace

BPictureButton::BPictureButton(BRect frame, const char *name, const BPicture *off,
                               const BPicture *on, BMessage *message, uint32 behavior,
                               uint32 resizingMode, uint32 flags)
    : BControl(frame, name, "", message, resizingMode, flags, new PictureButtonWidget),
      behavior(behavior) {
    static_cast<PictureButtonWidget *>(Widget())->button = this;
    setPicture(&enabledOff, off);
    setPicture(&enabledOn, on);
    // Sets the focus policy, which the widget's constructor left at NoFocus.
    SetFlags(flags);
}

BPictureButton::~BPictureButton() {
    // The widget goes with the view; it must not call back into it meanwhile.
    if (Widget()) static_cast<PictureButtonWidget *>(Widget())->button = nullptr;
}

void BPictureButton::setPicture(std::unique_ptr<BPicture> *slot, const BPicture *picture) {
    // The copy is made before reset() deletes the old picture, so passing the button's own current
    // picture works.
    slot->reset(picture ? new BPicture(*picture) : nullptr);
    Invalidate();
}

void BPictureButton::SetEnabledOn(const BPicture *picture) {
    setPicture(&enabledOn, picture);
}

void BPictureButton::SetEnabledOff(const BPicture *picture) {
    setPicture(&enabledOff, picture);
}

void BPictureButton::SetDisabledOn(const BPicture *picture) {
    setPicture(&disabledOn, picture);
}

void BPictureButton::SetDisabledOff(const BPicture *picture) {
    setPicture(&disabledOff, picture);
}

void BPictureButton::SetFlags(uint32 newFlags) {
    BControl::SetFlags(newFlags);
    if (Widget()) Widget()->setFocusPolicy((newFlags & B_NAVIGABLE) ? Qt::TabFocus : Qt::NoFocus);
}

// A two-state button with its value on shows the off picture while held inside, and the on picture
// again once the pointer leaves.
void BPictureButton::paintButton(QPainter &painter) {
    bool on = Value() == B_CONTROL_ON;
    // While held down over the button it shows the state a release gives.
    if (tracking && trackingInside) on = behavior == B_ONE_STATE_BUTTON ? true : !on;
    const BPicture *picture = IsEnabled() ? (on ? enabledOn.get() : enabledOff.get())
                                          : (on ? disabledOn.get() : disabledOff.get());
    if (!picture) return;
    BPicture::Player player{painter, State()};
    picture->Play(player);
}

void BPictureButton::pressed() {
    if (!IsEnabled()) return;
    tracking = true;
    trackingInside = true;
    Invalidate();
}

void BPictureButton::pointerMoved(bool inside) {
    if (!tracking || inside == trackingInside) return;
    trackingInside = inside;
    Invalidate();
}

void BPictureButton::released(bool inside) {
    if (!tracking) return;
    // Tracking ends before click() runs, otherwise a repaint would invert the new value.
    tracking = false;
    trackingInside = false;
    Invalidate();
    if (inside) click();
}

void BPictureButton::keyClicked() {
    if (IsEnabled()) click();
}

void BPictureButton::click() {
    // The value flips before Invoke(), so it is already the new one when the message goes out.
    if (behavior == B_TWO_STATE_BUTTON) SetValue(Value() == B_CONTROL_ON ? B_CONTROL_OFF : B_CONTROL_ON);
    Invoke();
}

std::string BPictureButton::Describe() const {
    return BControl::Describe() +
           (behavior == B_TWO_STATE_BUTTON ? " behavior=two-state" : " behavior=one-state") +
           " pictures on=" + std::to_string(operationCount(enabledOn.get())) +
           " off=" + std::to_string(operationCount(enabledOff.get())) +
           " disabled-on=" + std::to_string(operationCount(disabledOn.get())) +
           " disabled-off=" + std::to_string(operationCount(disabledOff.get()));
}
