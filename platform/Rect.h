// Points and rectangles in float coordinates.
//
// A rectangle includes its right and bottom edges: the frame 0,0 to 100,50
// covers 101 x 51 pixels, and Width() is right - left = 100. Frames stay in
// floats everywhere in the layer so that repeated resizes do not drift; they
// become Qt's integer rectangles only through to_qrect and come back through
// from_qrect, the one place where the two conventions meet.
#pragma once

#include "SupportDefs.h"

class QPoint;
class QPointF;
class QRect;

struct BPoint {
    float x = 0;
    float y = 0;

    BPoint() = default;
    BPoint(float x, float y) : x(x), y(y) {}

    BPoint operator+(const BPoint &other) const { return BPoint(x + other.x, y + other.y); }
    BPoint operator-(const BPoint &other) const { return BPoint(x - other.x, y - other.y); }
    bool operator==(const BPoint &other) const { return x == other.x && y == other.y; }
    bool operator!=(const BPoint &other) const { return !(*this == other); }
};

struct BRect {
    float left = 0;
    float top = 0;
    float right = -1;
    float bottom = -1;

    BRect() = default;
    BRect(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}
    BRect(BPoint leftTop, BPoint rightBottom)
        : left(leftTop.x), top(leftTop.y), right(rightBottom.x), bottom(rightBottom.y) {}

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    bool IsValid() const { return left <= right && top <= bottom; }
    BPoint LeftTop() const { return BPoint(left, top); }
    BPoint RightBottom() const { return BPoint(right, bottom); }

    bool Contains(BPoint point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }

    BRect &OffsetBy(float dx, float dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
        return *this;
    }
    BRect &OffsetTo(float x, float y) { return OffsetBy(x - left, y - top); }
    BRect &InsetBy(float dx, float dy) {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
        return *this;
    }

    bool operator==(const BRect &other) const {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
    bool operator!=(const BRect &other) const { return !(*this == other); }
};

// A coordinate as a whole pixel: rounded to the nearest, NaN as 0, and held
// within +-2^24 (Qt's widget size limit), so absurd numbers cannot overflow.
int32 pixel_from_coordinate(double value);

// The one conversion to Qt: the rounded edges, right and bottom included. An
// inverted rectangle becomes an empty one at its left top corner.
QRect to_qrect(const BRect &rect);
// And back: a Qt rectangle (inclusive edges too) as a float rectangle.
BRect from_qrect(const QRect &rect);

QPoint to_qpoint(BPoint point);
BPoint from_qpointf(const QPointF &point);
