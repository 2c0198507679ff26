// Input as the window system delivers it, for the agent's actions: Qt's own
// entry points for tests (exported by QtGui), and one clock for the events of
// every family of actions, so that two clicks are a double click only where
// an action makes one.
#pragma once

#include <QEvent>
#include <QtGui/qtguiglobal.h>
#include <QPoint>
#include <QPointF>
#include <QString>

class QWidget;
class QWindow;

Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *window, QEvent::Type t, int k,
                                    Qt::KeyboardModifiers mods, const QString &text,
                                    bool autorep, ushort count);

namespace TestAgent {

// The time of the next input event: `step` milliseconds after the last one.
// Steps of 1000 keep events apart by more than a double-click interval;
// events within a double click take small steps.
int nextTimestamp(int step = 1000);

// The window that a pointer event at `global` meant for `intended` reaches,
// as on a window system: a shown window kept above the others (a window that
// floats above all, the help bubble) takes it where it covers the point,
// unless it lets the pointer through; else `intended`.
QWindow *windowAt(QWindow *intended, const QPointF &global);

// A mouse event at the global point, meant for the window, reaching the
// window that lies on top there (windowAt), `step` milliseconds after the
// last event.
void mouseEvent(QWindow *intended, const QPointF &global, QEvent::Type type, Qt::MouseButtons state,
                Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int step = 1000);

// A mouse event at `point` of `widget`, through the widget's top-level
// window (or the window on top there), `step` milliseconds after the last
// event.
void mouseAt(QWidget *widget, QPoint point, QEvent::Type type, Qt::MouseButtons state,
             Qt::MouseButton button, int step = 1000);

}  // namespace TestAgent
