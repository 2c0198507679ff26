#include "Input.h"

#include <QWidget>
#include <QWindow>

namespace TestAgent {

namespace {

int timestamp = 100000;

}  // namespace

int nextTimestamp(int step) {
    timestamp += step;
    return timestamp;
}

void mouseAt(QWidget *widget, QPoint point, QEvent::Type type, Qt::MouseButtons state,
             Qt::MouseButton button, int step) {
    QWidget *top = widget->window();
    QPointF local = widget->mapTo(top, QPointF(point));
    qt_handleMouseEvent(top->windowHandle(), local, top->mapToGlobal(local), state, button, type,
                        Qt::NoModifier, nextTimestamp(step));
}

}  // namespace TestAgent
