/*
 * Draws the frame and label in an order that matters: the border first, then a patch of background
 * that interrupts its top line, then the text on that patch. The setters only store their value
 * and invalidate, which leaves the pixels to a later Draw().
 */
#include "Box.h"

#include <QFontMetrics>
#include <QPainter>

#include "Colors.h"

BBox::BBox(BRect frame, const char *name, uint32 resizingMode, uint32 flags, border_style border)
    : BView(frame, name, resizingMode, flags), border(border) {
    SetViewColor(kPanelColor);
    SetLowColor(kPanelColor);
}

void BBox::SetLabel(const char *text) {
    label = text ? text : "";
    Invalidate();
}

void BBox::SetBorder(border_style style) {
    border = style;
    Invalidate();
}

void BBox::Draw(BRect) {
    QPainter *painter = Painter();
    if (!painter) return;
    QRect area = Widget()->rect();
    QFontMetrics metrics(Font());
    QString text = QString::fromUtf8(label.c_str());
    // With a label the top line runs through the middle of the label's text.
    int top = text.isEmpty() ? 0 : metrics.height() / 2;
    int right = area.width() - 1;
    int bottom = area.height() - 1;
    QColor shadow = to_qcolor(kShadowColor);
    QColor light = to_qcolor(kLightColor);
    painter->setBrush(Qt::NoBrush);
    if (border == B_PLAIN_BORDER) {
        painter->setPen(shadow);
        // With a one-pixel pen drawRect covers one pixel more than the rectangle's size, hence the
        // -1. In a box 100 wide, right is 99 and the line still lands on column 99.
        painter->drawRect(QRect(QPoint(0, top), QPoint(right, bottom)).adjusted(0, 0, -1, -1));
    } else if (border == B_FANCY_BORDER) {
        painter->setPen(shadow);
        painter->drawRect(QRect(QPoint(0, top), QPoint(right - 1, bottom - 1)).adjusted(0, 0, -1, -1));
        painter->setPen(light);
        // The light rectangle lies one pixel right and down of the dark one, which gives an etched
        // line; drawn second, it wins where they cross.
        painter->drawRect(QRect(QPoint(1, top + 1), QPoint(right, bottom)).adjusted(0, 0, -1, -1));
    }
    if (!text.isEmpty()) {
        painter->setFont(Font());
        int width = metrics.horizontalAdvance(text);
        // Leaves two pixels free on both sides of the text: a label 40 wide fills columns 10 to
        // 49, the patch 8 to 51.
        painter->fillRect(QRect(8, 0, width + 4, metrics.height()), to_qcolor(ViewColor()));
        painter->setPen(to_qcolor(HighColor()));
        painter->drawText(10, metrics.ascent(), text);
    }
}

std::string BBox::Describe() const {
    return BView::Describe() + " label=\"" + label + "\" border=" + border_style_name(border);
}
