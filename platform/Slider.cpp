/*
 * Draws a slider and maps between its integer value and a position along its bar. BarFrame() fixes
 * the geometry from the label rows, thickness and orientation; PointForValue() and ValueForPoint()
 * convert along it in opposite directions, the first for painting and the second for the pointer.
 * Values set here pass through clamped(). A drag changes the value as it goes and invokes once at
 * release if it ended up different, while an arrow key invokes at each step that changes it.
 */
#include "Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include "Colors.h"
#include "OwnerDrawnWidget.h"

namespace {

const rgb_color kHashMarkColor = make_color(112, 112, 112);
const rgb_color kThumbColor = make_color(240, 240, 240);
const rgb_color kThumbEdgeColor = make_color(96, 96, 96);
const rgb_color kFocusColor = make_color(0, 0, 229);

// The slider's widget: hands painting, the pointer and keys to the slider.
class SliderWidget : public OwnerDrawnWidget<BSlider> {
public:
    SliderWidget() { setFocusPolicy(Qt::StrongFocus); }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        // Keys the slider refuses go to QWidget, which passes them on to the parent.
        if (!owner || !owner->keyPressed(event)) QWidget::keyPressEvent(event);
    }
    // Focus changes the thumb's edge colour, so it needs a repaint.
    void focusInEvent(QFocusEvent *) override { update(); }
    void focusOutEvent(QFocusEvent *) override { update(); }
};

QRect pixels(const BRect &rect) {
    return to_qrect(rect);
}

}  // namespace

BSlider::BSlider(BRect frame, const char *name, const char *label, BMessage *message,
                 int32 minValue, int32 maxValue, thumb_style thumbType, uint32 resizingMode,
                 uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new SliderWidget),
      minValue(minValue), maxValue(maxValue), thumb(thumbType) {
    static_cast<SliderWidget *>(Widget())->owner = this;
    BControl::SetValue(clamped(minValue));
}

BSlider::~BSlider() {
    static_cast<SliderWidget *>(Widget())->owner = nullptr;
}

int32 BSlider::clamped(int32 candidate) const {
    // std::clamp needs a high bound no less than the low one. With inverted limits such as 10 and
    // 5 the value is therefore held at 10.
    return std::clamp(candidate, minValue, std::max(minValue, maxValue));
}

void BSlider::SetValue(int32 newValue) {
    BControl::SetValue(clamped(newValue));
}

void BSlider::SetLimits(int32 newMin, int32 newMax) {
    minValue = newMin;
    maxValue = newMax;
    // An old value outside the new limits is pulled to the nearer one: 80 becomes 50 when the
    // limits turn to 0 and 50.
    BControl::SetValue(clamped(Value()));
}

void BSlider::GetLimits(int32 *outMin, int32 *outMax) const {
    if (outMin) *outMin = minValue;
    if (outMax) *outMax = maxValue;
}

void BSlider::SetOrientation(orientation newOrientation) {
    direction = newOrientation;
    Invalidate();
}

void BSlider::SetBarThickness(float thickness) {
    // NaN would come through std::clamp unchanged and spoil the geometry.
    if (std::isnan(thickness)) return;
    barThickness = std::clamp(thickness, 1.0f, 1000.0f);
    Invalidate();
}

void BSlider::SetStyle(thumb_style style) {
    thumb = style;
    Invalidate();
}

void BSlider::SetHashMarks(hash_mark_location location) {
    hashMarks = location;
    Invalidate();
}

void BSlider::SetHashMarkCount(int32 count) {
    hashMarkCount = std::max(count, 0);
    Invalidate();
}

void BSlider::SetLimitLabels(const char *minLabel, const char *maxLabel) {
    minLimitLabel = minLabel ? minLabel : "";
    maxLimitLabel = maxLabel ? maxLabel : "";
    Invalidate();
}

void BSlider::SetBarColor(rgb_color color) {
    barColor = color;
    Invalidate();
}

void BSlider::UseFillColor(bool use, const rgb_color *color) {
    usingFillColor = use;
    // Null keeps the earlier colour, so filling can be switched without naming one.
    if (color) fillColor = *color;
    Invalidate();
}

bool BSlider::FillColor(rgb_color *color) const {
    // The colour is handed out even while filling is off; the result tells which.
    if (color) *color = fillColor;
    return usingFillColor;
}

float BSlider::labelHeight() const {
    if (!*Label()) return 0;
    return std::ceil(float(QFontMetricsF(Widget()->font()).height())) + 2;
}

float BSlider::limitLabelHeight() const {
    if (minLimitLabel.empty() && maxLimitLabel.empty()) return 0;
    return std::ceil(float(QFontMetricsF(Widget()->font()).height()));
}

// Edges are inclusive, so a bar of thickness 5 runs from left to left + 4. In a vertical slider
// with Bounds().Width() 100 it covers columns 48 to 52, with 48 free on either side.
BRect BSlider::BarFrame() const {
    BRect bounds = Bounds();
    float thickness = std::round(barThickness);
    if (direction == B_VERTICAL) {
        float left = std::floor((bounds.Width() - (thickness - 1)) / 2);
        // The top end makes room for the label and the maximum's row, the bottom end for the
        // minimum's.
        return BRect(left, labelHeight() + limitLabelHeight() + kBarInset, left + thickness - 1,
                     bounds.bottom - limitLabelHeight() - kBarInset);
    }
    // Room for the upper hash marks, the gap and the thumb's overhang is kept even when no marks
    // are shown.
    float top = labelHeight() + kHashMarkLength + kBandGap + kThumbOverhang;
    return BRect(kBarInset, top, bounds.right - kBarInset, top + thickness - 1);
}

double BSlider::fraction(int32 value) const {
    if (maxValue <= minValue) return 0;
    // Doubles, because maxValue - minValue can overflow int32 when the limits are far apart.
    return (double(value) - double(minValue)) / (double(maxValue) - double(minValue));
}

BPoint BSlider::PointForValue(int32 value) const {
    BRect bar = BarFrame();
    // With limits 0 to 100 and a horizontal bar from 10 to 210, value 25 lands at 10 + 0.25 * 200
    // = 60. A vertical bar counts from its bottom, so larger values sit higher.
    double part = std::clamp(fraction(value), 0.0, 1.0);
    if (direction == B_VERTICAL)
        return BPoint(std::floor((bar.left + bar.right) / 2),
                      float(std::round(bar.bottom - part * (bar.bottom - bar.top))));
    return BPoint(float(std::round(bar.left + part * (bar.right - bar.left))),
                  std::floor((bar.top + bar.bottom) / 2));
}

int32 BSlider::ValueForPoint(BPoint point) const {
    BRect bar = BarFrame();
    // The length is taken as at least 1, so a bar squeezed to nothing does not divide by zero.
    double part = direction == B_VERTICAL
                      ? (bar.bottom - point.y) / std::max(bar.bottom - bar.top, 1.0f)
                      : (point.x - bar.left) / std::max(bar.right - bar.left, 1.0f);
    if (std::isnan(part)) part = 0;
    // Points beyond the bar's ends give the limits, which lets a drag run past the slider.
    part = std::clamp(part, 0.0, 1.0);
    if (maxValue <= minValue) return minValue;
    // Rounds to the nearest step: with limits 0 to 10 and a bar from 10 to 210, x = 64 gives 2.7
    // and so value 3.
    double value = double(minValue) + std::round(part * (double(maxValue) - double(minValue)));
    return clamped(int32(std::clamp(value, double(minValue), double(maxValue))));
}

void BSlider::paint(QPainter &painter) {
    // Painted from back to front: background, texts, bar, fill, marks and the thumb last, so it
    // covers what it overlaps.
    QRect area = Widget()->rect();
    painter.fillRect(area, to_qcolor(ViewColor()));
    QFontMetricsF metrics(Widget()->font());
    QColor text = Widget()->palette().color(IsEnabled() ? QPalette::Active : QPalette::Disabled,
                                           QPalette::WindowText);
    painter.setFont(Widget()->font());
    painter.setPen(text);
    if (*Label()) painter.drawText(QPointF(0, metrics.ascent()), QString::fromUtf8(Label()));

    BRect bar = BarFrame();
    float limitLine = limitLabelHeight();
    if (limitLine > 0) {
        QString minText = QString::fromUtf8(minLimitLabel.c_str());
        QString maxText = QString::fromUtf8(maxLimitLabel.c_str());
        if (direction == B_VERTICAL) {
            QRectF top(0, labelHeight(), area.width(), limitLine);
            QRectF bottom(0, area.height() - limitLine, area.width(), limitLine);
            painter.drawText(top, Qt::AlignHCenter | Qt::AlignVCenter, maxText);
            painter.drawText(bottom, Qt::AlignHCenter | Qt::AlignVCenter, minText);
        } else {
            QRectF line(0, area.height() - limitLine, area.width(), limitLine);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, minText);
            painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, maxText);
        }
    }

    painter.fillRect(pixels(bar), to_qcolor(barColor));
    BPoint centre = PointForValue(Value());
    if (usingFillColor) {
        // The fill runs from the minimum's end to the thumb: the left or bottom edge stays and the
        // opposite one moves.
        BRect filled = bar;
        if (direction == B_VERTICAL)
            filled.top = centre.y;
        else
            filled.right = centre.x;
        painter.fillRect(pixels(filled), to_qcolor(fillColor));
    }
    paintHashMarks(painter, bar);
    paintThumb(painter, centre, bar);
}

void BSlider::paintHashMarks(QPainter &painter, const BRect &bar) {
    if (hashMarks == B_HASH_MARKS_NONE || hashMarkCount <= 0) return;
    bool vertical = direction == B_VERTICAL;
    float start = vertical ? bar.bottom : bar.left;
    float length = vertical ? bar.bottom - bar.top : bar.right - bar.left;
    // More marks than pixels would only paint the same pixels again.
    int32 count = int32(std::min<int64>(hashMarkCount, int64(std::clamp(length, 0.0f, 1e7f)) + 1));
    painter.setPen(to_qcolor(kHashMarkColor));
    // The two mark bands lie beyond the thumb's overhang and a gap, one on either side of the bar.
    float before = (vertical ? bar.left : bar.top) - kThumbOverhang - kBandGap - kHashMarkLength;
    float after = (vertical ? bar.right : bar.bottom) + kThumbOverhang + kBandGap + 1;
    for (int32 i = 0; i < count; i++) {
        // Both ends get a mark, so five marks over a length of 200 lie 50 apart; a single one sits
        // at the minimum's end and avoids 0 / 0.
        float part = count == 1 ? 0 : float(i) / float(count - 1);
        int at = pixel_from_coordinate(vertical ? start - part * length : start + part * length);
        for (float band : {before, after}) {
            bool wanted = band == before ? (hashMarks & B_HASH_MARKS_TOP) : (hashMarks & B_HASH_MARKS_BOTTOM);
            if (!wanted) continue;
            int from = pixel_from_coordinate(band), to = pixel_from_coordinate(band + kHashMarkLength - 1);
            if (vertical)
                painter.drawLine(from, at, to, at);
            else
                painter.drawLine(at, from, at, to);
        }
    }
}

void BSlider::paintThumb(QPainter &painter, BPoint centre, const BRect &bar) {
    bool vertical = direction == B_VERTICAL;
    QColor edge = to_qcolor(Widget()->hasFocus() ? kFocusColor : kThumbEdgeColor);
    QColor face = to_qcolor(IsEnabled() ? kThumbColor : kPanelColor);
    int half = int(kThumbLength) / 2;
    int cx = pixel_from_coordinate(centre.x), cy = pixel_from_coordinate(centre.y);
    if (thumb == B_TRIANGLE_THUMB) {
        QPolygon triangle;
        if (vertical) {
            // The tip sits at the value in the middle of the bar, with the base beyond the right
            // edge.
            int base = pixel_from_coordinate(bar.right + kThumbOverhang);
            triangle << QPoint(cx, cy) << QPoint(base, cy - half) << QPoint(base, cy + half);
        } else {
            int base = pixel_from_coordinate(bar.bottom + kThumbOverhang);
            triangle << QPoint(cx, cy) << QPoint(cx - half, base) << QPoint(cx + half, base);
        }
        painter.setBrush(face);
        painter.setPen(edge);
        painter.drawPolygon(triangle);
        return;
    }
    QRect block;
    if (vertical)
        block = QRect(QPoint(pixel_from_coordinate(bar.left - kThumbOverhang), cy - half),
                      QPoint(pixel_from_coordinate(bar.right + kThumbOverhang), cy + half));
    else
        block = QRect(QPoint(cx - half, pixel_from_coordinate(bar.top - kThumbOverhang)),
                      QPoint(cx + half, pixel_from_coordinate(bar.bottom + kThumbOverhang)));
    painter.fillRect(block, face);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    // Keeps the outline inside the filled block, since drawRect reaches one pixel further.
    painter.drawRect(block.adjusted(0, 0, -1, -1));
}

void BSlider::mousePressed(BPoint where) {
    if (!IsEnabled()) return;
    Widget()->setFocus(Qt::MouseFocusReason);
    dragging = true;
    // Must be taken before SetValue() moves the thumb to the pointer; mouseReleased() compares
    // with it.
    valueAtPress = Value();
    SetValue(ValueForPoint(where));
}

void BSlider::mouseDragged(BPoint where) {
    if (dragging) SetValue(ValueForPoint(where));
}

void BSlider::mouseReleased(BPoint where) {
    if (!dragging) return;
    dragging = false;
    SetValue(ValueForPoint(where));
    // Dragging from 30 to 50 and back to 30 sends nothing.
    if (Value() != valueAtPress) Invoke();
}

bool BSlider::keyPressed(const QKeyEvent *event) {
    if (!IsEnabled()) return false;
    int64 step;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Up: step = 1; break;
    default: return false;
    }
    int32 before = Value();
    // Stepping in 64 bits keeps INT32_MAX + 1 from overflowing before SetValue() clamps it.
    int64 wanted = std::clamp<int64>(int64(before) + step, INT32_MIN, INT32_MAX);
    SetValue(int32(wanted));
    if (Value() != before) Invoke();
    // A key at the limit changes nothing but still counts as handled, so it is not passed on to
    // QWidget.
    return true;
}

std::string BSlider::describeState() const {
    static const char *const kMarks[] = {"none", "top/left", "bottom/right", "both"};
    char buffer[256];
    // snprintf cuts at the buffer's size; the limit labels, which may be long, are appended to the
    // string instead.
    snprintf(buffer, sizeof buffer,
             " limits=%d..%d orientation=%s thickness=%g thumb=%s hashmarks=%s:%d bar=%s",
             int(minValue), int(maxValue), direction == B_VERTICAL ? "vertical" : "horizontal",
             double(barThickness), thumb == B_TRIANGLE_THUMB ? "triangle" : "block",
             kMarks[hashMarks & 3], int(hashMarkCount), color_text(barColor).c_str());
    std::string text = buffer;
    if (usingFillColor) text += " fill=" + color_text(fillColor);
    if (!minLimitLabel.empty() || !maxLimitLabel.empty())
        text += " limitlabels=\"" + minLimitLabel + "\",\"" + maxLimitLabel + "\"";
    return text;
}
