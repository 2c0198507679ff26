// The test agent's actions on tree boxes and column boxes (TestAgent.h). They
// act as a user would, through Qt's input path: clicks on a tree's rows and
// on the arrows beside them, clicks on a column box's rows, and clicks and
// drags on its labels and the dividers between them.
//
//   expand NAME TEXT             opens the tree's first item showing TEXT with
//   collapse NAME TEXT           a click on its arrow (or closes it)
//   click-tree NAME TEXT         clicks the tree's first shown row with TEXT
//   doubleclick-tree NAME TEXT
//   click-row NAME COLUMN TEXT   clicks the column box's first row whose cell
//   doubleclick-row NAME COLUMN TEXT   in the column labelled COLUMN shows TEXT
//   click-header NAME LABEL      clicks the column's label
//   drag-header NAME LABEL TARGET before|after
//                                drags the label onto the left or right end of
//                                the label TARGET and lets it go there
//   resize-header NAME LABEL DX  drags the divider at the label's right edge
//                                DX pixels (negative: to the left)
//   columns NAME                 prints "columns NAME: " and the columns in
//                                display order as LABEL:WIDTH, joined by ",",
//                                then " sort=" and the key's label with + or -
//                                (none when unsorted)
//   rows NAME COLUMN             prints "rows NAME COLUMN: " and the column's
//                                cells in display order, joined by ","
//                                ("<folder>" and "<file>" for the icons)
#include <cstdio>

#include <QHeaderView>
#include <QTreeWidget>
#include <QWidget>
#include <QWindow>

#include "CLVColumn.h"
#include "CLVEasyItem.h"
#include "ColumnHeader.h"
#include "ColumnListView.h"
#include "ColumnRows.h"
#include "ListItem.h"
#include "OutlineListView.h"
#include "Input.h"
#include "TestAgent.h"


namespace TestAgent {

namespace {

void click(QWidget *widget, QPoint point, bool twice) {
    mouseAt(widget, point, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    mouseAt(widget, point, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    mouseAt(widget, point, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 10);
    if (!twice) return;
    mouseAt(widget, point, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 10);
    mouseAt(widget, point, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 10);
}

// A press at `from`, moves in a few steps, the release at `to`.
void drag(QWidget *widget, QPoint from, QPoint to) {
    mouseAt(widget, from, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    mouseAt(widget, from, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 4; i++)
        mouseAt(widget, from + (to - from) * i / 4, QEvent::MouseMove, Qt::LeftButton, Qt::NoButton, 10);
    mouseAt(widget, to, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 10);
}

bool shown(QWidget *widget) {
    return widget && widget->isVisible() && widget->window()->windowHandle();
}

BListItem *treeItem(BOutlineListView *tree, const std::string &text) {
    for (int32 i = 0; i < tree->FullListCountItems(); i++) {
        if (tree->FullListItemAt(i)->DisplayText() == text) return tree->FullListItemAt(i);
    }
    return nullptr;
}

// The tree and the shown row of its item with the text, or why not.
Result findTreeRow(const Step &step, BOutlineListView **tree, BListItem **item, QRect *rect) {
    Result found = findViewOfKind(step.word(1), "tree box", tree);
    if (found.outcome != Outcome::Done) return found;
    if (!shown((*tree)->treeWidget())) return Result::again("'" + step.word(1) + "' is not shown");
    *item = treeItem(*tree, step.word(2));
    if (!*item) return Result::again("no item '" + step.word(2) + "' in '" + step.word(1) + "'");
    QTreeWidget *widget = (*tree)->treeWidget();
    QTreeWidgetItem *row = (*tree)->rowOf(*item);
    widget->scrollToItem(row);
    *rect = widget->visualItemRect(row);
    if (rect->isEmpty()) return Result::again("'" + step.word(2) + "' is not shown (under a closed item)");
    return Result::done();
}

Result expandAction(const Step &step, bool open) {
    BOutlineListView *tree;
    BListItem *item;
    QRect rect;
    Result found = findTreeRow(step, &tree, &item, &rect);
    if (found.outcome != Outcome::Done) return found;
    // An item without subitems has no arrow to click.
    BListItem *next = tree->FullListItemAt(tree->FullListIndexOf(item) + 1);
    if (!next || tree->Superitem(next) != item)
        return Result::failed("'" + step.word(2) + "' has no subitems to " + (open ? "expand" : "collapse"));
    if (item->IsExpanded() == open) return Result::done();
    QTreeWidget *widget = tree->treeWidget();
    // The arrow sits in the indentation just left of the row's text.
    QPoint arrow(rect.left() - widget->indentation() / 2, rect.center().y());
    click(widget->viewport(), arrow, false);
    if (item->IsExpanded() != open) return Result::failed("the arrow of '" + step.word(2) + "' did not answer");
    return Result::done();
}

Result treeClick(const Step &step, bool twice) {
    BOutlineListView *tree;
    BListItem *item;
    QRect rect;
    Result found = findTreeRow(step, &tree, &item, &rect);
    if (found.outcome != Outcome::Done) return found;
    click(tree->treeWidget()->viewport(), rect.center(), twice);
    return Result::done();
}

// The shown column box of the step, or why not.
Result columnBox(const Step &step, ColumnListView **box) {
    Result found = findViewOfKind(step.word(1), "column box", box);
    if (found.outcome != Outcome::Done) return found;
    if (!shown((*box)->rowsWidget())) return Result::again("'" + step.word(1) + "' is not shown");
    return Result::done();
}

int32 columnLabelled(const ColumnListView *box, const std::string &label) {
    for (int32 i = 0; i < box->CountColumns(); i++) {
        if (label == box->ColumnAt(i)->GetLabel()) return i;
    }
    return -1;
}

std::string cellText(const CLVEasyItem *item, int32 column) {
    switch (item->GetColumnContentKind(column)) {
    case CellKind::FolderIcon: return "<folder>";
    case CellKind::FileIcon: return "<file>";
    default: return item->GetColumnContentText(column);
    }
}

Result rowClick(const Step &step, bool twice) {
    ColumnListView *box;
    Result found = columnBox(step, &box);
    if (found.outcome != Outcome::Done) return found;
    int32 column = columnLabelled(box, step.word(2));
    if (column < 0) return Result::again("no column '" + step.word(2) + "' in '" + step.word(1) + "'");
    for (int32 row = 0; row < box->CountItems(); row++) {
        if (cellText(box->ItemAt(row), column) != step.word(3)) continue;
        box->ScrollToRow(row);
        QRect rect = box->RowRect(row);
        float left = box->ColumnLeft(column);
        int x = std::clamp(int(left + box->ColumnAt(column)->Width() / 2), 1, std::max(1, rect.width() - 2));
        click(box->rowsWidget()->viewport(), QPoint(x, rect.center().y()), twice);
        return Result::done();
    }
    return Result::again("no row '" + step.word(3) + "' in column '" + step.word(2) + "'");
}

// The label's column and its left and right edges in the header.
Result findLabel(const Step &step, size_t word, ColumnListView **box, int32 *column, int *left,
                 int *right) {
    Result found = columnBox(step, box);
    if (found.outcome != Outcome::Done) return found;
    *column = columnLabelled(*box, step.word(word));
    if (*column < 0) return Result::again("no column '" + step.word(word) + "' in '" + step.word(1) + "'");
    *left = int((*box)->ColumnLeft(*column));
    *right = int((*box)->ColumnLeft(*column) + (*box)->ColumnAt(*column)->Width());
    return Result::done();
}

}  // namespace

void addBoxActions() {
    addAction("expand", 2, 2, "NAME TEXT", [](const Step &step) { return expandAction(step, true); });
    addAction("collapse", 2, 2, "NAME TEXT", [](const Step &step) { return expandAction(step, false); });
    addAction("click-tree", 2, 2, "NAME TEXT", [](const Step &step) { return treeClick(step, false); });
    addAction("doubleclick-tree", 2, 2, "NAME TEXT",
              [](const Step &step) { return treeClick(step, true); });
    addAction("click-row", 3, 3, "NAME COLUMN TEXT", [](const Step &step) { return rowClick(step, false); });
    addAction("doubleclick-row", 3, 3, "NAME COLUMN TEXT",
              [](const Step &step) { return rowClick(step, true); });
    addAction("click-header", 2, 2, "NAME LABEL", [](const Step &step) {
        ColumnListView *box;
        int32 column;
        int left, right;
        Result found = findLabel(step, 2, &box, &column, &left, &right);
        if (found.outcome != Outcome::Done) return found;
        ColumnHeader *header = box->headerWidget();
        click(header, QPoint((left + right) / 2, header->height() / 2), false);
        return Result::done();
    });
    addAction("drag-header", 4, 4, "NAME LABEL TARGET before|after", [](const Step &step) {
        ColumnListView *box;
        int32 column, target;
        int left, right, targetLeft, targetRight;
        Result found = findLabel(step, 2, &box, &column, &left, &right);
        if (found.outcome != Outcome::Done) return found;
        found = findLabel(step, 3, &box, &target, &targetLeft, &targetRight);
        if (found.outcome != Outcome::Done) return found;
        bool before = step.word(4) == "before";
        if (!before && step.word(4) != "after") return Result::failed("say before or after, not '" + step.word(4) + "'");
        ColumnHeader *header = box->headerWidget();
        int y = header->height() / 2;
        int quarter = std::max(1, (targetRight - targetLeft) / 4);
        int to = before ? targetLeft + quarter : targetRight - quarter;
        // Grab the label away from its dividers.
        int from = (left + right) / 2;
        drag(header, QPoint(from, y), QPoint(to, y));
        return Result::done();
    });
    addAction("resize-header", 3, 3, "NAME LABEL DX", [](const Step &step) {
        ColumnListView *box;
        int32 column;
        int left, right;
        Result found = findLabel(step, 2, &box, &column, &left, &right);
        if (found.outcome != Outcome::Done) return found;
        double dx;
        std::string error;
        if (!number(step, 3, &dx, &error)) return Result::failed(error);
        ColumnHeader *header = box->headerWidget();
        int y = header->height() / 2;
        drag(header, QPoint(right, y), QPoint(right + int(dx), y));
        return Result::done();
    });
    addAction("columns", 1, 1, "NAME", [](const Step &step) {
        ColumnListView *box;
        Result found = findViewOfKind(step.word(1), "column box", &box);
        if (found.outcome != Outcome::Done) return found;
        std::string line = "columns " + step.word(1) + ": ";
        const std::vector<int32> &order = box->DisplayOrder();
        for (size_t i = 0; i < order.size(); i++) {
            CLVColumn *column = box->ColumnAt(order[i]);
            char width[32];
            snprintf(width, sizeof width, ":%g", double(column->Width()));
            line += (i ? "," : "") + std::string(column->GetLabel()) + width;
        }
        CLVColumn *key = box->ColumnAt(box->SortKey());
        line += " sort=" + (key ? key->GetLabel() + std::string(box->SortAscending() ? "+" : "-") : std::string("none"));
        print(line);
        return Result::done();
    });
    addAction("rows", 2, 2, "NAME COLUMN", [](const Step &step) {
        ColumnListView *box;
        Result found = findViewOfKind(step.word(1), "column box", &box);
        if (found.outcome != Outcome::Done) return found;
        int32 column = columnLabelled(box, step.word(2));
        if (column < 0) return Result::again("no column '" + step.word(2) + "' in '" + step.word(1) + "'");
        std::string line = "rows " + step.word(1) + " " + step.word(2) + ": ";
        for (int32 row = 0; row < box->CountItems(); row++) {
            if (row) line += ",";
            line += cellText(box->ItemAt(row), column);
        }
        print(line);
        return Result::done();
    });
}

}  // namespace TestAgent
