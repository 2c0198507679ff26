// The pointer as a drawing view last saw it, for MOUSE MESSAGE$ and
// ISMOUSEIN.
//
// The view writes its state on the GUI thread whenever the pointer moves or a
// button changes; the registry (QelList) keeps, for each id, the state of the
// view that a drawing statement would find by that id. The interpreter's
// thread reads it there under the cell's own lock, without waiting for the GUI
// thread: a loop that polls the pointer pays no round trip per call.
#pragma once

#include <mutex>

#include "SupportDefs.h"

struct PointerState {
    int32 outside = 1;
    int32 x = 0;
    int32 y = 0;
    int32 primary = 0;
    int32 tertiary = 0;
    int32 secondary = 0;
    bool inWindow = false;  // the view is in a window (BView::Window())
};

class PointerCell {
public:
    PointerState Get() const {
        std::lock_guard<std::mutex> hold(lock);
        return state;
    }
    void Set(const PointerState &changed) {
        std::lock_guard<std::mutex> hold(lock);
        state = changed;
    }

private:
    mutable std::mutex lock;
    PointerState state;
};
