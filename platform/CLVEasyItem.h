// A row of a column list (ColumnListView.h): one cell per column, each empty,
// a text or a small icon.
//
// An icon cell keeps which icon it shows (a folder or a file) beside the
// bitmap it points to, so that what a cell holds is read back from the cell
// itself. The bitmaps belong to whoever made them; cells never copy or own
// them.
#pragma once

#include <string>
#include <vector>

#include "SupportDefs.h"

class BBitmap;

enum class CellKind { Empty, Text, FolderIcon, FileIcon };

struct CLVCell {
    CellKind kind = CellKind::Empty;
    std::string text;
    const BBitmap *bitmap = nullptr;
};

class CLVEasyItem {
public:
    CLVEasyItem() = default;
    CLVEasyItem(const CLVEasyItem &) = delete;
    CLVEasyItem &operator=(const CLVEasyItem &) = delete;

    // Cells past the last one set are empty; a negative column sets nothing.
    void SetColumnContent(int32 column, const char *text);
    void SetColumnContent(int32 column, const BBitmap *bitmap, CellKind icon);
    // The cell's text, "" for an empty or icon cell.
    const char *GetColumnContentText(int32 column) const;
    const BBitmap *GetColumnContentBitmap(int32 column) const;
    CellKind GetColumnContentKind(int32 column) const;
    const CLVCell *Cell(int32 column) const;

    // The order of two rows by their cells in `column`: below, equal to or
    // above 0. Texts compare without regard to ASCII case; icon cells come
    // before texts, folders before files.
    static int CompareItems(const CLVEasyItem *first, const CLVEasyItem *second, int32 column);

private:
    CLVCell &cellAt(int32 column);

    std::vector<CLVCell> cells;
};
