/*
 * Converts between the layer's float points and rectangles and Qt's types, sending the float to
 * integer direction through one rounding and clamping function.
 */
#include "Rect.h"

#include <cmath>

#include <QPoint>
#include <QPointF>
#include <QRect>

namespace {
constexpr double kPixelLimit = 16777216.0;  // 2^24
}

int32 pixel_from_coordinate(double value) {
    if (std::isnan(value)) return 0;
    // Halves go up: 2.5 becomes 3 and -2.5 becomes -2. The limits are applied before the cast,
    // since converting an out-of-range double to an integer is undefined.
    double rounded = std::floor(value + 0.5);
    if (rounded > kPixelLimit) return int32(kPixelLimit);
    if (rounded < -kPixelLimit) return int32(-kPixelLimit);
    return int32(rounded);
}

QRect to_qrect(const BRect &rect) {
    // Each edge is rounded by itself: 10.4 to 20.6 becomes 10 to 21, 12 pixels.
    int32 left = pixel_from_coordinate(rect.left);
    int32 top = pixel_from_coordinate(rect.top);
    int32 right = pixel_from_coordinate(rect.right);
    int32 bottom = pixel_from_coordinate(rect.bottom);
    // QRect's right and bottom are inclusive as ours are; right = left - 1 is
    // a width of 0.
    if (right < left) right = left - 1;
    if (bottom < top) bottom = top - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

BRect from_qrect(const QRect &rect) {
    return BRect(float(rect.left()), float(rect.top()), float(rect.right()), float(rect.bottom()));
}

QPoint to_qpoint(BPoint point) {
    return QPoint(pixel_from_coordinate(point.x), pixel_from_coordinate(point.y));
}

BPoint from_qpointf(const QPointF &point) {
    return BPoint(float(point.x()), float(point.y()));
}
