// What the made bridge functions (gui_calls.list) share, and the one bridge
// function written by hand.
#include <cfloat>
#include <cmath>

#include "Bitmap.h"
#include "Bridge.h"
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

HeldBitmap bridge_image(void *app, const char *file) {
    return HeldBitmap(qel_interface(app)->loadImage(file));
}

// DRAW IMAGE answers its load status without waiting for the GUI: the file is
// read and decoded here, on the interpreter's thread, and only the decoded
// bitmap goes to the GUI thread, in the unit that records it.
int qi_CreateImage(double x, double y, const char *file, const char *view, void *app) {
    BBitmap *decoded = nullptr;
    int status = qel_interface(app)->ReadImage(file, &decoded);
    if (status != 0) return status;
    bridge_post([app, point = bridge_point(x, y), bitmap = HeldBitmap(decoded), view = copy_text(view)] {
        qel_interface(app)->DrawImage(point, bitmap.get(), view.c_str());
    });
    return 0;
}
