/*
 * Shows one line of text in a view and measures text so that other code can place views around it.
 * SetText stores the new text and asks for a redraw; it leaves the frame alone, so a longer text
 * does not widen the view.
 */
#include "StringView.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include "Colors.h"

float string_width(const QFont &font, const char *text) {
    return float(QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(text ? text : "")));
}

float font_size(const QFont &font) {
    // A font whose size was set in points reports a pixel size of -1; QFontInfo then gives the
    // size Qt resolved.
    if (font.pixelSize() > 0) return float(font.pixelSize());
    return float(QFontInfo(font).pixelSize());
}

BStringView::BStringView(BRect frame, const char *name, const char *text, uint32 resizingMode,
                         uint32 flags)
    : BView(frame, name, resizingMode, flags), text(text ? text : "") {}

void BStringView::SetText(const char *newText) {
    text = newText ? newText : "";
    Invalidate();
}

void BStringView::AttachedToWindow() {
    if (Parent()) SetViewColor(Parent()->ViewColor());
}

void BStringView::Draw(BRect) {
    QPainter *painter = Painter();
    if (!painter || text.empty()) return;
    painter->setFont(Font());
    painter->setPen(to_qcolor(HighColor()));
    QFontMetricsF metrics(Font());
    // Qt places text by its baseline, so moving down by the ascent puts the top of the line at the
    // view's top edge.
    painter->drawText(QPointF(0, metrics.ascent()), QString::fromUtf8(text.c_str()));
}

std::string BStringView::Describe() const {
    return BView::Describe() + " text=\"" + text + "\"";
}
