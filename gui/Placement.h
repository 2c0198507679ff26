// Where a new view goes: the one rule every creating statement keeps.
//
// A statement that makes a view, a box or a widget names the registered
// container it goes into (a window's top view, a VIEW, a BOXVIEW, a TAB
// container or one of its pages). The new view goes in only when that
// container is registered and lies in a window; any other id makes the
// statement do nothing.
//
// How the new view follows its window when the window is resized is the
// window's LAYOUT: the mode LAYOUT chose, or, while the layout is
// "standard", the standard mode of the view's kind.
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

    // The resizing mode of a new view whose kind has the standard mode
    // `standard`.
    uint32 ResizingMode(uint32 standard) const;
};

// The standard modes: containers and controls keep their distance to the
// right and bottom edges; lists, trees, column boxes and editors (and their
// scroll bars) follow all four edges.
constexpr uint32 kStandardMode = B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM;
constexpr uint32 kStandardBoxMode = B_FOLLOW_ALL;

Placement placementFor(const QelList *registry, const char *viewId);

// The scroll bars a LISTBOX, TREEBOX, COLUMNBOX or TEXTEDIT asks for with its
// number: 0 none, 2 horizontal, 3 both, any other a vertical one.
struct ScrollBars {
    bool horizontal = false;
    bool vertical = false;
};

ScrollBars scrollBarsFor(int scrollbar);

// Adds `content` to the container: alone when it asks for no scroll bars,
// else inside a scroll view with its bars that follows the window in `mode`.
void addScrolled(const Placement &where, BView *content, int scrollbar, uint32 mode);
