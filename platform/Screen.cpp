/*
 * Answers questions about the primary Qt screen, with each method looking it up afresh through
 * screenFor() and giving a failure value when there is none.
 */
#include "Screen.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "GuiThread.h"

namespace {

// The main screen is Qt's primary one; there are no others here.
QScreen *screenFor(screen_id id) {
    if (id.id != B_MAIN_SCREEN_ID.id || !GuiThread::onGuiThread()) return nullptr;
    return QGuiApplication::primaryScreen();
}

uint16 clampedSize(int pixels) {
    // Clamping first keeps a size from wrapping in 16 bits.
    return uint16(std::clamp(pixels, 0, 65535));
}

}  // namespace

bool BScreen::IsValid() const {
    return screenFor(id) != nullptr;
}

status_t BScreen::GetMode(display_mode *mode) const {
    QScreen *screen = screenFor(id);
    // On failure *mode is left as it was.
    if (!screen || !mode) return B_ERROR;
    QSize size = screen->geometry().size();
    mode->virtual_width = clampedSize(size.width());
    mode->virtual_height = clampedSize(size.height());
    return B_OK;
}

BRect BScreen::Frame() const {
    QScreen *screen = screenFor(id);
    // An inverted rectangle, for which BRect::IsValid() is false.
    if (!screen) return BRect(0, 0, -1, -1);
    QRect area = screen->geometry();
    return BRect(float(area.left()), float(area.top()), float(area.right()), float(area.bottom()));
}
