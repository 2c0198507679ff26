// A slider: a bar with a thumb that the user drags (or moves with the arrow
// keys) between a minimum and a maximum, with a label, optional limit labels
// and hash marks, and its own colours. Drawn by the layer itself.
//
// The slider sends its message when the user lets go of the thumb at a new
// value, and for every arrow key that changes the value; values the program
// sets send nothing. Values stay within the limits; with a maximum below the
// minimum the slider holds the minimum.
//
// Geometry of a horizontal slider, top to bottom: the label line (when there
// is a label), a band for the top hash marks, the bar with the thumb reaching
// kThumbOverhang pixels beyond it on both sides, a band for the bottom hash
// marks, the line of limit labels (when there are any). The bar runs from
// kBarInset pixels inside the left edge to kBarInset inside the right edge;
// the minimum lies at its left end. A vertical slider stacks the label, the
// maximum's limit label, the bar (centred, the maximum at its top) and the
// minimum's limit label, with the hash-mark bands left and right of the bar.
#pragma once

#include <string>

#include "Control.h"

enum thumb_style : uint32 {
    B_BLOCK_THUMB = 0,
    B_TRIANGLE_THUMB = 1,
};

enum orientation : uint32 {
    B_HORIZONTAL = 0,
    B_VERTICAL = 1,
};

// Left and top share a value, as do right and bottom: the side depends on
// the orientation.
enum hash_mark_location : uint32 {
    B_HASH_MARKS_NONE = 0,
    B_HASH_MARKS_TOP = 1,
    B_HASH_MARKS_LEFT = 1,
    B_HASH_MARKS_BOTTOM = 2,
    B_HASH_MARKS_RIGHT = 2,
    B_HASH_MARKS_BOTH = 3,
};

class QKeyEvent;
class QPainter;

class BSlider : public BControl {
public:
    static constexpr float kBarInset = 6;        // from the ends of the widget to the bar
    static constexpr float kThumbLength = 11;    // along the bar
    static constexpr float kThumbOverhang = 4;   // beyond the bar on each side (block thumb)
    static constexpr float kHashMarkLength = 5;
    static constexpr float kBandGap = 2;         // between a hash-mark band and the thumb
    static constexpr float kDefaultBarThickness = 6;

    BSlider(BRect frame, const char *name, const char *label, BMessage *message, int32 minValue,
            int32 maxValue, thumb_style thumbType = B_BLOCK_THUMB,
            uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
            uint32 flags = B_NAVIGABLE | B_WILL_DRAW | B_FRAME_EVENTS);
    ~BSlider() override;

    const char *ClassName() const override { return "BSlider"; }

    void SetValue(int32 newValue) override;
    void SetLimits(int32 minValue, int32 maxValue);
    void GetLimits(int32 *minValue, int32 *maxValue) const;

    void SetOrientation(orientation newOrientation);
    orientation Orientation() const { return direction; }
    void SetBarThickness(float thickness);
    float BarThickness() const { return barThickness; }
    void SetStyle(thumb_style style);
    thumb_style Style() const { return thumb; }

    void SetHashMarks(hash_mark_location location);
    hash_mark_location HashMarks() const { return hashMarks; }
    void SetHashMarkCount(int32 count);
    int32 HashMarkCount() const { return hashMarkCount; }

    void SetLimitLabels(const char *minLabel, const char *maxLabel);
    const char *MinLimitLabel() const { return minLimitLabel.c_str(); }
    const char *MaxLimitLabel() const { return maxLimitLabel.c_str(); }

    void SetBarColor(rgb_color color);
    rgb_color BarColor() const { return barColor; }
    void UseFillColor(bool use, const rgb_color *color = nullptr);
    // True when the fill colour is in use; the colour in *color.
    bool FillColor(rgb_color *color) const;

    // Where things are, in the slider's own pixels: the bar (edges
    // included) and the point of the bar that stands for a value.
    BRect BarFrame() const;
    BPoint PointForValue(int32 value) const;
    int32 ValueForPoint(BPoint point) const;

    // For the widget.
    void paint(QPainter &painter);
    void mousePressed(BPoint where);
    void mouseDragged(BPoint where);
    void mouseReleased(BPoint where);
    bool keyPressed(const QKeyEvent *event);

protected:
    std::string describeState() const override;

private:
    int32 clamped(int32 candidate) const;
    float labelHeight() const;
    float limitLabelHeight() const;
    double fraction(int32 value) const;
    void paintHashMarks(QPainter &painter, const BRect &bar);
    void paintThumb(QPainter &painter, BPoint centre, const BRect &bar);

    int32 minValue;
    int32 maxValue;
    orientation direction = B_HORIZONTAL;
    float barThickness = kDefaultBarThickness;
    thumb_style thumb;
    hash_mark_location hashMarks = B_HASH_MARKS_NONE;
    int32 hashMarkCount = 0;
    std::string minLimitLabel;
    std::string maxLimitLabel;
    rgb_color barColor = make_color(184, 184, 184);
    rgb_color fillColor = make_color(0, 0, 229);
    bool usingFillColor = false;
    bool dragging = false;
    int32 valueAtPress = 0;
};
