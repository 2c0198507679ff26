// The container of a column list (ColumnListView.h): the border and the
// scroll bars around it. The column list makes it and sits in it; the caller
// adds the container to a view.
#pragma once

#include "ScrollView.h"

class ColumnListView;

class CLVContainerView : public BScrollView {
public:
    CLVContainerView(ColumnListView *list, uint32 resizingMode, uint32 flags, bool horizontal,
                     bool vertical, border_style border);

    const char *ClassName() const override { return "CLVContainerView"; }
};
