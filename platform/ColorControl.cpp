/*
 * Holds one packed colour as the control's value and shows it twice, as painted ramps with markers
 * and as three number fields. Input from either side ends in SetValue(), which stores the colour
 * and refreshes the fields; Invoke() follows only if the value differs from the one before the
 * edit. A mouse gesture runs through press, drag and release, with draggedRamp carrying its ramp
 * between them and -1 meaning no gesture. The widget and the focus watchers point back at this
 * object, so the destructor detaches them.
 */
#include "ColorControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include <QEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "Colors.h"
#include "OwnerDrawnWidget.h"

namespace {

const char *const kFieldLabels[] = {"R", "G", "B"};

using ColorWidget = OwnerDrawnWidget<BColorControl>;

// Calls back when a field loses the focus.
class FocusOutWatcher : public QObject {
public:
    FocusOutWatcher(QObject *parent, std::function<void()> callback)
        : QObject(parent), callback(std::move(callback)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::FocusOut && focus_moved_within_window(event)) callback();
        // The event goes on to the field, which still has to handle losing the focus.
        return false;
    }

private:
    std::function<void()> callback;
};

int32 pack(rgb_color color) {
    // The shifts are done unsigned because a red of 128 or more reaches the sign bit: opaque red
    // packs to 0xff0000ff, a negative int32.
    return int32((uint32(color.red) << 24) | (uint32(color.green) << 16) | (uint32(color.blue) << 8) |
                 uint32(color.alpha));
}

float sane(float size) {
    // clamp() would let NaN through, and it would then reach the conversions to int.
    if (std::isnan(size)) return 1;
    return std::clamp(size, 1.0f, 16.0f);
}

int columnsOf(color_control_layout layout) {
    switch (layout) {
    case B_CELLS_4x64: return 4;
    case B_CELLS_8x32: return 8;
    case B_CELLS_16x16: return 16;
    case B_CELLS_64x4: return 64;
    // An unknown layout counts as 32 columns. Every answer here divides 256, so the row count
    // comes out whole.
    default: return 32;
    }
}

}  // namespace

BColorControl::BColorControl(BPoint leftTop, color_control_layout layout, float cellSize,
                             const char *name, BMessage *message, bool)
    : BControl(BRect(leftTop, leftTop), name, "", message, B_FOLLOW_LEFT | B_FOLLOW_TOP,
               B_WILL_DRAW | B_NAVIGABLE, new ColorWidget),
      cellLayout(layout), cellSize(sane(cellSize)) {
    static_cast<ColorWidget *>(Widget())->owner = this;
    // With 32x8 cells of size 1 the ramps are 32 high; a third is 10, so the fields get the
    // minimum of 20 and the control grows to 60 pixels.
    int fieldHeight = std::max(rampsHeight() / 3, kMinimumFieldHeight);
    // A frame's right and bottom name its last pixel, hence the -1.
    ResizeTo(float(rampsWidth() + kFieldsGap + kFieldsWidth - 1),
             float(std::max(rampsHeight(), 3 * fieldHeight) - 1));
    int labelWidth = 14;
    for (int i = 0; i < 3; i++) {
        fields[i] = new QLineEdit(Widget());
        fields[i]->setValidator(new QIntValidator(0, 255, fields[i]));
        fields[i]->setGeometry(rampsWidth() + kFieldsGap + labelWidth, i * fieldHeight,
                               kFieldsWidth - labelWidth, fieldHeight);
        // Qt emits returnPressed only for text the validator accepts, so Enter in an empty field
        // does nothing.
        QObject::connect(fields[i], &QLineEdit::returnPressed, fields[i], [this, i] { fieldConfirmed(i); });
        watchers[i] = new FocusOutWatcher(fields[i], [this, i] { fieldConfirmed(i); });
        fields[i]->installEventFilter(watchers[i]);
    }
    BControl::SetValue(pack(make_color(0, 0, 0)));
    showInFields();
}

BColorControl::~BColorControl() {
    // The fields outlive this part of the control: they must not call back.
    for (QObject *watcher : watchers) delete watcher;
    // The widget outlives this part as well and must not reach a half-destroyed control.
    static_cast<ColorWidget *>(Widget())->owner = nullptr;
}

int BColorControl::rampsWidth() const {
    return int(std::round(columnsOf(cellLayout) * cellSize * 4));
}

int BColorControl::rampsHeight() const {
    int rows = 256 / columnsOf(cellLayout);
    // Rounds down to a multiple of 4 so that the four ramps are equally high: 8 rows of size 1.3
    // give 42, cut to 40, or 10 for each ramp.
    return std::max(int(std::round(rows * cellSize * 4)) / 4 * 4, 4);
}

BRect BColorControl::RampFrame(int ramp) const {
    float height = float(rampsHeight() / 4);
    float top = height * float(std::clamp(ramp, 0, 3));
    // Both edges are inside: with ramps 16 high, ramp 1 runs from 16 to 31.
    return BRect(0, top, float(rampsWidth() - 1), top + height - 1);
}

void BColorControl::SetValue(int32 newValue) {
    // Alpha is forced to 255, so equal colours are also equal as packed values, which the
    // comparisons before Invoke() rely on.
    BControl::SetValue(newValue | 0xff);
    showInFields();
}

void BColorControl::SetValue(rgb_color color) {
    color.alpha = 255;
    SetValue(pack(color));
}

rgb_color BColorControl::ValueAsColor() const {
    uint32 value = uint32(Value());
    return make_color(uint8(value >> 24), uint8(value >> 16), uint8(value >> 8), 255);
}

void BColorControl::SetEnabled(bool enabled) {
    BControl::SetEnabled(enabled);
    for (QLineEdit *field : fields) field->setEnabled(enabled);
}

void BColorControl::showInFields() {
    rgb_color color = ValueAsColor();
    int components[3] = {color.red, color.green, color.blue};
    for (int i = 0; i < 3; i++) {
        // setText() does not emit returnPressed, so refreshing a field does not confirm it again.
        if (fields[i]) fields[i]->setText(QString::number(components[i]));
    }
}

// Runs on Enter and on leaving the field, so often nothing has changed; comparing the values keeps
// Enter followed by leaving from sending twice.
void BColorControl::fieldConfirmed(int component) {
    if (!IsEnabled()) return;
    rgb_color color = ValueAsColor();
    // Empty text converts to 0, so leaving an emptied field sets its component to 0.
    int wanted = std::clamp(fields[component]->text().toInt(), 0, 255);
    uint8 *target = component == 0 ? &color.red : component == 1 ? &color.green : &color.blue;
    int32 before = Value();
    *target = uint8(wanted);
    // Also rewrites the field in plain form: 007 becomes 7.
    SetValue(color);
    if (Value() != before) Invoke();
}

int BColorControl::rampAt(BPoint where) const {
    if (where.x < 0 || where.x >= float(rampsWidth())) return -1;
    for (int ramp = 0; ramp < 4; ramp++) {
        // Ramps end on whole pixels, so y = 15.6 would fall between one ending at 15 and one
        // starting at 16; rounded down, it belongs to the upper.
        if (RampFrame(ramp).Contains(BPoint(std::floor(where.x), std::floor(where.y)))) return ramp;
    }
    return -1;
}

void BColorControl::setFromRamp(int ramp, BPoint where) {
    // Divides by the width less one so that the last pixel reaches 255. The clamp serves drags
    // that leave the ramp: x = -20 gives 0.
    double part = std::clamp(double(where.x) / std::max(rampsWidth() - 1, 1), 0.0, 1.0);
    uint8 level = uint8(std::lround(part * 255));
    rgb_color color = ValueAsColor();
    switch (ramp) {
    case 0: color.red = color.green = color.blue = level; break;
    case 1: color.red = level; break;
    case 2: color.green = level; break;
    case 3: color.blue = level; break;
    default: return;
    }
    SetValue(color);
}

void BColorControl::mousePressed(BPoint where) {
    if (!IsEnabled()) return;
    // A press outside the ramps stores -1, which makes the following drag and release do nothing.
    draggedRamp = rampAt(where);
    if (draggedRamp < 0) return;
    // Taken before the first change, so dragging away and back to the old colour sends nothing.
    valueAtPress = Value();
    setFromRamp(draggedRamp, where);
}

void BColorControl::mouseDragged(BPoint where) {
    // The ramp chosen at the press stays in charge even when the pointer wanders over another;
    // only x counts.
    if (draggedRamp >= 0) setFromRamp(draggedRamp, where);
}

void BColorControl::mouseReleased(BPoint where) {
    if (draggedRamp < 0) return;
    setFromRamp(draggedRamp, where);
    // The gesture is over before Invoke() runs, so a later move cannot change the colour.
    draggedRamp = -1;
    if (Value() != valueAtPress) Invoke();
}

void BColorControl::paint(QPainter &painter) {
    QRect area = Widget()->rect();
    painter.fillRect(area, to_qcolor(ViewColor()));
    int width = rampsWidth();
    rgb_color current = ValueAsColor();
    // Grey has a level only when all three components agree; otherwise -1 hides its marker.
    int levels[4] = {current.red == current.green && current.green == current.blue ? current.red : -1,
                     current.red, current.green, current.blue};
    for (int ramp = 0; ramp < 4; ramp++) {
        QRect frame = to_qrect(RampFrame(ramp));
        for (int x = 0; x < width; x++) {
            // Same scale as setFromRamp(), so a column shows the level that a click on it sets.
            int level = int(std::lround(double(x) * 255 / std::max(width - 1, 1)));
            QColor color(ramp == 0 || ramp == 1 ? level : 0, ramp == 0 || ramp == 2 ? level : 0,
                         ramp == 0 || ramp == 3 ? level : 0);
            // Disabled ramps are squeezed into the middle range: 0 becomes 64 and 255 becomes 191.
            painter.setPen(IsEnabled() ? color : QColor(color.red() / 2 + 64, color.green() / 2 + 64,
                                                       color.blue() / 2 + 64));
            painter.drawLine(x, frame.top(), x, frame.bottom());
        }
        // The marker: where the ramp's component stands now.
        if (levels[ramp] >= 0) {
            // The reverse mapping, from level to column; in a ramp 256 wide the two are the same
            // number.
            int x = int(std::lround(levels[ramp] * double(std::max(width - 1, 1)) / 255));
            // White on the dark half and black on the light half keeps the marker visible.
            painter.setPen(levels[ramp] < 128 ? Qt::white : Qt::black);
            painter.drawLine(x, frame.top(), x, frame.bottom());
        }
    }
    painter.setFont(Widget()->font());
    painter.setPen(Widget()->palette().color(QPalette::WindowText));
    for (int i = 0; i < 3; i++) {
        QRect field = fields[i]->geometry();
        // The letter gets the strip between the gap and its field, 14 pixels wide as laid out in
        // the constructor.
        painter.drawText(QRect(width + kFieldsGap, field.top(), field.left() - width - kFieldsGap,
                               field.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, kFieldLabels[i]);
    }
}

std::string BColorControl::describeState() const {
    rgb_color color = ValueAsColor();
    char buffer[96];
    // Opaque red with 32x8 cells of size 2 reads "color=255,0,0 cells=32x8 size=2".
    snprintf(buffer, sizeof buffer, " color=%d,%d,%d cells=%dx%d size=%g", color.red, color.green,
             color.blue, columnsOf(cellLayout), 256 / columnsOf(cellLayout), double(cellSize));
    return buffer;
}
