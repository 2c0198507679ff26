// A list of rows in labelled columns: the user sorts the rows by clicking a
// column's label, drags labels to put the columns in another order, and
// drags the dividers between labels to change their widths, each as far as
// the column's flags (CLVColumn.h) allow.
//
// The list owns its columns and rows (CLVEasyItem.h). Columns keep the index
// they were added at (ColumnAt); where each is shown is the display order,
// which only the user changes. Rows are numbered in the order they are shown:
// a sort by the user puts the rows themselves in the new order, so that row
// numbers stay what the user sees.
//
// The constructor makes the container (CLVContainerView.h) that gives the
// list its border and scroll bars, and puts the list in it; the caller adds
// the container to a view. The widgets: ColumnRows shows the rows and takes
// the clicks and keys on them, ColumnHeader above them shows the labels and
// takes the clicks and drags on those.
//
// As in the other lists, only what the user does sends messages: picking a
// row sends the selection message, a double click or Enter the invocation
// message; the program's Select sends nothing.
#pragma once

#include <string>
#include <vector>

#include <QFont>

#include "InterfaceDefs.h"
#include "ListView.h"
#include "ListInvoker.h"
#include "View.h"

class BMessage;
class CLVColumn;
class CLVContainerView;
class CLVEasyItem;
class ColumnHeader;
class ColumnRows;
class QRect;

using CLVCompareFunction = int (*)(const CLVEasyItem *, const CLVEasyItem *, int32 column);

class ColumnListView : public BView, public ListInvoker {
public:
    ColumnListView(BRect frame, CLVContainerView **containerView, const char *name,
                   uint32 resizingMode, uint32 flags, list_view_type type, bool hierarchical,
                   bool horizontal, bool vertical, bool scrollViewCorner, border_style border,
                   const QFont &labelFont);
    ~ColumnListView() override;

    const char *ClassName() const override { return "ColumnListView"; }

    // Columns.
    void SetSortFunction(CLVCompareFunction compare) { sortFunction = compare; }
    bool AddColumn(CLVColumn *column);
    int32 CountColumns() const { return int32(columns.size()); }
    CLVColumn *ColumnAt(int32 index) const;
    // Column indexes in the order they are shown.
    const std::vector<int32> &DisplayOrder() const { return order; }
    int32 DisplayIndexOf(int32 column) const;
    const QFont &LabelFont() const { return labelFont; }

    // Rows.
    bool AddItem(CLVEasyItem *item);
    // Takes the row out and hands it to the caller; null when out of range.
    CLVEasyItem *RemoveItem(int32 index);
    // Removes and deletes every row; the columns stay.
    void MakeEmpty();
    int32 CountItems() const { return int32(items.size()); }
    CLVEasyItem *ItemAt(int32 index) const;
    int32 IndexOf(const CLVEasyItem *item) const;
    // Selects the row, replacing the selection unless `extend`; out of range
    // does nothing.
    void Select(int32 index, bool extend = false);
    void DeselectAll();
    int32 CurrentSelection(int32 n = 0) const;
    bool IsItemSelected(int32 index) const;

    // Colours of the selected rows while the window is active or not.
    void SetItemSelectColor(bool windowActive, rgb_color color);
    rgb_color ItemSelectColor(bool windowActive) const;
    // Told that its window became active or not: redraws.
    void WindowActivated(bool active);


    // Sorting: the sort key column (-1 none) and its direction.
    int32 SortKey() const { return sortKey; }
    bool SortAscending() const { return ascending; }
    // Sorts by `column` (stable); ignored for a column that is not a sort key.
    void SortBy(int32 column, bool ascendingOrder);

    // What the user does, as the header and the rows report it; each keeps
    // to the columns' flags.
    // A click on a label: sorts by that column, or the other way round when
    // it is already the key.
    void userClickedLabel(int32 column);
    // The column and the columns locked to it (lock-with-right), in display
    // order: they move as one.
    std::vector<int32> LockedGroup(int32 column) const;
    // Moves the column (with the columns locked to it) so that it is shown at
    // `position` among the other columns, as near as the locks allow.
    // Answers whether the order changed.
    bool userMovedColumn(int32 column, int32 position);
    // A divider dragged: the column gets `width`, not below its minimum; a
    // push-pass column held at its minimum shrinks the column on its left by
    // the rest.
    void userResizedColumn(int32 column, float width);
    // The widths of all columns, to start a drag from again.
    std::vector<float> Widths() const;
    void SetWidths(const std::vector<float> &widths);
    void userPicked(int32 index);
    void userInvoked();

    // Geometry, for the widgets and the test agent, in the rows widget's
    // viewport (rows) and the header's coordinates (labels).
    float RowHeight() const;
    float HeaderHeight() const;
    // The x of a column's left edge in the header, scrolled; -1 when unknown.
    float ColumnLeft(int32 column) const;
    float TotalWidth() const;
    QRect RowRect(int32 index) const;
    // Scrolls so that the row is shown.
    void ScrollToRow(int32 index);
    ColumnRows *rowsWidget() const;
    ColumnHeader *headerWidget() const;
    bool WindowIsActive() const;

    // Columns in display order (label, width, flags in hex), the sort key,
    // the row count and the selected row.
    std::string Describe() const override;

protected:
    void layoutOwnWidgets() override;

private:
    void changed(bool rowsChanged);

    std::vector<CLVColumn *> columns;
    std::vector<int32> order;
    std::vector<CLVEasyItem *> items;
    CLVEasyItem *selected = nullptr;
    CLVCompareFunction sortFunction = nullptr;
    int32 sortKey = -1;
    bool ascending = true;
    rgb_color activeSelectColor = make_color(184, 200, 232);
    rgb_color inactiveSelectColor = make_color(216, 216, 216);
    QFont labelFont;
    float rowHeight = 20;
    float headerHeight = 20;
};
