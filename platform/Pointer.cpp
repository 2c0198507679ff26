/*
 * Keeps the last noted position in file-wide variables and chooses between it and the system
 * cursor.
 */
#include "Pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
// Tells a noted 0,0 from none.
bool noted = false;
QPointF last;

}  // namespace

bool on_real_display() {
    // Settled once, at the first call.
    static const bool real = [] {
        QString name = QGuiApplication::platformName();
        return name != "offscreen" && name != "minimal";
    }();
    return real;
}

void note_pointer_position(const QPointF &global) {
    noted = true;
    last = global;
}

QPointF pointer_position() {
    return noted ? last : QPointF(QCursor::pos());
}

QPointF pointer_position_now() {
    if (on_real_display()) return QPointF(QCursor::pos());
    return pointer_position();
}
