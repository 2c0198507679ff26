/*
 * Turns drawing calls on a view into recorded entries and replays them later through a QPainter.
 * Lines, rectangles and ellipses are recorded as a step of four numbers and an ink, which
 * play_step draws and describe_step puts into words; curves, strings and bitmaps are recorded as a
 * description with a closure that draws them. Colours are looked up at replay, in the player's
 * state, which the kHigh and kLow steps change on the way, so the order of the entries matters.
 * The player also carries the last brush made, shared by the steps that follow, and opaque solid
 * shapes can skip the painter and go straight into its image.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>
#include <utility>

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include "Bitmap.h"
#include "Colors.h"
#include "Picture.h"
#include "View.h"

namespace {

// A number for a description, as %g writes it; whole numbers (nearly all
// coordinates) take a quicker way, since every drawing call makes one.
std::string numberText(double value) {
    // The bound keeps the cast within int32 and matches %g, which writes 999999 in full but
    // 1000000 as 1e+06. NaN fails the comparison and infinity the bound, so both go to snprintf.
    if (value == std::trunc(value) && std::fabs(value) < 1e6) return std::to_string(int32(value));
    char buffer[32];
    snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string pointText(BPoint point) {
    return numberText(point.x) + "," + numberText(point.y);
}

std::string rectText(BRect rect) {
    return numberText(rect.left) + "," + numberText(rect.top) + "," + numberText(rect.right) + "," +
           numberText(rect.bottom);
}

bool isNumber(double value) {
    // Infinity passes this test and goes on to pixel_from_coordinate; NaN alone is refused.
    return !std::isnan(value);
}

// A coordinate pair as a whole pixel; false for NaN.
bool toPixel(BPoint point, QPoint *pixel) {
    // On false the output is left as it was, so callers have to keep the result and test it before
    // drawing.
    if (!isNumber(point.x) || !isNumber(point.y)) return false;
    *pixel = QPoint(pixel_from_coordinate(point.x), pixel_from_coordinate(point.y));
    return true;
}

// The pixels of an inclusive rectangle given by its edges; false when the
// rectangle covers none (NaN or inverted).
bool toArea(double left, double top, double right, double bottom, QRect *area) {
    if (!isNumber(left) || !isNumber(top) || !isNumber(right) || !isNumber(bottom)) return false;
    QPoint leftTop(pixel_from_coordinate(left), pixel_from_coordinate(top));
    QPoint rightBottom(pixel_from_coordinate(right), pixel_from_coordinate(bottom));
    // The edges are compared as pixels, after conversion. Both edges belong to the area: left 10
    // and right 14 cover 5 pixels, and equal edges still cover one.
    if (rightBottom.x() < leftTop.x() || rightBottom.y() < leftTop.y()) return false;
    *area = QRect(leftTop, rightBottom);
    return true;
}

// The pixels of the box around an ellipse; false for negative or NaN radii.
bool ellipseArea(BPoint center, float xRadius, float yRadius, QRect *area) {
    // Written as a negated comparison so that NaN, which compares false, is refused along with
    // negative radii.
    if (!(xRadius >= 0) || !(yRadius >= 0)) return false;
    // The sums are made in double, which avoids rounding them to float. Centre 20 with radius 5
    // gives the edges 15 and 25, a box 11 pixels wide.
    return toArea(double(center.x) - xRadius, double(center.y) - yRadius,
                  double(center.x) + xRadius, double(center.y) + yRadius, area);
}

QPen patternPen(const QBrush &brush) {
    // One pixel wide; the square cap puts the end point on the line.
    return QPen(brush, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// The closure runs at replay, after the drawing call has returned, so it must hold its data by
// value and not refer to the caller's arguments.
void record(BView *view, std::string description, std::function<void(BPicture::Player &)> run) {
    view->Record({std::move(description), std::move(run)});
}

// Converts the points to pixels while recording, unlike the steps, which keep their coordinates as
// given until replay. The description still shows the coordinates as they were passed.
void recordBezier(BView *view, const BPoint points[4], const pattern &ink, bool fill) {
    std::string description = std::string(fill ? "fill-bezier" : "stroke-bezier");
    QPoint pixels[4];
    bool valid = true;
    for (int i = 0; i < 4; i++) {
        description += " " + pointText(points[i]);
        valid = valid && toPixel(points[i], &pixels[i]);
    }
    description += " pattern=" + pattern_text(ink);
    // A curve with a NaN coordinate is still recorded, so its description appears, but its closure
    // draws nothing.
    if (!valid) {
        record(view, std::move(description), [](BPicture::Player &) {});
        return;
    }
    QPainterPath path(pixels[0]);
    path.cubicTo(pixels[1], pixels[2], pixels[3]);
    // Four points on the same pixel make a curve without length, which is drawn as a single point
    // instead of a path.
    bool point = pixels[0] == pixels[1] && pixels[0] == pixels[2] && pixels[0] == pixels[3];
    record(view, std::move(description), [path, ink, fill, point, start = pixels[0]](BPicture::Player &player) {
        // The brush is made here and not while recording because the colours are those in force
        // when the replay reaches this entry.
        QBrush brush = pattern_brush(ink, player.state);
        player.painter.setPen(patternPen(brush));
        if (point) {
            player.painter.drawPoint(start);
            return;
        }
        player.painter.setBrush(fill ? brush : QBrush(Qt::NoBrush));
        player.painter.drawPath(path);
    });
}

}  // namespace

QBrush pattern_brush(const pattern &ink, const DrawingState &state) {
    if (ink == B_SOLID_HIGH) return QBrush(to_qcolor(state.high));
    if (ink == B_SOLID_LOW) return QBrush(to_qcolor(state.low));
    QImage tile(8, 8, QImage::Format_ARGB32);
    QRgb high = to_qcolor(state.high).rgba();
    QRgb low = to_qcolor(state.low).rgba();
    for (int y = 0; y < 8; y++) {
        // Each ink byte is one row with its highest bit at the left: 0x81 gives the high colour at
        // x 0 and 7 and the low colour between them.
        for (int x = 0; x < 8; x++) tile.setPixel(x, y, (ink[size_t(y)] >> (7 - x)) & 1 ? high : low);
    }
    return QBrush(tile);
}

// Names three known inks and writes others as their bytes in decimal, separated by commas.
// describe_step and recordBezier put the result after "pattern=".
std::string pattern_text(const pattern &ink) {
    if (ink == B_SOLID_HIGH) return "high";
    if (ink == B_SOLID_LOW) return "low";
    if (ink == B_MIXED_COLORS) return "mixed";
    std::string text;
    for (size_t i = 0; i < ink.size(); i++) {
        if (i) text += ",";
        text += std::to_string(ink[i]);
    }
    return text;
}

namespace {

// The meaning of the four numbers depends on the kind: two end points for a line, left, top, right
// and bottom for a rectangle, centre and two radii for an ellipse. play_step and describe_step
// read them in this same order.
BPicture::Step makeStep(BPicture::Step::Kind kind, const pattern &ink, float a, float b, float c,
                        float d) {
    BPicture::Step step;
    step.kind = kind;
    step.ink = ink;
    step.number[0] = a;
    step.number[1] = b;
    step.number[2] = c;
    step.number[3] = d;
    return step;
}

// The ink's brush in the replay's colours, made again only when the ink or
// the colours changed since the last shape.
const QBrush &inkBrush(BPicture::Player &player, const pattern &ink) {
    PainterInk &cache = player.ink;
    // The colours are compared as well as the ink, since a kHigh or kLow step between two shapes
    // makes the brush stale although the ink is the same.
    if (!cache.brushValid || cache.ink != ink || cache.high != player.state.high ||
        cache.low != player.state.low) {
        cache.brush = pattern_brush(ink, player.state);
        cache.ink = ink;
        cache.high = player.state.high;
        cache.low = player.state.low;
        cache.brushValid = true;
        // The painter still has the pen and brush of the former ink, so both are marked as unset.
        // -1 matches neither the filled (1) nor the stroked (0) mode and makes playEllipse set the
        // brush again.
        cache.penSet = false;
        cache.brushMode = -1;
    }
    return cache.brush;
}

void setInkPen(BPicture::Player &player, const pattern &ink) {
    // This has to come before the penSet test, because inkBrush clears the flag when the ink or a
    // colour has changed. Two lines in a row with the same ink and colours set the pen once.
    const QBrush &brush = inkBrush(player, ink);
    if (player.ink.penSet) return;
    player.painter.setPen(patternPen(brush));
    player.ink.penSet = true;
}

// The image a painter paints on when opaque pixels may be written into it
// directly: a 32-bit image at one pixel per unit, painted without clipping,
// transformation or a composition other than drawing over. The kept replay
// of a long picture (PictureCache.h) is one. Null otherwise.
QImage *plainImageOf(QPainter &painter) {
    QPaintDevice *device = painter.device();
    // The device type is checked before the static_cast below, which does no check of its own.
    if (!device || device->devType() != QInternal::Image) return nullptr;
    if (painter.hasClipping() || !painter.transform().isIdentity() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    QImage::Format format = image->format();
    // For an opaque colour these three formats hold the same 32-bit value, so one QRgb can be
    // written into each without conversion.
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_ARGB32 &&
        format != QImage::Format_RGB32)
        return nullptr;
    // At another ratio one painter unit would not be one image pixel, and coordinates could not
    // serve as pixel indexes.
    if (image->devicePixelRatio() != 1.0) return nullptr;
    return image;
}

// Writes an opaque pixel value over the part of `area` within the image.
void fillOpaque(QImage *image, const QRect &area, QRgb value) {
    // An area wholly outside the image gives an empty rectangle whose bottom lies above its top,
    // so the loop does not run.
    QRect inside = area & image->rect();
    for (int y = inside.top(); y <= inside.bottom(); y++) {
        QRgb *line = reinterpret_cast<QRgb *>(image->scanLine(y));
        std::fill(line + inside.left(), line + inside.right() + 1, value);
    }
}

// A fill of an area in the ink: solid inks as a plain colour, which Qt fills
// quickest.
void fillArea(BPicture::Player &player, const QRect &area, const pattern &ink) {
    if (ink == B_SOLID_HIGH || ink == B_SOLID_LOW) {
        rgb_color color = ink == B_SOLID_HIGH ? player.state.high : player.state.low;
        // Direct writing replaces the pixels without blending, so a translucent colour has to go
        // through the painter.
        QImage *image = color.alpha == 255 ? plainImageOf(player.painter) : nullptr;
        if (image) {
            fillOpaque(image, area, to_qcolor(color).rgba());
            return;
        }
        player.painter.fillRect(area, to_qcolor(color));
        return;
    }
    player.painter.fillRect(area, inkBrush(player, ink));
}

// The pixels an ellipse covers, as runs of each row (its row and first and
// last column, from the left top of its box), worked out once per box size
// by letting Qt draw it, in the pen and brush playEllipse draws with, onto a
// small image. A solid ellipse is then filled run by run, which is several
// times quicker than Qt's drawing of its outline and its inside in turn and
// covers the same pixels: Qt draws an ellipse in a whole-pixel box the same
// wherever the box lies.
struct EllipseRun {
    // Columns are inclusive and relative to the ellipse's box, so one list of runs serves wherever
    // the ellipse is drawn.
    int16_t row, first, last;
};

// The longest side, in pixels, that is drawn from stored runs. It bounds the image made for each
// size and keeps both sides within the bit fields of the cache key and the 16-bit run values.
constexpr int kLargestCachedEllipse = 256;

// Expects both sides to be above 1 and at most kLargestCachedEllipse, as playEllipse checks. The
// static cache has no lock, so calls must not overlap on different threads.
const std::vector<EllipseRun> &ellipseRuns(int width, int height, bool fill) {
    static std::unordered_map<uint32, std::vector<EllipseRun>> cache;
    // Width, height and fill each have their own bits: a filled 11 by 7 box gives 11 << 16 | 7 <<
    // 1 | 1, which is 720911.
    uint32 key = uint32(width) << 16 | uint32(height) << 1 | (fill ? 1 : 0);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    // Clearing bounds the memory but ends the life of the references returned earlier, so a caller
    // must finish with its runs before asking for others.
    if (cache.size() > 4096) cache.clear();
    // One spare pixel on each side leaves room around the box, whose left top then lies at (1, 1).
    QImage image(width + 2, height + 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QBrush ink(Qt::black);
        painter.setPen(patternPen(ink));
        painter.setBrush(fill ? ink : QBrush(Qt::NoBrush));
        // The one pixel outline reaches one pixel beyond the given size at the right and bottom,
        // so a box of 11 pixels is asked for as 10.
        painter.drawEllipse(QRect(1, 1, width - 1, height - 1));
    }
    std::vector<EllipseRun> runs;
    for (int y = 0; y < image.height(); y++) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (qAlpha(line[x]) == 0) {
                x++;
                continue;
            }
            int first = x;
            while (x < image.width() && qAlpha(line[x]) != 0) x++;
            // x has stopped one past the run, so the last column is x - 1, and one more comes off
            // for the margin. Pixels 3 to 9 of the image stop x at 10 and give the run 2 to 8.
            runs.push_back({int16_t(y - 1), int16_t(first - 1), int16_t(x - 2)});
        }
    }
    return cache.emplace(key, std::move(runs)).first->second;
}

// Writes an opaque pixel value over the runs placed at `leftTop`, within the
// image.
void fillRuns(QImage *image, QPoint leftTop, const std::vector<EllipseRun> &runs, QRgb value) {
    const int width = image->width(), height = image->height();
    for (const EllipseRun &run : runs) {
        int y = leftTop.y() + run.row;
        if (y < 0 || y >= height) continue;
        // A run is cut to the image: with the box at x = -3, columns 0 to 6 become 0 to 3. A run
        // wholly to one side ends with first above last and is skipped.
        int first = std::max(0, leftTop.x() + run.first);
        int last = std::min(width - 1, leftTop.x() + run.last);
        if (first > last) continue;
        QRgb *line = reinterpret_cast<QRgb *>(image->scanLine(y));
        std::fill(line + first, line + last + 1, value);
    }
}

// Tries the stored runs first, for opaque solid inks in boxes of moderate size, and otherwise
// draws with the painter. Boxes one pixel wide or high are left to the point and line cases
// further down.
void playEllipse(BPicture::Player &player, const BPicture::Step &step, bool fill) {
    QRect area;
    if (!ellipseArea(BPoint(step.number[0], step.number[1]), step.number[2], step.number[3], &area))
        return;
    QPainter &painter = player.painter;
    bool solid = step.ink == B_SOLID_HIGH || step.ink == B_SOLID_LOW;
    // The runs are whole pixels worked out without a transformation, so under a scaled or rotated
    // painter they would not match what Qt draws.
    if (solid && area.width() > 1 && area.height() > 1 && area.width() <= kLargestCachedEllipse &&
        area.height() <= kLargestCachedEllipse && painter.transform().isIdentity()) {
        rgb_color color = step.ink == B_SOLID_HIGH ? player.state.high : player.state.low;
        if (color.alpha == 255) {
            const std::vector<EllipseRun> &runs = ellipseRuns(area.width(), area.height(), fill);
            if (QImage *image = plainImageOf(painter)) {
                fillRuns(image, area.topLeft(), runs, to_qcolor(color).rgba());
                return;
            }
            // Without a plain image the same runs go through the painter, one rectangle of height
            // 1 each, so its clipping and composition still apply.
            QColor qcolor = to_qcolor(color);
            for (const EllipseRun &run : runs)
                painter.fillRect(QRect(area.left() + run.first, area.top() + run.row,
                                       run.last - run.first + 1, 1),
                                 qcolor);
            return;
        }
    }
    // Also refreshes the cached brush and resets brushMode when the ink changed, so it has to come
    // before the brush is used below.
    setInkPen(player, step.ink);
    // A side of one pixel would reach drawEllipse as size 0, so a single pixel is drawn as a point
    // and a thin box as a line between its corners.
    if (area.width() == 1 && area.height() == 1) {
        painter.drawPoint(area.topLeft());
        return;
    }
    if (area.width() == 1 || area.height() == 1) {
        painter.drawLine(area.topLeft(), area.bottomRight());
        return;
    }
    int mode = fill ? 1 : 0;
    // The brush is set only on a change between filled and stroked, or after inkBrush has reset
    // the mode.
    if (player.ink.brushMode != mode) {
        painter.setBrush(fill ? player.ink.brush : QBrush(Qt::NoBrush));
        player.ink.brushMode = mode;
    }
    // One less in each direction, as in ellipseRuns, so that the outline ends on the last pixel of
    // the box.
    painter.drawEllipse(QRect(area.left(), area.top(), area.width() - 1, area.height() - 1));
}

}  // namespace

// Replays one step on the player. Shapes whose numbers give no pixels, such as a NaN coordinate or
// inverted edges, are passed over and the replay can go on with the next step.
void play_step(const BPicture::Step &step, BPicture::Player &player) {
    const float *n = step.number;
    switch (step.kind) {
    case BPicture::Step::kLine: {
        QPoint from, to;
        if (!toPixel(BPoint(n[0], n[1]), &from) || !toPixel(BPoint(n[2], n[3]), &to)) return;
        setInkPen(player, step.ink);
        if (from == to)
            player.painter.drawPoint(from);
        else
            player.painter.drawLine(from, to);
        return;
    }
    case BPicture::Step::kStrokeRect: {
        QRect area;
        if (!toArea(n[0], n[1], n[2], n[3], &area)) return;
        // The outline is four strips one pixel thick that lie inside the area, so a stroked
        // rectangle has the same outer bounds as a filled one with the same edges.
        fillArea(player, QRect(area.left(), area.top(), area.width(), 1), step.ink);
        fillArea(player, QRect(area.left(), area.bottom(), area.width(), 1), step.ink);
        fillArea(player, QRect(area.left(), area.top(), 1, area.height()), step.ink);
        fillArea(player, QRect(area.right(), area.top(), 1, area.height()), step.ink);
        return;
    }
    case BPicture::Step::kFillRect: {
        QRect area;
        if (toArea(n[0], n[1], n[2], n[3], &area)) fillArea(player, area, step.ink);
        return;
    }
    case BPicture::Step::kStrokeEllipse:
        playEllipse(player, step, false);
        return;
    case BPicture::Step::kFillEllipse:
        playEllipse(player, step, true);
        return;
    case BPicture::Step::kHigh:
        // Changes the colour for the steps after this one. The cached brush needs no reset here,
        // as inkBrush compares the colours itself.
        player.state.high = step.Color();
        return;
    case BPicture::Step::kLow:
        player.state.low = step.Color();
        return;
    case BPicture::Step::kOther:
        return;
    }
}

std::string describe_step(const BPicture::Step &step) {
    const float *n = step.number;
    std::string inkText = " pattern=" + pattern_text(step.ink);
    switch (step.kind) {
    case BPicture::Step::kLine:
        return "line " + pointText(BPoint(n[0], n[1])) + " to " + pointText(BPoint(n[2], n[3])) + inkText;
    case BPicture::Step::kStrokeRect:
    case BPicture::Step::kFillRect:
        return std::string(step.kind == BPicture::Step::kFillRect ? "fill-rect " : "stroke-rect ") +
               rectText(BRect(n[0], n[1], n[2], n[3])) + inkText;
    case BPicture::Step::kStrokeEllipse:
    case BPicture::Step::kFillEllipse:
        return std::string(step.kind == BPicture::Step::kFillEllipse ? "fill-ellipse " : "stroke-ellipse ") +
               pointText(BPoint(n[0], n[1])) + " radii " + numberText(n[2]) + "," + numberText(n[3]) +
               inkText;
    case BPicture::Step::kHigh:
        return "high " + color_text(step.Color());
    case BPicture::Step::kLow:
        return "low " + color_text(step.Color());
    case BPicture::Step::kOther:
        break;
    }
    return "";
}

// Like the other step makers below, this records the coordinates unchecked; conversion to pixels
// and the tests for NaN wait until play_step.
void stroke_line(BView *view, BPoint start, BPoint end, const pattern &ink) {
    view->Record(makeStep(BPicture::Step::kLine, ink, start.x, start.y, end.x, end.y));
}

void stroke_rect(BView *view, BRect rect, const pattern &ink) {
    view->Record(makeStep(BPicture::Step::kStrokeRect, ink, rect.left, rect.top, rect.right, rect.bottom));
}

void fill_rect(BView *view, BRect rect, const pattern &ink) {
    view->Record(makeStep(BPicture::Step::kFillRect, ink, rect.left, rect.top, rect.right, rect.bottom));
}

void stroke_ellipse(BView *view, BPoint center, float xRadius, float yRadius, const pattern &ink) {
    view->Record(makeStep(BPicture::Step::kStrokeEllipse, ink, center.x, center.y, xRadius, yRadius));
}

void fill_ellipse(BView *view, BPoint center, float xRadius, float yRadius, const pattern &ink) {
    view->Record(makeStep(BPicture::Step::kFillEllipse, ink, center.x, center.y, xRadius, yRadius));
}

void stroke_bezier(BView *view, const BPoint points[4], const pattern &ink) {
    recordBezier(view, points, ink, false);
}

void fill_bezier(BView *view, const BPoint points[4], const pattern &ink) {
    recordBezier(view, points, ink, true);
}

// The point is the left end of the text's baseline, not its top, as drawText takes it. A null text
// is recorded as an empty string, and a NaN position is recorded but draws nothing.
void draw_string(BView *view, const char *text, BPoint baseline) {
    QString string = QString::fromUtf8(text ? text : "");
    QPoint origin;
    bool valid = toPixel(baseline, &origin);
    record(view, "text " + pointText(baseline) + " \"" + std::string(text ? text : "") + "\"",
           [valid, origin, string](BPicture::Player &player) {
               if (!valid) return;
               // Font and high colour are those of the replay's state at this entry; no ink
               // pattern takes part.
               player.painter.setFont(player.state.font);
               player.painter.setPen(to_qcolor(player.state.high));
               player.painter.drawText(origin, string);
           });
}

void draw_bitmap(BView *view, const BBitmap *bitmap, BPoint leftTop) {
    // A null or invalid bitmap leaves no entry at all, whereas a NaN position still leaves one
    // with its description.
    if (!bitmap || !bitmap->IsValid()) return;
    // The closure keeps this QImage and not the pointer, so the replay does not need the BBitmap
    // to be still there.
    QImage image = bitmap->Image();
    QPoint origin;
    bool valid = toPixel(leftTop, &origin);
    record(view,
           "bitmap " + pointText(leftTop) + " size " + std::to_string(image.width()) + "x" +
               std::to_string(image.height()),
           [valid, origin, image](BPicture::Player &player) {
               if (valid) player.painter.drawImage(origin, image);
           });
}
