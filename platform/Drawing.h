// The drawing calls of a view: lines, rectangles, ellipses, Bézier curves,
// text and bitmaps, in the view's high and low colours through an 8 x 8
// pattern.
//
// Each call becomes one operation of the picture the view is recording
// (View.h: BeginPicture/AppendToPicture ... EndPicture), or, while the view
// draws, goes to its painter at once. Nothing reaches the screen otherwise.
//
// Pixels are covered as on the platform the GUI code was written for, not as
// Qt would by itself:
// - coordinates are pixel centres: each is rounded to a whole pixel once, when
//   the call is made; a coordinate that is NaN makes the call draw nothing,
//   and absurd ones are held within Qt's limits (pixel_from_coordinate);
// - rectangles and the boxes around ellipses include their right and bottom
//   edges, so a fill of 10,10 to 20,20 covers 11 x 11 pixels and a stroke of
//   it lies on those outermost pixels; an inverted rectangle (right < left
//   or bottom < top) covers nothing;
// - a line includes both end points; a line from a point to itself is one
//   pixel;
// - a fill covers the same outermost pixels as the stroke of the same shape;
// - antialiasing is off for shapes; text is smoothed, as every other text on
//   the screen is.
//
// A pattern is one byte per row, top row first; within a row the highest bit
// is the leftmost pixel. A 1 bit paints in the high colour, a 0 bit in the
// low colour, both as they are when the picture replays. Patterns are
// aligned to the view's own 0,0, so adjacent shapes continue one another's
// pattern.
#pragma once

#include <array>
#include <string>

#include "Rect.h"
#include "SupportDefs.h"

class BBitmap;
class BView;
class QBrush;
struct DrawingState;

using pattern = std::array<uint8, 8>;

inline constexpr pattern B_SOLID_HIGH = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
inline constexpr pattern B_SOLID_LOW = {0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr pattern B_MIXED_COLORS = {0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55};

void stroke_line(BView *view, BPoint start, BPoint end, const pattern &ink = B_SOLID_HIGH);
void stroke_rect(BView *view, BRect rect, const pattern &ink = B_SOLID_HIGH);
void fill_rect(BView *view, BRect rect, const pattern &ink = B_SOLID_HIGH);
// The ellipse inside the box center - radius to center + radius.
void stroke_ellipse(BView *view, BPoint center, float xRadius, float yRadius,
                    const pattern &ink = B_SOLID_HIGH);
void fill_ellipse(BView *view, BPoint center, float xRadius, float yRadius,
                  const pattern &ink = B_SOLID_HIGH);
// A cubic Bézier curve: start, two control points, end. The fill covers the
// curve and what lies between it and the straight line from end to start.
void stroke_bezier(BView *view, const BPoint points[4], const pattern &ink = B_SOLID_HIGH);
void fill_bezier(BView *view, const BPoint points[4], const pattern &ink = B_SOLID_HIGH);
// Text (UTF-8) in the high colour and the view's font, its baseline starting
// at `baseline`.
void draw_string(BView *view, const char *text, BPoint baseline);
// The bitmap at its own size, its top left pixel at `leftTop`; the picture
// keeps its own reference to the pixels.
void draw_bitmap(BView *view, const BBitmap *bitmap, BPoint leftTop);

// The brush of a pattern in the given colours (a plain colour for the solid
// patterns).
QBrush pattern_brush(const pattern &ink, const DrawingState &state);
// A pattern as dumps show it: "high", "low", "mixed" or the eight row bytes.
std::string pattern_text(const pattern &ink);
