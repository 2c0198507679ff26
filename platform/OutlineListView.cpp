#include "OutlineListView.h"

#include <algorithm>
#include <functional>

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include "Control.h"
#include "ListItem.h"
#include "Message.h"
#include "Window.h"

namespace {

// The tree's widget: Enter invokes like a double click, which itself does
// not expand.
class OutlineWidget : public QTreeWidget {
public:
    BOutlineListView *owner = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (owner && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            owner->userInvoked();
            event->accept();
            return;
        }
        QTreeWidget::keyPressEvent(event);
    }
};

QString itemText(const BListItem *item) {
    std::string text = item->DisplayText();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

BOutlineListView::BOutlineListView(BRect frame, const char *name, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags, new OutlineWidget) {
    auto *tree = static_cast<OutlineWidget *>(Widget());
    tree->owner = this;
    tree->setFrameShape(QFrame::NoFrame);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    // One column as wide as its longest text, so that a horizontal bar can
    // reach the end of it.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->setUniformRowHeights(true);
    tree->setExpandsOnDoubleClick(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree, [tree] {
        if (tree->owner) tree->owner->userSelectionChanged();
    });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [tree] {
        if (tree->owner) tree->owner->userInvoked();
    });
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [tree](QTreeWidgetItem *row) {
        if (tree->owner) tree->owner->userExpanded(row, true);
    });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, [tree](QTreeWidgetItem *row) {
        if (tree->owner) tree->owner->userExpanded(row, false);
    });
    SetViewColor(make_color(255, 255, 255));
    apply_view_color(this);
}

BOutlineListView::~BOutlineListView() {
    static_cast<OutlineWidget *>(Widget())->owner = nullptr;
    for (QTreeWidgetItem *row : pendingRows) delete row;
    {
        QSignalBlocker blocker(treeWidget());
        treeWidget()->clear();
    }
    for (BListItem *item : items) delete item;
    delete selectionMessage;
    delete invocationMessage;
}

QTreeWidget *BOutlineListView::treeWidget() const {
    return static_cast<QTreeWidget *>(Widget());
}

void BOutlineListView::flushPending() const {
    if (pendingRows.empty()) return;
    QList<QTreeWidgetItem *> rowsToAdd(pendingRows.begin(), pendingRows.end());
    pendingRows.clear();
    QSignalBlocker blocker(treeWidget());
    treeWidget()->addTopLevelItems(rowsToAdd);
}

QTreeWidgetItem *BOutlineListView::rowOf(const BListItem *item) const {
    flushPending();
    auto found = rows.find(item);
    return found == rows.end() ? nullptr : found->second;
}

size_t BOutlineListView::endOfSubtree(size_t index) const {
    uint32 level = items[index]->OutlineLevel();
    size_t end = index + 1;
    while (end < items.size() && items[end]->OutlineLevel() > level) end++;
    return end;
}

bool BOutlineListView::AddItem(BListItem *item) {
    if (!item || rows.count(item)) return false;
    item->SetOutlineLevel(0);
    items.push_back(item);
    auto *row = new QTreeWidgetItem(QStringList{itemText(item)});
    rows[item] = row;
    owners[row] = item;
    // Opened or closed once it has subitems (AddUnder): expanding rows
    // without any costs the view much and shows nothing.
    if (pendingRows.empty()) {
        QTreeWidget *tree = treeWidget();
        QTimer::singleShot(0, tree, [this, tree] {
            if (static_cast<OutlineWidget *>(tree)->owner) flushPending();
        });
    }
    pendingRows.push_back(row);
    return true;
}

bool BOutlineListView::AddUnder(BListItem *item, BListItem *superitem) {
    if (!item || rows.count(item)) return false;
    int32 index = FullListIndexOf(superitem);
    if (index < 0) return false;
    item->SetOutlineLevel(superitem->OutlineLevel() + 1);
    items.insert(items.begin() + std::ptrdiff_t(endOfSubtree(size_t(index))), item);
    auto *row = new QTreeWidgetItem(QStringList{itemText(item)});
    rows[item] = row;
    owners[row] = item;
    QSignalBlocker blocker(treeWidget());
    QTreeWidgetItem *parentRow = rowOf(superitem);
    parentRow->addChild(row);
    parentRow->setExpanded(superitem->IsExpanded());
    return true;
}

void BOutlineListView::forget(BListItem *item) {
    auto found = rows.find(item);
    if (found == rows.end()) return;
    owners.erase(found->second);
    rows.erase(found);
}

BListItem *BOutlineListView::RemoveItem(int32 fullListIndex) {
    flushPending();
    if (fullListIndex < 0 || fullListIndex >= FullListCountItems()) return nullptr;
    size_t begin = size_t(fullListIndex);
    size_t end = endOfSubtree(begin);
    BListItem *item = items[begin];
    QTreeWidgetItem *row = rowOf(item);
    for (size_t i = begin; i < end; i++) forget(items[i]);
    for (size_t i = begin + 1; i < end; i++) delete items[i];
    items.erase(items.begin() + std::ptrdiff_t(begin), items.begin() + std::ptrdiff_t(end));
    QSignalBlocker blocker(treeWidget());
    // Deleting the row takes its subrows with it.
    delete row;
    return item;
}

void BOutlineListView::MakeEmpty() {
    flushPending();
    {
        QSignalBlocker blocker(treeWidget());
        treeWidget()->clear();
    }
    for (BListItem *item : items) delete item;
    items.clear();
    rows.clear();
    owners.clear();
}

BListItem *BOutlineListView::FullListItemAt(int32 index) const {
    if (index < 0 || index >= FullListCountItems()) return nullptr;
    return items[size_t(index)];
}

int32 BOutlineListView::FullListIndexOf(const BListItem *item) const {
    if (!item || !rows.count(item)) return -1;
    auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : int32(found - items.begin());
}

BListItem *BOutlineListView::Superitem(const BListItem *item) const {
    QTreeWidgetItem *row = rowOf(item);
    if (!row || !row->parent()) return nullptr;
    auto found = owners.find(row->parent());
    return found == owners.end() ? nullptr : found->second;
}

void BOutlineListView::Expand(BListItem *item) {
    QTreeWidgetItem *row = rowOf(item);
    if (!row) return;
    item->SetExpanded(true);
    QSignalBlocker blocker(treeWidget());
    row->setExpanded(true);
}

void BOutlineListView::Collapse(BListItem *item) {
    QTreeWidgetItem *row = rowOf(item);
    if (!row) return;
    item->SetExpanded(false);
    QSignalBlocker blocker(treeWidget());
    row->setExpanded(false);
}

void BOutlineListView::SortItems(bool (*less)(const BListItem *, const BListItem *)) {
    flushPending();
    if (!less || items.empty()) return;
    BListItem *selected = FullListItemAt(CurrentSelection());
    // The subitems of each item (and of the top, key null) in their order.
    std::unordered_map<const BListItem *, std::vector<BListItem *>> children;
    std::vector<BListItem *> path;
    for (BListItem *item : items) {
        while (!path.empty() && path.back()->OutlineLevel() >= item->OutlineLevel()) path.pop_back();
        children[path.empty() ? nullptr : path.back()].push_back(item);
        path.push_back(item);
    }
    for (auto &entry : children) std::stable_sort(entry.second.begin(), entry.second.end(), less);

    QTreeWidget *tree = treeWidget();
    QSignalBlocker blocker(tree);
    std::vector<BListItem *> sorted;
    sorted.reserve(items.size());
    std::function<void(const BListItem *, QTreeWidgetItem *)> place =
        [&](const BListItem *parent, QTreeWidgetItem *parentRow) {
            auto found = children.find(parent);
            if (found == children.end()) return;
            // Taking a row's subrows keeps theirs below them.
            parentRow->takeChildren();
            QList<QTreeWidgetItem *> ordered;
            for (BListItem *child : found->second) ordered.append(rowOf(child));
            parentRow->addChildren(ordered);
            for (BListItem *child : found->second) {
                sorted.push_back(child);
                place(child, rowOf(child));
            }
        };
    place(nullptr, tree->invisibleRootItem());
    items = std::move(sorted);
    // Rows taken out and put back lose their expanded state and selection.
    for (BListItem *item : items) {
        QTreeWidgetItem *row = rowOf(item);
        if (row->childCount() > 0 && item->IsExpanded()) row->setExpanded(true);
    }
    if (selected) tree->setCurrentItem(rowOf(selected), 0, QItemSelectionModel::ClearAndSelect);
}

int32 BOutlineListView::CurrentSelection() const {
    flushPending();
    const QList<QTreeWidgetItem *> selected = treeWidget()->selectedItems();
    if (selected.isEmpty()) return -1;
    auto found = owners.find(selected.first());
    return found == owners.end() ? -1 : FullListIndexOf(found->second);
}

void BOutlineListView::Select(int32 fullListIndex) {
    BListItem *item = FullListItemAt(fullListIndex);
    if (!item) return;
    QSignalBlocker blocker(treeWidget());
    treeWidget()->setCurrentItem(rowOf(item), 0, QItemSelectionModel::ClearAndSelect);
}

void BOutlineListView::DeselectAll() {
    flushPending();
    QSignalBlocker blocker(treeWidget());
    treeWidget()->clearSelection();
}

void BOutlineListView::SetSelectionMessage(BMessage *message) {
    if (message == selectionMessage) return;
    delete selectionMessage;
    selectionMessage = message;
}

void BOutlineListView::SetInvocationMessage(BMessage *message) {
    if (message == invocationMessage) return;
    delete invocationMessage;
    invocationMessage = message;
}

status_t BOutlineListView::Invoke(const BMessage *message) {
    BWindow *window = Window();
    if (!message || !window) return B_BAD_VALUE;
    BMessage copy = *message;
    copy.AddPointer("source", static_cast<BView *>(this));
    window->PostMessage(copy);
    return B_OK;
}

void BOutlineListView::userSelectionChanged() {
    Invoke(selectionMessage);
}

void BOutlineListView::userInvoked() {
    if (CurrentSelection() < 0) return;
    Invoke(invocationMessage);
}

void BOutlineListView::userExpanded(QTreeWidgetItem *row, bool expanded) {
    auto found = owners.find(row);
    if (found != owners.end()) found->second->SetExpanded(expanded);
}

std::string BOutlineListView::Describe() const {
    std::string text = BView::Describe() + " items=";
    for (size_t i = 0; i < items.size(); i++) {
        if (i) text += ',';
        text += std::string(items[i]->OutlineLevel(), '>');
        text += '"' + items[i]->DisplayText() + '"';
        bool hasSubitems = i + 1 < items.size() && items[i + 1]->OutlineLevel() > items[i]->OutlineLevel();
        if (hasSubitems && !items[i]->IsExpanded()) text += '+';
    }
    text += " selected=" + std::to_string(CurrentSelection());
    return text;
}
