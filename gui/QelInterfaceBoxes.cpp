// Tree boxes, column boxes and sorting: TREEBOX (ADD, CLEAR, REMOVE, SORT),
// LISTBOX SORT and COLUMNBOX (COLUMN, ADD, CLEAR, REMOVE, SELECT, COLOUR,
// GET$, COUNT).
//
// A new box goes into a registered view of an open window. The boxes are not
// registered: every other statement finds them by name in the trees of the
// registered views, in registration order. A box inside a VIEW is in the
// VIEW's tree and in its window's, so the statements that act on every box
// with the id collect the boxes first and visit each once.
//
// Statements for one box take the first view found with the id (tree boxes)
// or the first column box found; a view of another kind is left alone. Rows
// and columns out of range, unknown labels and texts do nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "CLVColumn.h"
#include "CLVContainerView.h"
#include "CLVEasyItem.h"
#include "ColumnListView.h"
#include "Font.h"
#include "ListItem.h"
#include "ListView.h"
#include "Menu.h"
#include "Message.h"
#include "OutlineListView.h"
#include "Placement.h"
#include "QelIcons.h"
#include "QelInterface.h"
#include "QelMessages.h"
#include "QelWindow.h"
#include "TextCompare.h"

namespace {

// Every view named id in the view's tree, the view itself included, depth
// first in creation order; menus are not entered.
void collectNamed(BView *view, const std::string &id, std::vector<BView *> *found) {
    if (dynamic_cast<BMenu *>(view)) return;
    if (id == view->Name()) found->push_back(view);
    for (int32 i = 0; i < view->CountChildren(); i++) collectNamed(view->ChildAt(i), id, found);
}

// Every view named id under the registered views that are in a window, in
// registry order, each once.
std::vector<BView *> allNamed(const QelList *registry, const char *id) {
    std::vector<BView *> found;
    if (!id) return found;
    for (int32 i = 0; i < registry->CountItems(); i++) {
        BView *view = registry->ItemAt(i);
        if (!view || !view->Window()) continue;
        std::vector<BView *> here;
        collectNamed(view, id, &here);
        for (BView *hit : here) {
            if (std::find(found.begin(), found.end(), hit) == found.end()) found.push_back(hit);
        }
    }
    return found;
}

// Every box of the kind T among them.
template <typename T>
std::vector<T *> allBoxes(const QelList *registry, const char *id) {
    std::vector<T *> boxes;
    for (BView *view : allNamed(registry, id)) {
        if (T *box = dynamic_cast<T *>(view)) boxes.push_back(box);
    }
    return boxes;
}

ColumnListView *firstColumnBox(const QelList *registry, const char *id) {
    std::vector<ColumnListView *> boxes = allBoxes<ColumnListView>(registry, id);
    return boxes.empty() ? nullptr : boxes.front();
}

// The index of the first column labelled exactly so, -1 for none.
int32 columnNamed(const ColumnListView *box, const char *label) {
    for (int32 i = 0; i < box->CountColumns(); i++) {
        if (std::string(box->ColumnAt(i)->GetLabel()) == label) return i;
    }
    return -1;
}

BListItem *firstWithText(const BOutlineListView *tree, const char *text) {
    return tree->FirstWithText(text ? text : "");
}

bool lessByText(const BListItem *first, const BListItem *second) {
    return QelInterface::compare(first, second) < 0;
}

// What COLUMNBOX ADD puts into a cell: an icon when the text asks for one.
// Without a row, "_icon=_folder" or "_icon=_file" anywhere; with a row, any
// text holding "_icon" asks, and one that names neither icon changes nothing.
void setCell(CLVEasyItem *item, int32 column, const char *text, bool withRow) {
    if (withRow) {
        if (!has_word(text, "_icon")) {
            item->SetColumnContent(column, text);
        } else if (has_word(text, "_folder")) {
            item->SetColumnContent(column, Folder_MICN(), CellKind::FolderIcon);
        } else if (has_word(text, "_file")) {
            item->SetColumnContent(column, Paper_MICN(), CellKind::FileIcon);
        }
        return;
    }
    if (has_word(text, "_icon=_folder"))
        item->SetColumnContent(column, Folder_MICN(), CellKind::FolderIcon);
    else if (has_word(text, "_icon=_file"))
        item->SetColumnContent(column, Paper_MICN(), CellKind::FileIcon);
    else
        item->SetColumnContent(column, text);
}

// A column width from the program: NaN and the absurd held to the column's
// limits before they become a float.
float widthOf(double value) {
    if (!(value > 0)) return 0;
    return value < double(kColumnWidthLimit) ? float(value) : kColumnWidthLimit;
}

// The longest cell text GET$ answers, in bytes; a longer one is cut before
// the character that would not fit whole.
constexpr size_t kCellTextLimit = 4095;

std::string cutWhole(std::string text) {
    if (text.size() <= kCellTextLimit) return text;
    size_t end = kCellTextLimit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end--;
    text.resize(end);
    return text;
}

}  // namespace

int QelInterface::compare(const BListItem *first, const BListItem *second) {
    std::string a = first->DisplayText(), b = second->DisplayText();
    return compare_ignoring_case(a.c_str(), b.c_str());
}

void QelInterface::TreeBox1(BRect frame, const char *id, int scrollbar, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    auto *tree = new BOutlineListView(frame, id, B_FOLLOW_LEFT | B_FOLLOW_TOP,
                                      B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE);
    tree->SetResizingMode(where.ResizingMode(kStandardBoxMode));
    tree->SetFlags(B_WILL_DRAW | B_NAVIGABLE | B_FULL_UPDATE_ON_RESIZE);
    tree->SetSelectionMessage(new BMessage(QELTREEBOXSELECT));
    tree->SetInvocationMessage(new BMessage(QELTREEBOXINVOKE));
    addScrolled(where, tree, scrollbar, tree->ResizingMode());
}

void QelInterface::TreeBox2(const char *id, const char *item) {
    if (auto *tree = dynamic_cast<BOutlineListView *>(FindWidget(id)))
        tree->AddItem(new BStringItem(item, 0, true));
}

void QelInterface::TreeBox3(const char *id, const char *parentText, const char *item,
                            int isExpanded) {
    auto *tree = dynamic_cast<BOutlineListView *>(FindWidget(id));
    if (!tree) return;
    BListItem *parent = firstWithText(tree, parentText);
    if (!parent) return;
    tree->AddUnder(new BStringItem(item, 0, true), parent);
    if (isExpanded <= 0) tree->Collapse(parent);
}

void QelInterface::TreeBox4(const char *id) {
    if (auto *tree = dynamic_cast<BOutlineListView *>(FindWidget(id))) tree->MakeEmpty();
}

void QelInterface::TreeBox5(const char *id, const char *item) {
    auto *tree = dynamic_cast<BOutlineListView *>(FindWidget(id));
    if (!tree) return;
    BListItem *found = firstWithText(tree, item);
    if (found) delete tree->RemoveItem(found);
}

void QelInterface::TreeSort(const char *id) {
    for (BOutlineListView *tree : allBoxes<BOutlineListView>(viewList, id)) tree->SortItems(lessByText);
}

void QelInterface::ListSort(const char *id) {
    for (BListView *list : allBoxes<BListView>(viewList, id)) list->SortItems(lessByText);
}

void QelInterface::FileBox(BRect frame, const char *id, int scrollbar, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    ScrollBars bars = scrollBarsFor(scrollbar);
    // Box and bars together fit the rectangle.
    if (bars.vertical) frame.right -= B_V_SCROLL_BAR_WIDTH;
    if (bars.horizontal) frame.bottom -= B_H_SCROLL_BAR_HEIGHT;
    CLVContainerView *container = nullptr;
    auto *box = new ColumnListView(frame, &container, id, B_FOLLOW_ALL,
                                   B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE,
                                   B_SINGLE_SELECTION_LIST, false, bars.horizontal, bars.vertical, true,
                                   B_FANCY_BORDER, BFont().Font());
    box->SetSortFunction(CLVEasyItem::CompareItems);
    box->SetInvocationMessage(new BMessage(QELFILEBOXINVOKE));
    box->SetSelectionMessage(new BMessage(QELFILEBOXSELECT));
    container->SetResizingMode(where.ResizingMode(kStandardBoxMode));
    where.parent->AddChild(container);
}

void QelInterface::FileBoxAdd(const char *id, const char *label, double minimum, double width,
                              const char *options) {
    // Rows hear of width changes; every column is a sort key unless it says not.
    uint32 flags = kColumnTellItemsWidth;
    if (!has_word(options, "not-sortable")) flags |= kColumnSortKeyable;
    if (has_word(options, "not-movable")) flags |= kColumnNotMovable;
    if (has_word(options, "not-resizable")) flags |= kColumnNotResizable;
    if (has_word(options, "lock-at-beginning")) flags |= kColumnLockAtBeginning;
    if (has_word(options, "lock-at-end")) flags |= kColumnLockAtEnd;
    if (has_word(options, "merge-with-right")) flags |= kColumnMergeWithRight;
    if (has_word(options, "lock-with-right")) flags |= kColumnLockWithRight;
    if (has_word(options, "push-pass")) flags |= kColumnPushPass;
    if (has_word(options, "header-truncate")) flags |= kColumnHeaderTruncate;
    ColumnListView *box = firstColumnBox(viewList, id);
    if (!box) return;
    box->AddColumn(new CLVColumn(label, widthOf(width), flags, widthOf(minimum)));
}

void QelInterface::FileBoxAdd(const char *id, const char *label, const char *text) {
    ColumnListView *box = firstColumnBox(viewList, id);
    if (!box) return;
    int32 column = columnNamed(box, label);
    if (column < 0) return;
    auto *row = new CLVEasyItem;
    setCell(row, column, text, false);
    box->AddItem(row);
}

void QelInterface::ColumnBoxAdd(const char *id, const char *label, int row, const char *text) {
    ColumnListView *box = firstColumnBox(viewList, id);
    if (!box) return;
    int32 column = columnNamed(box, label);
    if (column < 0) return;
    if (CLVEasyItem *item = box->ItemAt(row)) {
        setCell(item, column, text, true);
        box->Invalidate();
        return;
    }
    auto *item = new CLVEasyItem;
    setCell(item, column, text, true);
    box->AddItem(item);
}

void QelInterface::FileBoxClear(const char *id) {
    for (ColumnListView *box : allBoxes<ColumnListView>(viewList, id)) box->MakeEmpty();
}

void QelInterface::ColumnBoxRemove(const char *id, int row) {
    if (ColumnListView *box = firstColumnBox(viewList, id)) delete box->RemoveItem(row);
}

void QelInterface::ColumnBoxSelect(const char *id, int row) {
    for (ColumnListView *box : allBoxes<ColumnListView>(viewList, id)) box->Select(row, false);
}

void QelInterface::ColumnBoxColor(const char *id, const char *option, int red, int green, int blue) {
    auto low = [](int component) { return uint8(unsigned(component) & 0xffu); };
    rgb_color color = make_color(low(red), low(green), low(blue), 255);
    for (ColumnListView *box : allBoxes<ColumnListView>(viewList, id)) {
        if (has_word(option, "selection-active"))
            box->SetItemSelectColor(true, color);
        else if (has_word(option, "selection-inactive"))
            box->SetItemSelectColor(false, color);
        box->WindowActivated(true);
    }
}

const char *QelInterface::ColumnBoxGet(const char *id, const char *label, int row) {
    columnBoxText.clear();
    for (ColumnListView *box : allBoxes<ColumnListView>(viewList, id)) {
        int32 column = columnNamed(box, label);
        CLVEasyItem *item = box->ItemAt(row);
        if (column < 0 || !item) continue;
        switch (item->GetColumnContentKind(column)) {
        case CellKind::FileIcon: columnBoxText = "_Icon=_File"; break;
        case CellKind::FolderIcon: columnBoxText = "_Icon=_Folder"; break;
        default: columnBoxText = cutWhole(item->GetColumnContentText(column)); break;
        }
    }
    return columnBoxText.c_str();
}

int QelInterface::ColumnBoxCount(const char *id) {
    std::vector<ColumnListView *> boxes = allBoxes<ColumnListView>(viewList, id);
    return boxes.empty() ? 0 : boxes.back()->CountItems();
}
