// A recorded picture: the list of drawing operations a view replays whenever
// it paints.
//
// A view records into a picture between BeginPicture/AppendToPicture and
// EndPicture (View.h): while it records, its drawing calls and colour changes
// become operations here instead of reaching the screen. Qt's QPicture cannot
// be appended to, so the picture is our own list. Each operation carries a
// short description for the test agent's dumps.
//
// Replaying starts from the view's own drawing state (its high and low
// colours and font at paint time); colour changes recorded in the picture hold
// for the operations after them, within that replay only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFont>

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

class BPicture {
public:
    // What an operation sees while the picture is replayed: the painter (its
    // origin at the view's 0,0, antialiasing off for shapes) and the state
    // so far.
    struct Player {
        QPainter &painter;
        DrawingState state;
    };
    struct Operation {
        std::string description;
        std::function<void(Player &)> run;
    };

    BPicture() = default;

    void Append(Operation operation) { operations.push_back(std::move(operation)); }
    void MakeEmpty() {
        operations.clear();
        cacheSlot.cache.reset();
    }
    int32 CountOperations() const { return int32(operations.size()); }
    const Operation &OperationAt(int32 index) const { return operations[size_t(index)]; }

    // Replays every operation in order.
    void Play(Player &player) const;

private:
    std::vector<Operation> operations;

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
