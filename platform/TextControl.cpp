#include "TextControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include "Colors.h"

namespace {

// The control's widget: the label painted on the view colour, the field as
// its child, to which it hands the focus.
class TextControlWidget : public QWidget {
public:
    BTextControl *owner = nullptr;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        if (owner) owner->paintLabel(painter);
    }
};

// Reports the field's loss of the focus to the control.
class FocusWatcher : public QObject {
public:
    FocusWatcher(BTextControl *control, QObject *parent) : QObject(parent), control(control) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (focus_moved_within_window(event)) control->userCommitted(true);
        // False lets the field handle the event itself as well.
        return false;
    }

private:
    BTextControl *control;
};

}  // namespace

BTextControl::BTextControl(BRect frame, const char *name, const char *label, const char *text,
                           BMessage *message, uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new TextControlWidget) {
    static_cast<TextControlWidget *>(Widget())->owner = this;
    lineEdit = new QLineEdit(Widget());
    // A field holds whatever text it is given: no limit of its own.
    lineEdit->setMaxLength(std::numeric_limits<int>::max());
    lineEdit->setText(QString::fromUtf8(text ? text : ""));
    lineEdit->setCursorPosition(0);
    reportedText = Text();
    Widget()->setFocusProxy(lineEdit);
    QObject::connect(lineEdit, &QLineEdit::returnPressed, lineEdit,
                     [this] { userCommitted(false); });
    focusWatcher = new FocusWatcher(this, lineEdit);
    lineEdit->installEventFilter(focusWatcher);
    // The control is as high as its font needs, whatever the frame says: a
    // lower one would cut the typed text. Its top stays where it was put.
    ResizeTo(Bounds().Width(), preferredHeight());
    layoutOwnWidgets();
}

float BTextControl::preferredHeight() const {
    return float(std::max(lineEdit->minimumSizeHint().height(), 1) - 1);
}

void BTextControl::GetPreferredSize(float *width, float *height) {
    if (width) *width = Bounds().Width();
    if (height) *height = preferredHeight();
}

BTextControl::~BTextControl() {
    // The field outlives this part of the control: it must not call back.
    delete focusWatcher;
    // The widget lives until the base destructor deletes it; a paint before then finds no owner
    // and skips the label.
    static_cast<TextControlWidget *>(Widget())->owner = nullptr;
}

void BTextControl::SetText(const char *text) {
    lineEdit->setText(QString::fromUtf8(text ? text : ""));
    lineEdit->setCursorPosition(0);
    reportedText = Text();
}

std::string BTextControl::Text() const {
    QByteArray bytes = lineEdit->text().toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

void BTextControl::SetDivider(float position) {
    // NaN needs its own test, since std::max(NaN, 0) would answer NaN.
    divider = std::isnan(position) ? 0 : std::max(position, 0.0f);
    layoutOwnWidgets();
    Invalidate();
}

void BTextControl::SetTypingHidden(bool hidden) {
    lineEdit->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
}

bool BTextControl::IsTypingHidden() const {
    return lineEdit->echoMode() == QLineEdit::Password;
}

void BTextControl::SetEnabled(bool enabled) {
    BControl::SetEnabled(enabled);
    lineEdit->setEnabled(enabled);
}

void BTextControl::userCommitted(bool focusLost) {
    std::string text = Text();
    // Enter sends even an unchanged text; losing the focus does not.
    if (focusLost && text == reportedText) return;
    if (!IsEnabled()) return;
    // Stored before Invoke, so a focus loss while the message is handled does not send the same
    // text again.
    reportedText = text;
    Invoke();
}

void BTextControl::paintLabel(QPainter &painter) {
    paint_label(painter, Widget(), ViewColor(), Label(), pixel_from_coordinate(divider), IsEnabled());
}

void BTextControl::labelChanged() {
    Widget()->update();
}

void BTextControl::layoutOwnWidgets() {
    QRect area = Widget()->rect();
    // Keeps the field at least one pixel wide: in a width of 100, a divider at 150 gives left 99
    // and width 1.
    int left = std::min(pixel_from_coordinate(divider), std::max(area.width() - 1, 0));
    lineEdit->setGeometry(left, 0, std::max(area.width() - left, 1), area.height());
}

std::string BTextControl::describeState() const {
    char number[32];
    snprintf(number, sizeof number, "%g", double(divider));
    return " text=\"" + Text() + "\" divider=" + number +
           (IsTypingHidden() ? " typing=hidden" : " typing=shown");
}
