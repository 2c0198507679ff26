/*
 * Builds an alert's window from Qt widgets on the GUI thread and carries the pressed button's
 * index back to the thread blocked in Go(). open() gets pointers to Go()'s local answer and
 * semaphore; a click handler writes the first, then releases the second. close() has to follow
 * that release and come before the object is deleted, because it frees the dialog that the
 * handlers belong to. The list of shown alerts has no lock, so its users must stay on the GUI
 * thread.
 */
#include "Alert.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "GuiThread.h"
#include "Window.h"

namespace {

constexpr int kIconSize = 32;
// The grey stripe behind the icon, and where the icon sits on it.
constexpr int kStripeWidth = 30;
constexpr int kIconLeft = 18;
constexpr int kTextWidth = 260;
// The width B_WIDTH_AS_USUAL gives a button whose label is shorter.
constexpr int kUsualButtonWidth = 75;
// The room on each side of a button's label, as the platform's alerts leave
// it (Qt's own push buttons leave only a few pixels).
constexpr int kButtonPadding = 10;

const QColor kBackground(216, 216, 216);
const QColor kStripe(184, 184, 184);

// The alerts on screen, oldest first (GUI thread only).
std::vector<BAlert *> shownAlerts;

// The alert's window: refuses every way of closing but its buttons.
class AlertDialog : public QDialog {
public:
    // CustomizeWindowHint drops the default title-bar controls, so asking for the title alone
    // leaves the bar without a close button.
    explicit AlertDialog(bool hasIcon)
        : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          hasIcon(hasIcon) {
        // BAlert::close() deletes the dialog itself; if Qt also deleted it on closing, the alert's
        // pointer would dangle.
        setAttribute(Qt::WA_DeleteOnClose, false);
        setModal(true);
        setWindowModality(Qt::ApplicationModal);
        setSizeGripEnabled(false);
    }

    // Escape and the window system's close request leave the alert open.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }

    // Escape is accepted so that it travels no further. Other keys go to QDialog, whose handling
    // of Return clicks the default button.
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), kBackground);
        // The icon starts at x = 18 and is 32 wide, so it overlaps the last 12 pixels of the
        // 30-pixel stripe and reaches beyond it.
        if (hasIcon) painter.fillRect(QRect(0, 0, kStripeWidth, height()), kStripe);
    }

private:
    bool hasIcon;
};

// A light bulb: the icon of an idea, which the style has none of.
QPixmap ideaIcon() {
    QPixmap pixmap(kIconSize, kIconSize);
    // A new pixmap's contents are undefined; without this the area around the bulb would show
    // garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rays.
    painter.setPen(QPen(QColor(255, 200, 0), 1.5));
    const QLineF rays[] = {{16, 0.5, 16, 3}, {4, 4, 6, 6}, {28, 4, 26, 6}, {0.5, 13, 3, 13},
                           {31.5, 13, 29, 13}};
    for (const QLineF &ray : rays) painter.drawLine(ray);
    // The glass: a round top narrowing to the neck.
    QPainterPath glass;
    glass.moveTo(12, 22);
    glass.cubicTo(12, 18, 6, 17, 6, 12);
    // The arc starts at the left middle of its box, (6, 12.5), and arcTo joins that to (6, 12)
    // with a short line. A negative sweep is clockwise in Qt, so it passes over the top to (26,
    // 12.5), from where the right side mirrors the left about x = 16.
    glass.arcTo(QRectF(6, 3, 20, 19), 180, -180);
    glass.cubicTo(26, 17, 20, 18, 20, 22);
    glass.closeSubpath();
    QRadialGradient light(QPointF(14, 10), 12);
    light.setColorAt(0, QColor(255, 255, 220));
    light.setColorAt(1, QColor(255, 220, 40));
    painter.setBrush(light);
    painter.setPen(QPen(QColor(120, 90, 0), 1));
    painter.drawPath(glass);
    // The screw base.
    painter.setBrush(QColor(150, 150, 150));
    painter.setPen(QPen(QColor(70, 70, 70), 1));
    painter.drawRect(QRectF(12, 22.5, 8, 6));
    painter.drawLine(QPointF(12, 24.5), QPointF(20, 24.5));
    painter.drawLine(QPointF(12, 26.5), QPointF(20, 26.5));
    painter.setBrush(QColor(70, 70, 70));
    painter.drawRect(QRectF(14, 28.5, 4, 2));
    return pixmap;
}

// A round or eight-sided sign with a letter, for a style without the icon.
QPixmap signIcon(const QColor &fill, const char *letter, bool octagon) {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(QPen(fill.darker(160), 1));
    if (octagon) {
        // The straight sides are 12 long and the slanted ones 9 by 9, about 12.7, so the sign
        // looks regular.
        const QPointF corners[] = {{10, 1}, {22, 1}, {31, 10}, {31, 22},
                                   {22, 31}, {10, 31}, {1, 22}, {1, 10}};
        painter.drawPolygon(corners, 8);
    } else {
        painter.drawEllipse(QRectF(1, 1, 30, 30));
    }
    QFont font = painter.font();
    font.setBold(true);
    // The size is in pixels, not points, so the letter fits the 32-pixel sign at any screen
    // resolution.
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, kIconSize, kIconSize), Qt::AlignCenter, letter);
    return pixmap;
}

QPixmap warningIcon() {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF corners[] = {{16, 1}, {31, 30}, {1, 30}};
    painter.setBrush(QColor(255, 210, 0));
    painter.setPen(QPen(QColor(120, 90, 0), 1));
    painter.drawPolygon(corners, 3);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The rectangle spans y = 8 to 30, which centres the mark at 19 instead of 16, down where the
    // triangle is wide enough for it.
    painter.drawText(QRect(0, 8, kIconSize, 22), Qt::AlignCenter, "!");
    return pixmap;
}

// The icon of an alert type; a null pixmap for B_EMPTY_ALERT.
QPixmap iconFor(alert_type type, const QStyle *style) {
    QStyle::StandardPixmap standard;
    QPixmap own;
    switch (type) {
    case B_EMPTY_ALERT: return QPixmap();
    case B_IDEA_ALERT: return ideaIcon();
    case B_INFO_ALERT:
        standard = QStyle::SP_MessageBoxInformation;
        own = signIcon(QColor(40, 90, 200), "i", false);
        break;
    case B_WARNING_ALERT:
        standard = QStyle::SP_MessageBoxWarning;
        own = warningIcon();
        break;
    // B_STOP_ALERT lands here, and so does a value outside the enum, which TypeName() likewise
    // calls "stop".
    default:
        standard = QStyle::SP_MessageBoxCritical;
        own = signIcon(QColor(200, 30, 30), "!", true);
        break;
    }
    QPixmap pixmap = style->standardIcon(standard).pixmap(kIconSize, kIconSize);
    return pixmap.isNull() ? own : pixmap;
}

// A label as Qt shows it exactly: '&' would otherwise mark a mnemonic.
QString buttonText(const std::string &label) {
    // "R&D" becomes "R&&D", which a button shows as "R&D".
    return QString::fromUtf8(label.c_str()).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

BAlert::BAlert(const char *title, const char *text, const char *button0, const char *button1,
               const char *button2, button_width widthStyle, alert_type type)
    : title(title ? title : ""), text(text ? text : ""), widthStyle(widthStyle), type(type) {
    // Adding button0 unconditionally keeps the list from being empty, which open() relies on when
    // it takes the last button. A null button1 with a given button2 makes that label index 1:
    // indexes count the buttons shown, not the arguments.
    buttons.push_back(button0 ? button0 : "");
    if (button1) buttons.push_back(button1);
    if (button2) buttons.push_back(button2);
}

BAlert::~BAlert() = default;

// Both paths end in delete this, so the alert must come from new, and the caller must not touch it
// after the call.
int32 BAlert::Go() {
    // Waiting here would block the very thread that has to run open() and deliver the click, so
    // the semaphore would never be released.
    if (GuiThread::onGuiThread()) {
        delete this;
        return -1;
    }
    int32 answer = -1;
    // Starts at 0, so acquire() sleeps until a click. The posted lambda may refer to these locals
    // because this frame cannot end before then, and the release makes the answer written ahead of
    // it visible here.
    std::binary_semaphore pressed(0);
    GuiThread::post([this, &answer, &pressed] { open(&answer, &pressed); });
    pressed.acquire();
    // Widgets may only be destroyed on the GUI thread, and the destructor does not delete the
    // dialog, so this has to come before delete this.
    GuiThread::call([this] { close(); });
    delete this;
    return answer;
}

void BAlert::open(int32 *answer, std::binary_semaphore *pressed) {
    bool hasIcon = type != B_EMPTY_ALERT;
    dialog = new AlertDialog(hasIcon);
    dialog->setWindowTitle(QString::fromUtf8(title.c_str()));

    QVBoxLayout *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(hasIcon ? kIconLeft : 10, 10, 10, 10);
    outer->setSpacing(12);

    QHBoxLayout *body = new QHBoxLayout;
    body->setSpacing(10);
    if (hasIcon) {
        QLabel *icon = new QLabel;
        icon->setObjectName("icon");
        icon->setProperty("iconName", TypeName(type));
        icon->setPixmap(iconFor(type, dialog->style()));
        icon->setFixedSize(kIconSize, kIconSize);
        body->addWidget(icon, 0, Qt::AlignTop);
    }
    QLabel *message = new QLabel;
    message->setObjectName("text");
    // Plain text keeps Qt from taking markup-like characters in the message as rich text.
    message->setTextFormat(Qt::PlainText);
    message->setText(QString::fromUtf8(text.c_str()));
    message->setWordWrap(true);
    // With the width fixed, word wrap makes the height follow from the text, and the dialog's size
    // hint below picks that up.
    message->setFixedWidth(kTextWidth);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body->addWidget(message, 1);
    outer->addLayout(body);

    QHBoxLayout *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addStretch(1);
    int widest = 0;
    std::vector<int> widths;  // each button's own: its label and the padding
    for (size_t i = 0; i < buttons.size(); i++) {
        QPushButton *button = new QPushButton(buttonText(buttons[i]));
        button->setObjectName(QString("button%1").arg(i));
        // In a dialog, an auto-default button becomes the default while it has the focus. Turning
        // that off keeps Return on the last button wherever the focus is.
        button->setAutoDefault(false);
        QFontMetricsF metrics(button->font());
        // Measures the raw label, since a doubled '&' is shown as one. Rounding up avoids
        // clipping: 41.3 becomes 42, and 62 with the padding.
        int labelWidth = int(std::ceil(metrics.horizontalAdvance(QString::fromUtf8(buttons[i].c_str()))));
        widths.push_back(labelWidth + 2 * kButtonPadding);
        widest = std::max(widest, widths.back());
        buttonWidgets.push_back(button);
        row->addWidget(button);
        int32 index = int32(i);
        QObject::connect(button, &QPushButton::clicked, dialog, [this, index, answer, pressed] {
            // A second click must not get through: the semaphore holds at most one release, and
            // Go()'s locals may be gone by then.
            if (answered) return;
            answered = true;
            *answer = index;
            // The alert is gone for everyone from here on; the second unit of
            // Go() deletes it.
            shownAlerts.erase(std::remove(shownAlerts.begin(), shownAlerts.end(), this),
                              shownAlerts.end());
            dialog->hide();
            hand_on_activation(dialog);
            // Comes last because Go() may wake at once, after which answer and pressed must not be
            // used.
            pressed->release();
        });
    }
    // A second pass, because the widest label is known only after all are measured. Own widths of
    // 61 and 110 become 75 and 110 with B_WIDTH_AS_USUAL, 110 and 110 with B_WIDTH_FROM_WIDEST,
    // and stay as they are otherwise.
    for (size_t i = 0; i < buttonWidgets.size(); i++) {
        QPushButton *button = buttonWidgets[i];
        int width = widths[i];
        if (widthStyle == B_WIDTH_AS_USUAL) width = std::max(width, kUsualButtonWidth);
        if (widthStyle == B_WIDTH_FROM_WIDEST) width = widest;
        button->setFixedWidth(width);
    }
    outer->addLayout(row);

    QPushButton *last = buttonWidgets.back();
    last->setDefault(true);

    dialog->adjustSize();
    dialog->setFixedSize(dialog->sizeHint());
    // Centred across the screen, in its upper third.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        // A quarter of the spare height goes above: a 200-pixel alert in an area 1080 high gets
        // 220 above and 660 below. Adding the area's origin allows for panels at the left or top.
        dialog->move(area.x() + (area.width() - dialog->width()) / 2,
                     area.y() + (area.height() - dialog->height()) / 4);
    }
    shownAlerts.push_back(this);
    dialog->show();
    dialog->activateWindow();
    last->setFocus();
}

void BAlert::close() {
    // After a click this finds nothing, as the handler has already taken the alert out.
    shownAlerts.erase(std::remove(shownAlerts.begin(), shownAlerts.end(), this), shownAlerts.end());
    // The buttons are children of the dialog and die with it, so their pointers are dropped first.
    buttonWidgets.clear();
    delete dialog;
    dialog = nullptr;
}

std::vector<BAlert *> BAlert::Shown() {
    // Returns a copy: later changes to the list do not reach the caller, but its pointers go stale
    // once an alert is deleted.
    return shownAlerts;
}

QPushButton *BAlert::ButtonWidget(int32 index) const {
    // The negative test precedes the cast, which would turn -1 into a huge index. Before open()
    // and after close() every index gives null.
    if (index < 0 || size_t(index) >= buttonWidgets.size()) return nullptr;
    return buttonWidgets[size_t(index)];
}

const char *BAlert::TypeName(alert_type type) {
    switch (type) {
    case B_EMPTY_ALERT: return "none";
    case B_INFO_ALERT: return "info";
    case B_IDEA_ALERT: return "idea";
    case B_WARNING_ALERT: return "warning";
    case B_STOP_ALERT: return "stop";
    }
    return "stop";
}
