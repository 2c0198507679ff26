// A recorded picture: the list of drawing operations a view replays whenever
// it paints.
//
// A view records into a picture between BeginPicture/AppendToPicture and
// EndPicture (View.h): while it records, its drawing calls and colour changes
// become operations here instead of reaching the screen. Qt's QPicture cannot
// be appended to, so the picture is our own list. Each operation has a short
// description for the test agent's dumps.
//
// A program may draw hundreds of thousands of shapes into one view, so the
// common operations (lines and dots, rectangles, ellipses, colour changes)
// are kept as steps of a few tens of bytes: a kind, a pattern and four
// numbers, from which the drawing and the description are worked out when
// they are needed. Texts, images and curves keep a description and a closure
// of their own.
//
// Replaying starts from the view's own drawing state (its high and low
// colours and font at paint time); colour changes recorded in the picture hold
// for the operations after them, within that replay only.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QBrush>
#include <QFont>

#include "Drawing.h"
#include "Rect.h"
#include "SupportDefs.h"

class PictureCache;
class QPainter;

// The graphic state a picture operation draws with.
struct DrawingState {
    rgb_color high = make_color(0, 0, 0);
    rgb_color low = make_color(255, 255, 255);
    QFont font;
    float penSize = 1;
};

// What the shapes of one replay last set on its painter, so that a run of
// shapes in the same ink and colours builds its brush and sets its pen once.
struct PainterInk {
    bool brushValid = false;  // `brush` is the ink in these colours
    pattern ink{};
    rgb_color high{}, low{};
    QBrush brush;
    bool penSet = false;  // the painter's pen is the ink's
    int brushMode = -1;   // the painter's brush: -1 not known, 0 none, 1 the ink's
};

class BPicture {
public:
    // What an operation sees while the picture is replayed: the painter (its
    // origin at the view's 0,0, antialiasing off for shapes) and the state
    // so far.
    struct Player {
        QPainter &painter;
        DrawingState state;
        PainterInk ink = {};
    };
    // An operation with its own description and closure.
    struct Operation {
        std::string description;
        std::function<void(Player &)> run;
    };
    // A common operation in few bytes (see above). Points and rectangles
    // are kept as the view was given them; a colour change keeps its colour
    // in place of the numbers; kOther stands for the operation of that index
    // among those with a closure.
    struct Step {
        enum Kind : uint8 {
            kLine,
            kStrokeRect,
            kFillRect,
            kStrokeEllipse,
            kFillEllipse,
            kHigh,
            kLow,
            kOther,
        };
        Kind kind = kOther;
        pattern ink{};
        union {
            float number[4] = {0, 0, 0, 0};  // x1, y1, x2, y2; for ellipses x, y, x radius, y radius
            uint8 rgba[4];
            uint32 other;
        };

        static Step colorChange(Kind kind, rgb_color color) {
            Step step;
            step.kind = kind;
            step.rgba[0] = color.red;
            step.rgba[1] = color.green;
            step.rgba[2] = color.blue;
            step.rgba[3] = color.alpha;
            return step;
        }
        rgb_color Color() const { return make_color(rgba[0], rgba[1], rgba[2], rgba[3]); }
    };

    BPicture() = default;

    void Append(Operation operation);
    void Append(const Step &step) { steps.push_back(step); }
    // Appends the operation at `index` of another picture.
    void AppendFrom(const BPicture &picture, int32 index);
    void MakeEmpty();
    int32 CountOperations() const { return int32(steps.size()); }
    std::string Describe(int32 index) const;
    void Run(int32 index, Player &player) const;
    // The operation at `index` with its description and closure, for dumps
    // and tests.
    Operation OperationAt(int32 index) const;

    // Replays every operation in order.
    void Play(Player &player) const;

private:
    void runStep(const Step &step, Player &player) const;

    // A deque grows without moving or doubling what it holds.
    std::deque<Step> steps;
    std::vector<Operation> others;

    // The replay of a long picture kept as an image (PictureCache.h). A copy
    // of the picture starts without one.
    struct CacheSlot {
        std::shared_ptr<PictureCache> cache;
        CacheSlot() = default;
        CacheSlot(const CacheSlot &) {}
        CacheSlot &operator=(const CacheSlot &) {
            cache.reset();
            return *this;
        }
    };
    mutable CacheSlot cacheSlot;
};

// The drawing and the description of a step other than kOther (Drawing.cpp).
void play_step(const BPicture::Step &step, BPicture::Player &player);
std::string describe_step(const BPicture::Step &step);
