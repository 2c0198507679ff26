/*
 * Holds the last noted pointer position, with a flag so 0,0 still counts.
 */
#include "Pointer.h"

#include <QCursor>

namespace {
bool noted = false;
QPointF last;
}  // namespace

void note_pointer_position(const QPointF &global) {
    noted = true;
    last = global;
}

QPointF pointer_position() {
    return noted ? last : QPointF(QCursor::pos());
}
