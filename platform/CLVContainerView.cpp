#include "CLVContainerView.h"

#include "ColumnListView.h"

CLVContainerView::CLVContainerView(ColumnListView *list, uint32 resizingMode, uint32 flags,
                                   bool horizontal, bool vertical, border_style border)
    : BScrollView("", list, resizingMode, flags, horizontal, vertical, border) {}
