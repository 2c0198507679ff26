#include "Pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
bool noted = false;
QPointF last;

// Platforms whose cursor stays where it was put, whatever events arrive.
bool hasRealPointer() {
    static const bool real = [] {
        QString name = QGuiApplication::platformName();
        return name != "offscreen" && name != "minimal";
    }();
    return real;
}
}  // namespace

void note_pointer_position(const QPointF &global) {
    noted = true;
    last = global;
}

QPointF pointer_position() {
    return noted ? last : QPointF(QCursor::pos());
}

QPointF pointer_position_now() {
    if (hasRealPointer()) return QPointF(QCursor::pos());
    return pointer_position();
}
