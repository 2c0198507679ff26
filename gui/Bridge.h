// Helpers of the qi_ functions (qi.h), which the build makes from
// seam/gui_calls.list (gui_bridge.cpp) but for the few written by hand
// (QelBridge.cpp).
//
// A bridge function copies the texts it was given (they are valid only during
// the call, and a queued unit runs later), builds the rectangle or point, and
// hands one unit to the GUI thread:
//
//   void qi_View(double x1, ..., const char *id, const char *view, void *app) {
//       bridge_post([=, rect = bridge_rect(x1, y1, x2, y2), id = copy_text(id), view = copy_text(view)] {
//           qel_interface(app)->View(rect, id.c_str(), view.c_str());
//       });
//   }
//
// bridge_post for calls that answer nothing, bridge_call for those that
// answer. bridge_call_started answers `fallback` without starting the GUI when
// it does not run yet: then no window can exist, so every lookup would fail.
// Its fallbacks are the answers of qi.h's polling rows, which the executable
// gives itself while the GUI module is not even loaded.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "GuiThread.h"
#include "Rect.h"

class BBitmap;
class QelInterface;

inline QelInterface *qel_interface(void *app) {
    return static_cast<QelInterface *>(app);
}

inline std::string copy_text(const char *value) {
    return value ? value : "";
}

// A coordinate as a float: held within float's range (a double beyond it
// cannot be converted), NaN kept.
float bridge_coordinate(double value);

inline BRect bridge_rect(double x1, double y1, double x2, double y2) {
    return BRect(bridge_coordinate(x1), bridge_coordinate(y1), bridge_coordinate(x2),
                 bridge_coordinate(y2));
}

inline BPoint bridge_point(double x, double y) {
    return BPoint(bridge_coordinate(x), bridge_coordinate(y));
}

// An image file read and decoded on the calling thread (the interpreter's),
// held until the unit that shows it has run; null when it did not load.
using HeldBitmap = std::shared_ptr<const BBitmap>;
HeldBitmap bridge_image(void *app, const char *file);

template <typename Unit>
void bridge_post(Unit &&unit) {
    GuiThread::post(std::forward<Unit>(unit));
}

template <typename Unit>
auto bridge_call(Unit &&unit) {
    decltype(unit()) result{};
    GuiThread::call([&] { result = unit(); });
    return result;
}

template <typename Unit, typename Result>
Result bridge_call_started(Unit &&unit, Result fallback) {
    if (!GuiThread::started()) return fallback;
    return bridge_call(std::forward<Unit>(unit));
}
