#include "Placement.h"

#include "QelList.h"
#include "QelWindow.h"
#include "ScrollView.h"

Placement placementFor(const QelList *registry, const char *viewId) {
    Placement where;
    BView *parent = registry->GetView(viewId);
    where.window = parent ? dynamic_cast<QelWindow *>(parent->Window()) : nullptr;
    if (where.window) where.parent = parent;
    return where;
}

uint32 Placement::ResizingMode(uint32 standard) const {
    return window->layout == QelWindow::kStandardLayout ? standard : uint32(window->layout);
}

ScrollBars scrollBarsFor(int scrollbar) {
    ScrollBars bars;
    bars.horizontal = scrollbar == 2 || scrollbar == 3;
    bars.vertical = scrollbar != 0 && scrollbar != 2;
    return bars;
}

void addScrolled(const Placement &where, BView *content, int scrollbar, uint32 mode) {
    ScrollBars bars = scrollBarsFor(scrollbar);
    if (!bars.horizontal && !bars.vertical) {
        where.parent->AddChild(content);
        return;
    }
    where.parent->AddChild(new BScrollView("scroll_list", content, mode,
                                           B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE, bars.horizontal,
                                           bars.vertical, B_FANCY_BORDER));
}
