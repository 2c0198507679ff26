/*
 * Turns a point in a widget into a mouse event handed straight to Qt, as the window system would
 * deliver it. mouseAt maps the point to global coordinates, mouseEvent lets windowAt choose the
 * window that receives it, and one shared counter stamps the events in increasing time.
 */
#include "Input.h"

#include <QGuiApplication>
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

QWindow *windowAt(QWindow *intended, const QPointF &global) {
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window == intended || !window->isVisible()) continue;
        Qt::WindowFlags flags = window->flags();
        bool above = (flags & Qt::WindowStaysOnTopHint) || window->type() == Qt::ToolTip;
        if (!above || (flags & Qt::WindowTransparentForInput)) continue;
        if (window->geometry().contains(global.toPoint())) return window;
    }
    return intended;
}

void mouseEvent(QWindow *intended, const QPointF &global, QEvent::Type type, Qt::MouseButtons state,
                Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int step) {
    // The local position is computed from the window chosen here, not from the intended one, so a
    // floating window on top gets the point in its own coordinates.
    QWindow *window = windowAt(intended, global);
    qt_handleMouseEvent(window, window->mapFromGlobal(global), global, state, button, type, modifiers,
                        nextTimestamp(step));
}

void mouseAt(QWidget *widget, QPoint point, QEvent::Type type, Qt::MouseButtons state,
             Qt::MouseButton button, int step) {
    QWidget *top = widget->window();
    QPointF local = widget->mapTo(top, QPointF(point));
    mouseEvent(top->windowHandle(), top->mapToGlobal(local), type, state, button, Qt::NoModifier, step);
}

}  // namespace TestAgent
