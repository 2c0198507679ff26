// Where the pointer is on the screen, as the last mouse event told.
//
// Qt's leave events carry no position and QCursor::pos() follows only a real
// pointer; the application watches every mouse event that reaches a window
// and keeps its position here, before Qt hands out enter and leave events.
#pragma once

#include <QPointF>

// Whether the windows are on a real display, shared with other programs,
// with a real pointer and a window manager: not on Qt's offscreen and
// minimal platforms, where the cursor stays where it was put and nothing
// activates another window when the active one goes.
bool on_real_display();

void note_pointer_position(const QPointF &global);
// The last position noted; QCursor::pos() while none was.
QPointF pointer_position();
// Where the pointer is now, also when it has left the application's windows:
// the window system's own answer where there is a real pointer, else (the
// offscreen platform, where only the events sent to the windows move it) the
// last position noted. GUI thread.
QPointF pointer_position_now();
