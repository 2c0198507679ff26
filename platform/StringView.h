// A static text: one line drawn in the view's high colour and font, on its
// view colour, which it takes from its parent when it is attached.
#pragma once

#include <string>

#include "View.h"

class BStringView : public BView {
public:
    BStringView(BRect frame, const char *name, const char *text,
                uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW);

    const char *ClassName() const override { return "BStringView"; }

    void SetText(const char *newText);
    const char *Text() const { return text.c_str(); }

    void Draw(BRect updateRect) override;
    void AttachedToWindow() override;
    std::string Describe() const override;

private:
    std::string text;
};

// Width of a text in a font, and the font's size, as the layer measures
// them for placing views.
float string_width(const QFont &font, const char *text);
float font_size(const QFont &font);
