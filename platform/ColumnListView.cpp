#include "ColumnListView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QFontMetrics>
#include <QScrollBar>

#include "CLVColumn.h"
#include "CLVContainerView.h"
#include "CLVEasyItem.h"
#include "ColumnHeader.h"
#include "ColumnRows.h"
#include "Message.h"
#include "Window.h"

namespace {

// Rows are at least this high, with room for a 16-pixel icon.
constexpr float kMinimumRowHeight = 20;

ColumnRows *makeRows() {
    return new ColumnRows;
}

}  // namespace

ColumnListView::ColumnListView(BRect frame, CLVContainerView **containerView, const char *name,
                               uint32 resizingMode, uint32 flags, list_view_type, bool,
                               bool horizontal, bool vertical, bool, border_style border,
                               const QFont &labelFont)
    : BView(frame, name, resizingMode, flags, makeRows()), ListInvoker(this), labelFont(labelFont) {
    ColumnRows *rows = rowsWidget();
    rowHeight = std::max(kMinimumRowHeight, float(QFontMetrics(rows->font()).height() + 4));
    headerHeight = float(QFontMetrics(labelFont).height() + 6);
    rows->owner = this;
    rows->header()->owner = this;
    rows->header()->setFont(labelFont);
    rows->updateLayout();
    CLVContainerView *container =
        new CLVContainerView(this, resizingMode, flags, horizontal, vertical, border);
    if (containerView) *containerView = container;
}

ColumnListView::~ColumnListView() {
    rowsWidget()->owner = nullptr;
    rowsWidget()->header()->owner = nullptr;
    for (CLVEasyItem *item : items) delete item;
    for (CLVColumn *column : columns) delete column;
}

ColumnRows *ColumnListView::rowsWidget() const {
    return static_cast<ColumnRows *>(Widget());
}

ColumnHeader *ColumnListView::headerWidget() const {
    return rowsWidget()->header();
}

void ColumnListView::layoutOwnWidgets() {
    rowsWidget()->updateLayout();
}

void ColumnListView::changed(bool) {
    // Many changes in a row (a program adding thousands of rows) lay the
    // widgets out once, when the GUI thread is next idle.
    rowsWidget()->scheduleLayout();
}

bool ColumnListView::AddColumn(CLVColumn *column) {
    if (!column) return false;
    columns.push_back(column);
    order.push_back(int32(columns.size() - 1));
    changed(false);
    return true;
}

CLVColumn *ColumnListView::ColumnAt(int32 index) const {
    if (index < 0 || size_t(index) >= columns.size()) return nullptr;
    return columns[size_t(index)];
}

int32 ColumnListView::DisplayIndexOf(int32 column) const {
    auto found = std::find(order.begin(), order.end(), column);
    return found == order.end() ? -1 : int32(found - order.begin());
}

bool ColumnListView::AddItem(CLVEasyItem *item) {
    if (!item) return false;
    items.push_back(item);
    changed(true);
    return true;
}

CLVEasyItem *ColumnListView::RemoveItem(int32 index) {
    if (index < 0 || index >= CountItems()) return nullptr;
    CLVEasyItem *item = items[size_t(index)];
    items.erase(items.begin() + index);
    if (item == selected) selected = nullptr;
    changed(true);
    return item;
}

void ColumnListView::MakeEmpty() {
    for (CLVEasyItem *item : items) delete item;
    items.clear();
    selected = nullptr;
    changed(true);
}

CLVEasyItem *ColumnListView::ItemAt(int32 index) const {
    if (index < 0 || index >= CountItems()) return nullptr;
    return items[size_t(index)];
}

int32 ColumnListView::IndexOf(const CLVEasyItem *item) const {
    if (!item) return -1;
    auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : int32(found - items.begin());
}

void ColumnListView::Select(int32 index, bool) {
    // One row at a time: the list is a single-selection list.
    CLVEasyItem *item = ItemAt(index);
    if (!item) return;
    selected = item;
    rowsWidget()->viewport()->update();
}

void ColumnListView::DeselectAll() {
    selected = nullptr;
    rowsWidget()->viewport()->update();
}

int32 ColumnListView::CurrentSelection(int32 n) const {
    return n == 0 ? IndexOf(selected) : -1;
}

bool ColumnListView::IsItemSelected(int32 index) const {
    return selected && ItemAt(index) == selected;
}

void ColumnListView::SetItemSelectColor(bool windowActive, rgb_color color) {
    (windowActive ? activeSelectColor : inactiveSelectColor) = color;
}

rgb_color ColumnListView::ItemSelectColor(bool windowActive) const {
    return windowActive ? activeSelectColor : inactiveSelectColor;
}

void ColumnListView::WindowActivated(bool) {
    rowsWidget()->viewport()->update();
}

bool ColumnListView::WindowIsActive() const {
    return Window() && Window()->IsActive();
}

void ColumnListView::SortBy(int32 column, bool ascendingOrder) {
    CLVColumn *info = ColumnAt(column);
    if (!info || !info->Has(kColumnSortKeyable) || !sortFunction) return;
    sortKey = column;
    ascending = ascendingOrder;
    CLVCompareFunction compare = sortFunction;
    if (ascending)
        std::stable_sort(items.begin(), items.end(), [compare, column](const CLVEasyItem *a, const CLVEasyItem *b) {
            return compare(a, b, column) < 0;
        });
    else
        std::stable_sort(items.begin(), items.end(), [compare, column](const CLVEasyItem *a, const CLVEasyItem *b) {
            return compare(a, b, column) > 0;
        });
    changed(true);
}

void ColumnListView::userClickedLabel(int32 column) {
    CLVColumn *info = ColumnAt(column);
    if (!info || !info->Has(kColumnSortKeyable)) return;
    SortBy(column, sortKey == column ? !ascending : true);
}

std::vector<int32> ColumnListView::LockedGroup(int32 column) const {
    int32 at = DisplayIndexOf(column);
    if (at < 0) return {};
    int32 first = at, last = at;
    while (first > 0 && columns[size_t(order[size_t(first - 1)])]->Has(kColumnLockWithRight)) first--;
    while (last + 1 < int32(order.size()) && columns[size_t(order[size_t(last)])]->Has(kColumnLockWithRight))
        last++;
    return std::vector<int32>(order.begin() + first, order.begin() + last + 1);
}

bool ColumnListView::userMovedColumn(int32 column, int32 position) {
    std::vector<int32> group = LockedGroup(column);
    if (group.empty()) return false;
    for (int32 member : group) {
        if (columns[size_t(member)]->Has(kColumnNotMovable)) return false;
    }
    std::vector<int32> rest;
    for (int32 other : order) {
        if (std::find(group.begin(), group.end(), other) == group.end()) rest.push_back(other);
    }
    // The group goes after every column locked at the beginning and before
    // every column locked at the end.
    int32 lowest = 0, highest = int32(rest.size());
    for (int32 i = 0; i < int32(rest.size()); i++) {
        CLVColumn *other = columns[size_t(rest[size_t(i)])];
        if (other->Has(kColumnLockAtBeginning)) lowest = std::max(lowest, i + 1);
        if (other->Has(kColumnLockAtEnd)) highest = std::min(highest, i);
    }
    if (lowest > highest) return false;
    position = std::clamp(position, lowest, highest);
    std::vector<int32> moved = rest;
    moved.insert(moved.begin() + position, group.begin(), group.end());
    if (moved == order) return false;
    order = std::move(moved);
    changed(false);
    return true;
}

void ColumnListView::userResizedColumn(int32 column, float width) {
    CLVColumn *info = ColumnAt(column);
    if (!info || info->Has(kColumnNotResizable) || !std::isfinite(width)) return;
    float rest = info->MinWidth() - width;
    info->SetWidth(width);
    // Held at its minimum, a push-pass column passes the rest of the push on
    // to the column on its left, and so on while those pass it on too.
    int32 at = DisplayIndexOf(column);
    while (rest > 0 && at > 0 && columns[size_t(order[size_t(at)])]->Has(kColumnPushPass)) {
        CLVColumn *left = columns[size_t(order[size_t(at - 1)])];
        if (left->Has(kColumnNotResizable)) break;
        float before = left->Width();
        left->SetWidth(before - rest);
        rest -= before - left->Width();
        at--;
    }
    changed(false);
}

std::vector<float> ColumnListView::Widths() const {
    std::vector<float> widths;
    for (CLVColumn *column : columns) widths.push_back(column->Width());
    return widths;
}

void ColumnListView::SetWidths(const std::vector<float> &widths) {
    for (size_t i = 0; i < columns.size() && i < widths.size(); i++) columns[i]->SetWidth(widths[i]);
    changed(false);
}

void ColumnListView::userPicked(int32 index) {
    CLVEasyItem *item = ItemAt(index);
    if (!item || item == selected) return;
    selected = item;
    rowsWidget()->viewport()->update();
    Invoke(SelectionMessage());
}

void ColumnListView::userInvoked() {
    if (!selected) return;
    Invoke(InvocationMessage());
}

float ColumnListView::RowHeight() const {
    return rowHeight;
}

float ColumnListView::HeaderHeight() const {
    return headerHeight;
}

float ColumnListView::ColumnLeft(int32 column) const {
    float x = -float(rowsWidget()->horizontalScrollBar()->value());
    for (int32 shown : order) {
        if (shown == column) return x;
        x += columns[size_t(shown)]->Width();
    }
    return -1;
}

float ColumnListView::TotalWidth() const {
    float total = 0;
    for (CLVColumn *column : columns) total += column->Width();
    return total;
}

QRect ColumnListView::RowRect(int32 index) const {
    ColumnRows *rows = rowsWidget();
    rows->flushLayout();
    int height = int(RowHeight());
    return QRect(0, index * height - rows->verticalScrollBar()->value(), rows->viewport()->width(), height);
}

void ColumnListView::ScrollToRow(int32 index) {
    if (!ItemAt(index)) return;
    ColumnRows *rows = rowsWidget();
    rows->flushLayout();
    int height = int(RowHeight());
    int top = index * height, view = rows->viewport()->height();
    QScrollBar *bar = rows->verticalScrollBar();
    if (top < bar->value())
        bar->setValue(top);
    else if (top + height > bar->value() + view)
        bar->setValue(top + height - view);
}

std::string ColumnListView::Describe() const {
    std::string text = BView::Describe() + " columns=";
    for (size_t i = 0; i < order.size(); i++) {
        CLVColumn *column = columns[size_t(order[i])];
        char numbers[64];
        snprintf(numbers, sizeof numbers, ":%g:%#x", double(column->Width()), unsigned(column->Flags()));
        if (i) text += ',';
        text += '"' + std::string(column->GetLabel()) + '"' + numbers;
    }
    text += " sort=";
    text += sortKey < 0 ? std::string("none")
                        : '"' + std::string(columns[size_t(sortKey)]->GetLabel()) + '"' + (ascending ? "+" : "-");
    text += " rows=" + std::to_string(CountItems());
    text += " select=" + color_text(activeSelectColor) + "/" + color_text(inactiveSelectColor);
    text += " selected=" + std::to_string(CurrentSelection());
    return text;
}
