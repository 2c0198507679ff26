// The bridge functions of windows, containers and events.
#include <cfloat>
#include <cmath>

#include "Bridge.h"
#include "Localization.h"
#include "QelInterface.h"
#include "qi.h"

// Both limits are tested before converting, since converting a double outside float's range is
// undefined: 1e39 and infinity become FLT_MAX, -1e39 becomes -FLT_MAX. Values between them are
// rounded to a float's precision.
float bridge_coordinate(double value) {
    if (std::isnan(value)) return float(value);
    if (value > double(FLT_MAX)) return FLT_MAX;
    if (value < -double(FLT_MAX)) return -FLT_MAX;
    return float(value);
}

// The program entry and end are answered by the executable (QelProcess.cpp).

// Windows and containers.

void qi_OpenWindow(double x1, double y1, double x2, double y2, const char *id, const char *title,
                   void *app) {
    // _L runs here, on the calling thread, because its answer is only valid as long as title is;
    // copy_text then takes the result before the unit is queued. The id stays untranslated, since
    // later calls name the window by it.
    bridge_post([app, rect = bridge_rect(x1, y1, x2, y2), id = copy_text(id),
                 title = copy_text(_L(title))] {
        qel_interface(app)->OpenWindow(rect, id.c_str(), title.c_str());
    });
}

int qi_CloseWindow(const char *id, void *app) {
    // Waits for the unit, since the caller needs its result; with no GUI running it answers 0 and
    // starts nothing.
    return bridge_call_started(
        [app, id = copy_text(id)] { return qel_interface(app)->CloseWindow(id.c_str()); }, 0);
}

void qi_View(double x1, double y1, double x2, double y2, const char *id, const char *view,
             void *app) {
    // A null id or view reaches the application object as the empty text. app is captured as a
    // bare pointer, so the object must outlive the queued unit.
    bridge_post([app, rect = bridge_rect(x1, y1, x2, y2), id = copy_text(id), view = copy_text(view)] {
        qel_interface(app)->View(rect, id.c_str(), view.c_str());
    });
}

void qi_BoxView(double x1, double y1, double x2, double y2, const char *id, const char *label,
                int lineType, const char *view, void *app) {
    // Only the label is text for the user, so only it goes through _L; id and view are names and
    // must match what other calls pass.
    bridge_post([app, rect = bridge_rect(x1, y1, x2, y2), id = copy_text(id),
                 label = copy_text(_L(label)), lineType, view = copy_text(view)] {
        qel_interface(app)->BoxView(rect, id.c_str(), label.c_str(), lineType, view.c_str());
    });
}

void qi_Tab(double x1, double y1, double x2, double y2, const char *id, const char *view,
            void *app) {
    bridge_post([app, rect = bridge_rect(x1, y1, x2, y2), id = copy_text(id), view = copy_text(view)] {
        qel_interface(app)->Tab(rect, id.c_str(), view.c_str());
    });
}

void qi_TabView(const char *page, const char *label, const char *tab, void *app) {
    bridge_post([app, page = copy_text(page), label = copy_text(label), tab = copy_text(tab)] {
        qel_interface(app)->TabView(page.c_str(), label.c_str(), tab.c_str());
    });
}

void qi_SetLayout(const char *layout, const char *window, void *app) {
    bridge_post([app, layout = copy_text(layout), window = copy_text(window)] {
        qel_interface(app)->SetLayout(layout.c_str(), window.c_str());
    });
}

// The three qi_WindowSet functions reach overloads of one WindowSet, picked by the argument types:
// two texts here, three ints or two doubles in the next two.
void qi_WindowSet1(const char *option, const char *value, const char *window, void *app) {
    bridge_post([app, option = copy_text(option), value = copy_text(value), window = copy_text(window)] {
        qel_interface(app)->WindowSet(option.c_str(), value.c_str(), window.c_str());
    });
}

void qi_WindowSet2(const char *option, int r, int g, int b, const char *view, void *app) {
    bridge_post([app, option = copy_text(option), r, g, b, view = copy_text(view)] {
        qel_interface(app)->WindowSet(option.c_str(), r, g, b, view.c_str());
    });
}

void qi_WindowSet3(const char *option, double x, double y, const char *window, void *app) {
    // x and y stay doubles instead of passing through bridge_coordinate, so they arrive neither
    // limited nor rounded.
    bridge_post([app, option = copy_text(option), x, y, window = copy_text(window)] {
        qel_interface(app)->WindowSet(option.c_str(), x, y, window.c_str());
    });
}

void qi_WindowShow(const char *window, void *app) {
    // Nothing comes back from a posted unit, so the caller cannot learn here whether the window
    // was found.
    bridge_post([app, window = copy_text(window)] { qel_interface(app)->WindowShow(window.c_str()); });
}

void qi_WindowHide(const char *window, void *app) {
    bridge_post([app, window = copy_text(window)] { qel_interface(app)->WindowHide(window.c_str()); });
}

void qi_WindowClear(const char *view, void *app) {
    bridge_post([app, view = copy_text(view)] { qel_interface(app)->WindowClear(view.c_str()); });
}

int qi_WindowGet(const char *window, const char *option, void *app) {
    return bridge_call_started(
        [app, window = copy_text(window), option = copy_text(option)] {
            return qel_interface(app)->WindowGet(window.c_str(), option.c_str());
        },
        -1);
}

// Events and polled view state. The answers point into the application
// object's buffers, which the next call of the same operation overwrites.

const char *qi_CheckMessages(void *app) {
    // The lambda's pointer is handed on without copying the text; the fallback is a literal, so it
    // stays valid however long the caller keeps it.
    return bridge_call_started([app] { return qel_interface(app)->GetMessageString(); }, "");
}

int qi_IsMouseIn(const char *view, void *app) {
    return bridge_call_started(
        [app, view = copy_text(view)] { return qel_interface(app)->IsMouseIn(view.c_str()); }, -1);
}

const char *qi_GetMouseMessages(const char *view, void *app) {
    return bridge_call_started(
        [app, view = copy_text(view)] { return qel_interface(app)->GetMouseMessages(view.c_str()); },
        "");
}

const char *qi_KeyboardMessages(const char *view, void *app) {
    return bridge_call_started(
        [app, view = copy_text(view)] { return qel_interface(app)->KeyboardMessages(view.c_str()); },
        "");
}

void qi_DropZone(const char *view, void *app) {
    // Returns without waiting for the zone to be set up: the unit may still be queued.
    bridge_post([app, view = copy_text(view)] { qel_interface(app)->DropZone(view.c_str()); });
}
