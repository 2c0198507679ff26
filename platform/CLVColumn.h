// A column of a column list (ColumnListView.h): its label, width, minimum
// width and the flags that say what the user may do with it.
//
// The label names the column for good: the program finds a column by it.
// The list, not the column, knows where the column is shown (its display
// order), so the flags are carried out there and by the header.
#pragma once

#include <string>

#include "SupportDefs.h"

// The column flags, one bit each.
enum : uint32 {
    kColumnSortKeyable = 0x1,       // the user can sort the rows by it
    kColumnNotMovable = 0x2,        // the user cannot drag it elsewhere
    kColumnNotResizable = 0x4,      // the user cannot change its width
    kColumnLockAtBeginning = 0x8,   // no movable column can be placed before it
    kColumnLockAtEnd = 0x10,        // no movable column can be placed after it
    kColumnMergeWithRight = 0x40,   // its label spans the next column too
    kColumnLockWithRight = 0x80,    // it moves together with the next column
    kColumnPushPass = 0x200,        // at its minimum width it shrinks its left neighbour
    kColumnHeaderTruncate = 0x400,  // a label too wide is cut with an ellipsis
    kColumnTellItemsWidth = 0x800,  // the rows are told when its width changes
};

// The widest a column gets, so that every edge stays a pixel coordinate.
constexpr float kColumnWidthLimit = 32767;

class CLVColumn {
public:
    // Widths are held within 0..kColumnWidthLimit (NaN is 0); a width below
    // the minimum is raised to it.
    CLVColumn(const char *label, float width, uint32 flags, float minWidth)
        : label(label ? label : ""), minWidth(held(minWidth)), flags(flags) {
        SetWidth(width);
    }

    const char *GetLabel() const { return label.c_str(); }
    float Width() const { return width; }
    void SetWidth(float newWidth) {
        newWidth = held(newWidth);
        width = newWidth < minWidth ? minWidth : newWidth;
    }
    float MinWidth() const { return minWidth; }
    uint32 Flags() const { return flags; }
    bool Has(uint32 flag) const { return (flags & flag) != 0; }

private:
    static float held(float value) {
        if (!(value > 0)) return 0;
        return value < kColumnWidthLimit ? value : kColumnWidthLimit;
    }

    std::string label;
    float width = 0;
    float minWidth;
    uint32 flags;
};
