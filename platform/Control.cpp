/*
 * Keeps a control's label, value, enabled state and message in step with its Qt widget and its
 * window. SetLabel(), SetValue() and SetEnabled() store the new state first, so that the subclass
 * hook or the widget sees it, and then invalidate the view; none of them sends a message. Colour
 * goes one way, from the view to the widget's palette, so apply_view_color() has to run after
 * SetViewColor().
 */
#include "Control.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "Colors.h"
#include "Message.h"
#include "Window.h"

QString label_text(const char *label) {
    return QString::fromUtf8(label ? label : "").replace(QLatin1Char('&'), QLatin1String("&&"));
}

void apply_view_color(BView *view) {
    QWidget *widget = view ? view->Widget() : nullptr;
    if (!widget) return;
    QColor color = to_qcolor(view->ViewColor());
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    // A list paints its items on the base colour.
    if (qobject_cast<QAbstractItemView *>(widget)) palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    widget->update();
}

void paint_label(QPainter &painter, QWidget *widget, rgb_color background, const char *label,
                 int width, bool enabled) {
    QRect area = widget->rect();
    painter.fillRect(area, to_qcolor(background));
    // The background is filled before this test, so an empty label or a width of zero still clears
    // the whole widget.
    if (!label || !*label || width <= 0) return;
    painter.setPen(widget->palette().color(enabled ? QPalette::Active : QPalette::Disabled,
                                           QPalette::WindowText));
    painter.setFont(widget->font());
    // Drawn without Qt's mnemonic flag, so '&' shows as it is; text passed through label_text()
    // first would show it twice.
    painter.drawText(QRect(0, 0, width, area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromUtf8(label));
}

bool focus_moved_within_window(const QEvent *event) {
    if (event->type() != QEvent::FocusOut) return false;
    // The cast relies on the type test above: other events are not QFocusEvents.
    Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

BControl::BControl(BRect frame, const char *name, const char *label, BMessage *message,
                   uint32 resizingMode, uint32 flags, QWidget *ownWidget)
    : BView(frame, name, resizingMode, flags, ownWidget), label(label ? label : ""),
      message(message) {
    ownWidget->setAutoFillBackground(true);
    SetViewColor(kPanelColor);
    apply_view_color(this);
}

BControl::~BControl() {
    delete message;
}

void BControl::SetLabel(const char *text) {
    label = text ? text : "";
    labelChanged();
    Invalidate();
}

void BControl::SetValue(int32 newValue) {
    value = newValue;
    valueChanged();
    Invalidate();
}

void BControl::SetEnabled(bool newEnabled) {
    enabled = newEnabled;
    if (Widget()) Widget()->setEnabled(enabled);
    Invalidate();
}

void BControl::SetMessage(BMessage *newMessage) {
    // Setting the message already held must change nothing, or the delete below would leave the
    // control with a dangling pointer.
    if (newMessage == message) return;
    delete message;
    message = newMessage;
}

status_t BControl::Invoke(const BMessage *other) {
    const BMessage *sent = other ? other : message;
    BWindow *window = Window();
    if (!sent || !window) return B_BAD_VALUE;
    // The source goes into a copy, so the message it is made from gains no "source" entry with
    // each use.
    BMessage copy = *sent;
    copy.AddPointer("source", static_cast<BView *>(this));
    window->PostMessage(copy);
    return B_OK;
}

void BControl::GetPreferredSize(float *width, float *height) {
    QSize hint = Widget() ? Widget()->sizeHint() : QSize(1, 1);
    // A size here is one less than the pixel count: a hint of 80 gives 79. A widget without a hint
    // reports -1, which is held at 1 and gives 0.
    if (width) *width = float(std::max(hint.width(), 1) - 1);
    if (height) *height = float(std::max(hint.height(), 1) - 1);
}

void BControl::ResizeToPreferred() {
    float width, height;
    GetPreferredSize(&width, &height);
    ResizeTo(width, height);
}

void BControl::AttachedToWindow() {
    // A control shows on the panel it lies on.
    if (Parent()) SetViewColor(Parent()->ViewColor());
    apply_view_color(this);
}

std::string BControl::Describe() const {
    std::string text = BView::Describe() + " label=\"" + label + "\" value=" + std::to_string(value);
    if (!enabled) text += " disabled";
    text += describeState();
    return text;
}
