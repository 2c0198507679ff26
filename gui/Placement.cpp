#include "Placement.h"

#include "QelList.h"
#include "QelWindow.h"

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
