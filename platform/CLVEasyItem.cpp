#include "CLVEasyItem.h"

#include "TextCompare.h"

namespace {

const CLVCell kEmptyCell;

int rankOf(CellKind kind) {
    switch (kind) {
    case CellKind::FolderIcon: return 0;
    case CellKind::FileIcon: return 1;
    default: return 2;
    }
}

}  // namespace

CLVCell &CLVEasyItem::cellAt(int32 column) {
    if (size_t(column) >= cells.size()) cells.resize(size_t(column) + 1);
    return cells[size_t(column)];
}

void CLVEasyItem::SetColumnContent(int32 column, const char *text) {
    if (column < 0) return;
    CLVCell &cell = cellAt(column);
    cell.kind = CellKind::Text;
    cell.text = text ? text : "";
    cell.bitmap = nullptr;
}

void CLVEasyItem::SetColumnContent(int32 column, const BBitmap *bitmap, CellKind icon) {
    if (column < 0) return;
    CLVCell &cell = cellAt(column);
    cell.kind = icon;
    cell.text.clear();
    cell.bitmap = bitmap;
}

const CLVCell *CLVEasyItem::Cell(int32 column) const {
    if (column < 0 || size_t(column) >= cells.size()) return &kEmptyCell;
    return &cells[size_t(column)];
}

const char *CLVEasyItem::GetColumnContentText(int32 column) const {
    return Cell(column)->text.c_str();
}

const BBitmap *CLVEasyItem::GetColumnContentBitmap(int32 column) const {
    return Cell(column)->bitmap;
}

CellKind CLVEasyItem::GetColumnContentKind(int32 column) const {
    return Cell(column)->kind;
}

int CLVEasyItem::CompareItems(const CLVEasyItem *first, const CLVEasyItem *second, int32 column) {
    const CLVCell *a = first->Cell(column);
    const CLVCell *b = second->Cell(column);
    int rankA = rankOf(a->kind), rankB = rankOf(b->kind);
    if (rankA != rankB) return rankA - rankB;
    if (rankA < 2) return 0;
    return compare_ignoring_case(a->text.c_str(), b->text.c_str());
}
