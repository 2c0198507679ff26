// A scroll view: a border and scroll bars around one target view.
//
// The target keeps its size and its place on the screen; the scroll view's
// frame is the target's grown by the border on every side and by the bars
// on the right and at the bottom, and the target becomes its child. The bars
// scroll the target when its widget is a Qt scroll area (lists, text views);
// for any other target they stay idle.
#pragma once

#include "View.h"

class QScrollBar;

// Thickness of the scroll bars.
constexpr float B_V_SCROLL_BAR_WIDTH = 14;
constexpr float B_H_SCROLL_BAR_HEIGHT = 14;

class BScrollView : public BView {
public:
    BScrollView(const char *name, BView *target, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                uint32 flags = 0, bool horizontal = false, bool vertical = false,
                border_style border = B_FANCY_BORDER);

    const char *ClassName() const override { return "BScrollView"; }

    BView *Target() const { return target; }
    bool HasHorizontalBar() const { return horizontalBar != nullptr; }
    bool HasVerticalBar() const { return verticalBar != nullptr; }
    border_style Border() const { return border; }

    void Draw(BRect updateRect) override;
    std::string Describe() const override;

protected:
    void layoutOwnWidgets() override;

private:
    float borderWidth() const;

    BView *target;
    border_style border;
    QScrollBar *horizontalBar = nullptr;
    QScrollBar *verticalBar = nullptr;
};
