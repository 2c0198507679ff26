// The bridge functions of drawing and images.
//
// Drawing calls answer nothing, so each is queued for the GUI thread and
// returns at once: a loop of drawing statements never waits for a round trip
// per call. Image files are read and decoded here, on the interpreter's
// thread, before the unit that records them is queued (DRAW IMAGE answers its
// load status without waiting for the GUI); the unit owns the decoded bitmap
// and frees it once the bitmap is in the picture or the button. The text of
// DRAW TEXT is a caption: once the program asked for localisation it is shown
// in the user's language.
#include <memory>

#include "Bitmap.h"
#include "Bridge.h"
#include "Localization.h"
#include "QelInterface.h"
#include "qi.h"

namespace {

using HeldBitmap = std::shared_ptr<const BBitmap>;

HeldBitmap load(void *app, const char *file) {
    return HeldBitmap(qel_interface(app)->loadImage(file));
}

}  // namespace

void qi_DrawText(double x, double y, const char *text, const char *view, void *app) {
    bridge_post([app, point = bridge_point(x, y), text = copy_text(_L(text)), view = copy_text(view)] {
        qel_interface(app)->DrawText(point, text.c_str(), view.c_str());
    });
}

void qi_DrawRect(double x1, double y1, double x2, double y2, const char *view, void *app) {
    bridge_post([app, rect = bridge_rect(x1, y1, x2, y2), view = copy_text(view)] {
        qel_interface(app)->DrawRect(rect, view.c_str());
    });
}

void qi_DrawClear(const char *view, void *app) {
    bridge_post([app, view = copy_text(view)] { qel_interface(app)->DrawClear(view.c_str()); });
}

void qi_DrawDot(double x, double y, const char *view, void *app) {
    bridge_post([app, x, y, view = copy_text(view)] { qel_interface(app)->DrawDot(x, y, view.c_str()); });
}

void qi_DrawLine(double x1, double y1, double x2, double y2, const char *view, void *app) {
    bridge_post([app, x1, y1, x2, y2, view = copy_text(view)] {
        qel_interface(app)->DrawLine(x1, y1, x2, y2, view.c_str());
    });
}

void qi_DrawCircle(double x, double y, double r, const char *view, void *app) {
    bridge_post([app, x, y, r, view = copy_text(view)] {
        qel_interface(app)->DrawCircle(x, y, r, view.c_str());
    });
}

void qi_DrawEllipse(double x, double y, double rx, double ry, const char *view, void *app) {
    bridge_post([app, x, y, rx, ry, view = copy_text(view)] {
        qel_interface(app)->DrawEllipse(x, y, rx, ry, view.c_str());
    });
}

void qi_DrawCurve(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4, const char *view, void *app) {
    bridge_post([app, x1, y1, x2, y2, x3, y3, x4, y4, view = copy_text(view)] {
        qel_interface(app)->DrawCurve(x1, y1, x2, y2, x3, y3, x4, y4, view.c_str());
    });
}

void qi_DrawSet1(const char *font, const char *view, void *app) {
    bridge_post([app, font = copy_text(font), view = copy_text(view)] {
        qel_interface(app)->DrawSet1(font.c_str(), view.c_str());
    });
}

void qi_DrawSet2(int isStroke, const char *pattern, void *app) {
    bridge_post([app, isStroke, pattern = copy_text(pattern)] {
        qel_interface(app)->DrawSet2(isStroke, pattern.c_str());
    });
}

int qi_CreateImage(double x, double y, const char *file, const char *view, void *app) {
    BBitmap *decoded = nullptr;
    int status = qel_interface(app)->ReadImage(file, &decoded);
    if (status != 0) return status;
    bridge_post([app, point = bridge_point(x, y), bitmap = HeldBitmap(decoded), view = copy_text(view)] {
        qel_interface(app)->DrawImage(point, bitmap.get(), view.c_str());
    });
    return 0;
}

int qi_CreateSVG(double x1, double y1, double x2, double y2, const char *file, const char *view,
                 void *app) {
    return qel_interface(app)->CreateSVG(bridge_rect(x1, y1, x2, y2), file, view);
}

void qi_ButtonImage(double x, double y, const char *id, const char *pressed, const char *normal,
                    const char *disabled, const char *view, void *app) {
    bridge_post([app, point = bridge_point(x, y), id = copy_text(id), pressed = load(app, pressed),
                 normal = load(app, normal), disabled = load(app, disabled), view = copy_text(view)] {
        qel_interface(app)->ButtonImage(point, id.c_str(), pressed.get(), normal.get(),
                                        disabled.get(), view.c_str());
    });
}

void qi_CheckboxImage(double x, double y, const char *id, const char *onImage, const char *offImage,
                      const char *disabledOnImage, const char *disabledOffImage, int isActivated,
                      const char *view, void *app) {
    bridge_post([app, point = bridge_point(x, y), id = copy_text(id), on = load(app, onImage),
                 off = load(app, offImage), disabledOn = load(app, disabledOnImage),
                 disabledOff = load(app, disabledOffImage), isActivated, view = copy_text(view)] {
        qel_interface(app)->CheckboxImage(point, id.c_str(), on.get(), off.get(), disabledOn.get(),
                                          disabledOff.get(), isActivated, view.c_str());
    });
}
