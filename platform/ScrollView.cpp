/*
 * Wraps a target view in a border with optional scroll bars. The constructor works out its frame
 * from the target's, creates the bars, ties them to those of a Qt scroll area, and then takes the
 * target in as a child. Signals link the bars both ways, so either may move first.
 * layoutOwnWidgets() places the bars inside the border that Draw() paints.
 */
#include "ScrollView.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>

#include "Colors.h"

namespace {

// The frame around a target: its own grown by the border and the bars.
BRect frameAround(BView *target, float border, bool horizontal, bool vertical) {
    // A target at 10,10 to 109,59 with a border of 2 and a vertical bar gives 8,8 to 125,61.
    BRect frame = target ? target->Frame() : BRect(0, 0, 0, 0);
    frame.InsetBy(-border, -border);
    if (vertical) frame.right += B_V_SCROLL_BAR_WIDTH;
    if (horizontal) frame.bottom += B_H_SCROLL_BAR_HEIGHT;
    return frame;
}

float widthOf(border_style border) {
    return border == B_FANCY_BORDER ? 2 : border == B_PLAIN_BORDER ? 1 : 0;
}

// Keeps our bar and the scroll area's own (hidden) bar in step.
void couple(QScrollBar *ours, QScrollBar *theirs) {
    // The range comes before the value, because setValue() clamps to the current range.
    ours->setRange(theirs->minimum(), theirs->maximum());
    ours->setPageStep(theirs->pageStep());
    ours->setSingleStep(theirs->singleStep());
    ours->setValue(theirs->value());
    QObject::connect(theirs, &QScrollBar::rangeChanged, ours, [ours, theirs](int minimum, int maximum) {
        ours->setRange(minimum, maximum);
        // rangeChanged carries only the two limits, so the steps are read again here.
        ours->setPageStep(theirs->pageStep());
        ours->setSingleStep(theirs->singleStep());
    });
    QObject::connect(theirs, &QScrollBar::valueChanged, ours, &QScrollBar::setValue);
    // The two links do not chase each other: a QScrollBar emits valueChanged only when its value
    // really changes.
    QObject::connect(ours, &QScrollBar::valueChanged, theirs, &QScrollBar::setValue);
}

}  // namespace

BScrollView::BScrollView(const char *name, BView *target, uint32 resizingMode, uint32 flags,
                         bool horizontal, bool vertical, border_style border)
    : BView(frameAround(target, widthOf(border), horizontal, vertical), name, resizingMode, flags),
      target(target), border(border) {
    SetViewColor(kPanelColor);
    auto *area = target ? qobject_cast<QAbstractScrollArea *>(target->Widget()) : nullptr;
    if (vertical) {
        verticalBar = new QScrollBar(Qt::Vertical, Widget());
        if (area) couple(verticalBar, area->verticalScrollBar());
        verticalBar->show();
    }
    if (horizontal) {
        horizontalBar = new QScrollBar(Qt::Horizontal, Widget());
        if (area) couple(horizontalBar, area->horizontalScrollBar());
        horizontalBar->show();
    }
    if (target) {
        float inset = borderWidth();
        target->RemoveSelf();
        // The base class has already taken the target's old frame; moved to the inset, the target
        // stays in place: 8 + 2 = 10.
        target->MoveTo(inset, inset);
        AddChild(target);
    }
    layoutOwnWidgets();
}

float BScrollView::borderWidth() const {
    return widthOf(border);
}

void BScrollView::layoutOwnWidgets() {
    QRect area = Widget()->rect();
    int inset = int(borderWidth());
    int barWidth = int(B_V_SCROLL_BAR_WIDTH);
    int barHeight = int(B_H_SCROLL_BAR_HEIGHT);
    int right = area.width() - inset;   // first pixel column of the right border
    int bottom = area.height() - inset;
    if (verticalBar) {
        // Where both bars exist, each gives up the other's thickness, leaving the corner free. A
        // 118 x 54 widget with inset 2 and only a vertical bar gets a height of 50.
        int height = bottom - inset - (horizontalBar ? barHeight : 0);
        verticalBar->setGeometry(right - barWidth, inset, barWidth, std::max(height, 1));
    }
    if (horizontalBar) {
        int width = right - inset - (verticalBar ? barWidth : 0);
        horizontalBar->setGeometry(inset, bottom - barHeight, std::max(width, 1), barHeight);
    }
}

void BScrollView::Draw(BRect) {
    QPainter *painter = Painter();
    if (!painter || border == B_NO_BORDER) return;
    QRect area = Widget()->rect();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(to_qcolor(kShadowColor));
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, hence
    // the -1.
    painter->drawRect(area.adjusted(0, 0, -1, -1));
    if (border == B_FANCY_BORDER) {
        painter->setPen(to_qcolor(make_color(96, 96, 96)));
        painter->drawRect(area.adjusted(1, 1, -2, -2));
    }
}

std::string BScrollView::Describe() const {
    std::string text = BView::Describe() + " bars=";
    text += horizontalBar && verticalBar ? "both" : horizontalBar ? "horizontal" : verticalBar ? "vertical" : "none";
    text += " border=" + border_style_name(border);
    return text;
}
