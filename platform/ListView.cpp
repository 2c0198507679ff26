/*
 * Keeps a vector of owned items and a Qt list widget in step: row i of the widget shows the text
 * of items[i], while the selection lives only in the widget. Calls from the program change both
 * sides with the widget's signals blocked, so they send no message. User actions come back through
 * the signals connected in the constructor, or through the widget's Enter handling, to
 * userSelectionChanged() and userInvoked(), which send the stored messages through ListInvoker.
 */
#include "ListView.h"

#include <algorithm>

#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

#include "Control.h"
#include "ListItem.h"
#include "ListWidgets.h"
#include "Message.h"
#include "Window.h"

namespace {

// The list's widget: Enter invokes like a double click.
class ListWidget : public EnterInvokes<QListWidget, BListView> {};

}  // namespace

BListView::BListView(BRect frame, const char *name, list_view_type type, uint32 resizingMode,
                     uint32 flags)
    : BView(frame, name, resizingMode, flags, new ListWidget), ListInvoker(this), type(type) {
    ListWidget *list = static_cast<ListWidget *>(Widget());
    list->owner = this;
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->useOneLineRows();
    SetListType(type);
    // The widget may outlive the list by a little while it is deleted: the
    // calls go through its owner, which the destructor clears.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
        if (list->owner) list->owner->userSelectionChanged();
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [list] {
        if (list->owner) list->owner->userInvoked();
    });
    SetViewColor(make_color(255, 255, 255));
    apply_view_color(this);
}

BListView::~BListView() {
    // Cleared before anything is torn down, so a late signal or Enter key finds no owner and does
    // not call into a half-destroyed list.
    static_cast<ListWidget *>(Widget())->owner = nullptr;
    {
        QSignalBlocker blocker(listWidget());
        listWidget()->clear();
    }
    for (BListItem *item : items) delete item;
}

QListWidget *BListView::listWidget() const {
    return static_cast<QListWidget *>(Widget());
}

void BListView::SetListType(list_view_type newType) {
    type = newType;
    QSignalBlocker blocker(listWidget());
    listWidget()->setSelectionMode(type == B_MULTIPLE_SELECTION_LIST
                                       ? QAbstractItemView::ExtendedSelection
                                       : QAbstractItemView::SingleSelection);
}

bool BListView::AddItem(BListItem *item) {
    return AddItem(item, CountItems());
}

bool BListView::AddItem(BListItem *item, int32 index) {
    // An index equal to the count is allowed and appends; a refused item stays with the caller.
    if (!item || index < 0 || index > CountItems()) return false;
    items.insert(items.begin() + index, item);
    QSignalBlocker blocker(listWidget());
    listWidget()->insertItem(int(index), list_item_text(item));
    return true;
}

BListItem *BListView::RemoveItem(int32 index) {
    if (index < 0 || index >= CountItems()) return nullptr;
    BListItem *item = items[size_t(index)];
    QListWidget *list = listWidget();
    // Selection of the remaining rows, numbered as they will be after the removal: with rows A, B,
    // C and only B selected, removing index 1 records {false, false}, so neither A nor C ends up
    // selected.
    std::vector<bool> selected;
    for (int32 i = 0; i < CountItems(); i++)
        if (i != index) selected.push_back(list->item(int(i))->isSelected());
    items.erase(items.begin() + index);
    QSignalBlocker blocker(list);
    // takeItem hands the row over to the caller, so it is deleted here; the BListItem itself lives
    // on and is returned.
    delete list->takeItem(int(index));
    // Qt moves the selection on to a neighbour; the other items keep theirs.
    for (int32 i = 0; i < CountItems(); i++) list->item(int(i))->setSelected(selected[size_t(i)]);
    return item;
}

bool BListView::RemoveItem(BListItem *item) {
    // An item not in the list gives index -1, which the other overload turns into nullptr, hence
    // false.
    return RemoveItem(IndexOf(item)) != nullptr;
}

void BListView::MakeEmpty() {
    {
        QSignalBlocker blocker(listWidget());
        listWidget()->clear();
    }
    for (BListItem *item : items) delete item;
    items.clear();
}

BListItem *BListView::ItemAt(int32 index) const {
    if (index < 0 || index >= CountItems()) return nullptr;
    return items[size_t(index)];
}

int32 BListView::IndexOf(const BListItem *item) const {
    auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : int32(found - items.begin());
}

void BListView::SortItems(bool (*less)(const BListItem *, const BListItem *)) {
    if (!less) return;
    // Remembered by item, not by index: the rows stay where they are and only get new texts, so
    // each item's selection must be carried to its new row.
    std::vector<BListItem *> selected;
    for (int32 i = 0; i < CountItems(); i++) {
        if (listWidget()->item(int(i))->isSelected()) selected.push_back(items[size_t(i)]);
    }
    std::stable_sort(items.begin(), items.end(), less);
    QSignalBlocker blocker(listWidget());
    for (int32 i = 0; i < CountItems(); i++) {
        QListWidgetItem *row = listWidget()->item(int(i));
        row->setText(list_item_text(items[size_t(i)]));
        bool isSelected = std::find(selected.begin(), selected.end(), items[size_t(i)]) != selected.end();
        row->setSelected(isSelected);
    }
}

int32 BListView::CurrentSelection(int32 n) const {
    if (n < 0) return -1;
    int32 seen = 0;
    for (int32 i = 0; i < CountItems(); i++) {
        if (!listWidget()->item(int(i))->isSelected()) continue;
        // With rows 1 and 4 selected and n = 1, row 1 raises seen to 1 and row 4 then matches.
        if (seen++ == n) return i;
    }
    return -1;
}

void BListView::Select(int32 index) {
    if (index < 0 || index >= CountItems()) return;
    QSignalBlocker blocker(listWidget());
    // ClearAndSelect drops other selected rows in a multiple-selection list too.
    listWidget()->setCurrentRow(int(index), QItemSelectionModel::ClearAndSelect);
}

void BListView::DeselectAll() {
    QSignalBlocker blocker(listWidget());
    listWidget()->clearSelection();
}

void BListView::userSelectionChanged() {
    // Also runs when the selection becomes empty; without a selection message Invoke sends
    // nothing.
    Invoke(SelectionMessage());
}

void BListView::userInvoked() {
    // Enter can arrive with no row selected, and then nothing is sent.
    if (CurrentSelection() < 0) return;
    Invoke(InvocationMessage());
}

std::string BListView::Describe() const {
    std::string text = BView::Describe() + " items=";
    for (int32 i = 0; i < CountItems(); i++) {
        if (i) text += ',';
        text += '"' + items[size_t(i)]->DisplayText() + '"';
    }
    // Gives only the first selected index, even if several are selected, and -1 for none.
    text += " selected=" + std::to_string(CurrentSelection());
    return text;
}
