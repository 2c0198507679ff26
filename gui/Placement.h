// Where a new view goes: the one rule every creating statement keeps.
//
// A statement that makes a view, a box or a widget names the registered
// container it goes into (a window's top view, a VIEW, a BOXVIEW, a TAB
// container or one of its pages). The new view goes in only when that
// container is registered and lies in a window; any other id makes the
// statement do nothing.
#pragma once

#include "View.h"

class QelList;
class QelWindow;

// The registered container a new view goes into, and its window. Both are
// null when the id names no registered container in a window.
struct Placement {
    BView *parent = nullptr;
    QelWindow *window = nullptr;

    explicit operator bool() const { return parent != nullptr; }
};

Placement placementFor(const QelList *registry, const char *viewId);
