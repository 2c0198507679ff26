// A box: a view with a border and an optional label at its top left, drawn
// in the panel colours; its children lie inside it as in any view.
#pragma once

#include <string>

#include "View.h"

class BBox : public BView {
public:
    BBox(BRect frame, const char *name = nullptr, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
         uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP,
         border_style border = B_FANCY_BORDER);

    const char *ClassName() const override { return "BBox"; }

    void SetLabel(const char *text);
    const char *Label() const { return label.c_str(); }
    void SetBorder(border_style style);
    border_style Border() const { return border; }

    void Draw(BRect updateRect) override;
    std::string Describe() const override;

private:
    std::string label;
    border_style border;
};
