#include "OutlineListView.h"

#include <algorithm>

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include "Control.h"
#include "ListItem.h"
#include "ListWidgets.h"
#include "Message.h"
#include "Window.h"

namespace {

// Up to this many items new rows reach the widget as soon as the GUI thread
// is idle; in a larger tree they gather for this long first.
constexpr size_t kPromptTreeSize = 10000;
constexpr int kLargeTreeBatchMilliseconds = 100;

// The tree's widget: Enter invokes like a double click, which itself does
// not expand.
class OutlineWidget : public EnterInvokes<QTreeWidget, BOutlineListView> {
public:
    // Has the view lay its rows out afresh once, when it is next idle. Until
    // then it opens and closes rows and takes new ones without laying out
    // (and searching) its rows for each.
    void layOutLater() { scheduleDelayedItemsLayout(); }
};

}  // namespace

BOutlineListView::BOutlineListView(BRect frame, const char *name, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags, new OutlineWidget), ListInvoker(this) {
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
    tree->useOneLineRows();
    tree->setExpandsOnDoubleClick(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    root.row = tree->invisibleRootItem();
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
    MakeEmpty();
}

QTreeWidget *BOutlineListView::treeWidget() const {
    return static_cast<QTreeWidget *>(Widget());
}

BOutlineListView::Node *BOutlineListView::nodeOf(const BListItem *item) const {
    auto found = nodes.find(item);
    return found == nodes.end() ? nullptr : found->second;
}

QTreeWidgetItem *BOutlineListView::rowOf(const BListItem *item) const {
    flushPending();
    Node *node = nodeOf(item);
    return node ? node->row : nullptr;
}

void BOutlineListView::schedulePending() const {
    if (flushScheduled) return;
    flushScheduled = true;
    QTreeWidget *tree = treeWidget();
    // Each batch has the view lay out all its rows again, so a large tree
    // takes its new rows in fewer, larger batches.
    int delay = nodes.size() < kPromptTreeSize ? 0 : kLargeTreeBatchMilliseconds;
    QTimer::singleShot(delay, tree, [this, tree] {
        if (static_cast<OutlineWidget *>(tree)->owner) flushPending();
    });
}

void BOutlineListView::flushPending() const {
    flushScheduled = false;
    if (pendingRows.empty() && pendingExpansion.empty()) return;
    QSignalBlocker blocker(treeWidget());
    static_cast<OutlineWidget *>(treeWidget())->layOutLater();
    // Runs of rows for the same parent go in at once.
    size_t begin = 0;
    while (begin < pendingRows.size()) {
        size_t end = begin + 1;
        while (end < pendingRows.size() && pendingRows[end].first == pendingRows[begin].first) end++;
        QList<QTreeWidgetItem *> run;
        for (size_t i = begin; i < end; i++) run.append(pendingRows[i].second);
        pendingRows[begin].first->addChildren(run);
        begin = end;
    }
    pendingRows.clear();
    // Expanding a row without subrows shows nothing and costs the view much.
    for (Node *node : pendingExpansion) {
        if (node->row && node->row->childCount() > 0) node->row->setExpanded(node->item->IsExpanded());
    }
    pendingExpansion.clear();
}

bool BOutlineListView::precedes(const Node *a, const Node *b) const {
    if (a == b) return false;
    auto depth = [this](const Node *node) {
        int levels = 0;
        for (; node != &root; node = node->parent) levels++;
        return levels;
    };
    int depthA = depth(a), depthB = depth(b);
    // The deeper one goes up to the other's level: arriving at the other, it
    // was below it, and an entry comes after the one it lies under.
    for (; depthA > depthB; depthA--) {
        a = a->parent;
        if (a == b) return false;  // b is above a
    }
    for (; depthB > depthA; depthB--) {
        b = b->parent;
        if (b == a) return true;  // a is above b
    }
    // Then both go up together to the children of one parent.
    while (a->parent != b->parent) {
        a = a->parent;
        b = b->parent;
    }
    return a->position < b->position;
}

void BOutlineListView::indexNode(Node *node) {
    node->text = node->item->DisplayText();
    TextEntry &entry = byText[node->text];
    node->slot = entry.nodes.size();
    entry.nodes.push_back(node);
    if (entry.nodes.size() == 1)
        entry.first = node;
    else if (entry.first && precedes(node, entry.first))
        entry.first = node;
}

void BOutlineListView::unindexNode(Node *node) {
    auto found = byText.find(node->text);
    if (found == byText.end()) return;
    TextEntry &entry = found->second;
    Node *last = entry.nodes.back();
    entry.nodes[node->slot] = last;
    last->slot = node->slot;
    entry.nodes.pop_back();
    if (entry.nodes.empty())
        byText.erase(found);
    else if (entry.first == node)
        entry.first = nullptr;
}

void BOutlineListView::renumber(Node *parent, size_t from) {
    for (size_t i = from; i < parent->children.size(); i++) parent->children[i]->position = i;
}

bool BOutlineListView::addNode(BListItem *item, Node *parent) {
    if (!item || nodes.count(item)) return false;
    auto *node = new Node;
    node->item = item;
    node->parent = parent;
    node->position = parent->children.size();
    node->row = new QTreeWidgetItem(QStringList{list_item_text(item)});
    item->SetOutlineLevel(parent == &root ? 0 : parent->item->OutlineLevel() + 1);
    parent->children.push_back(node);
    nodes[item] = node;
    byRow[node->row] = node;
    indexNode(node);
    // A row under one that is not in the widget yet goes with it; rows for
    // the widget wait for the next batch.
    if (parent == &root || parent->row->treeWidget()) {
        pendingRows.emplace_back(parent->row, node->row);
    } else {
        parent->row->addChild(node->row);
    }
    if (parent != &root) pendingExpansion.push_back(parent);
    schedulePending();
    changed();
    return true;
}

bool BOutlineListView::AddItem(BListItem *item) {
    return addNode(item, &root);
}

bool BOutlineListView::AddUnder(BListItem *item, BListItem *superitem) {
    Node *parent = nodeOf(superitem);
    return parent && addNode(item, parent);
}

void BOutlineListView::dropSubtree(Node *node) {
    for (Node *child : node->children) {
        BListItem *item = child->item;
        dropSubtree(child);
        delete item;
    }
    unindexNode(node);
    nodes.erase(node->item);
    byRow.erase(node->row);
    delete node;
}

BListItem *BOutlineListView::RemoveItem(int32 fullListIndex) {
    return RemoveItem(FullListItemAt(fullListIndex));
}

BListItem *BOutlineListView::RemoveItem(BListItem *item) {
    Node *node = nodeOf(item);
    if (!node) return nullptr;
    flushPending();
    Node *parent = node->parent;
    std::vector<Node *> &siblings = parent->children;
    siblings.erase(siblings.begin() + std::ptrdiff_t(node->position));
    renumber(parent, node->position);
    QSignalBlocker blocker(treeWidget());
    // Deleting the row takes its subrows with it.
    delete node->row;
    dropSubtree(node);
    changed();
    return item;
}

void BOutlineListView::MakeEmpty() {
    flushPending();
    byText.clear();
    {
        QSignalBlocker blocker(treeWidget());
        treeWidget()->clear();
    }
    for (Node *child : root.children) {
        BListItem *item = child->item;
        dropSubtree(child);
        delete item;
    }
    root.children.clear();
    nodes.clear();
    byRow.clear();
    changed();
}

const std::vector<BOutlineListView::Node *> &BOutlineListView::fullList() const {
    if (fullListValid) return fullListCache;
    fullListCache.clear();
    indexCache.clear();
    std::vector<std::pair<const Node *, size_t>> path{{&root, 0}};
    while (!path.empty()) {
        auto &[node, next] = path.back();
        if (next == node->children.size()) {
            path.pop_back();
            continue;
        }
        Node *child = node->children[next++];
        indexCache[child] = int32(fullListCache.size());
        fullListCache.push_back(child);
        path.emplace_back(child, 0);
    }
    fullListValid = true;
    return fullListCache;
}

BListItem *BOutlineListView::FullListItemAt(int32 index) const {
    if (index < 0 || index >= FullListCountItems()) return nullptr;
    return fullList()[size_t(index)]->item;
}

int32 BOutlineListView::FullListIndexOf(const BListItem *item) const {
    Node *node = nodeOf(item);
    if (!node) return -1;
    fullList();
    return indexCache[node];
}

BListItem *BOutlineListView::FirstWithText(const std::string &text) const {
    auto found = byText.find(text);
    if (found == byText.end()) return nullptr;
    TextEntry &entry = found->second;
    if (!entry.first) {
        entry.first = entry.nodes.front();
        for (Node *node : entry.nodes) {
            if (precedes(node, entry.first)) entry.first = node;
        }
    }
    return entry.first->item;
}

BListItem *BOutlineListView::Superitem(const BListItem *item) const {
    Node *node = nodeOf(item);
    return node && node->parent != &root ? node->parent->item : nullptr;
}

void BOutlineListView::Expand(BListItem *item) {
    Node *node = nodeOf(item);
    if (!node) return;
    item->SetExpanded(true);
    pendingExpansion.push_back(node);
    schedulePending();
}

void BOutlineListView::Collapse(BListItem *item) {
    Node *node = nodeOf(item);
    if (!node) return;
    item->SetExpanded(false);
    pendingExpansion.push_back(node);
    schedulePending();
}

void BOutlineListView::SortItems(bool (*less)(const BListItem *, const BListItem *)) {
    if (!less || nodes.empty()) return;
    flushPending();
    BListItem *selected = FullListItemAt(CurrentSelection());
    QTreeWidget *tree = treeWidget();
    QSignalBlocker blocker(tree);
    auto byItem = [less](const Node *a, const Node *b) { return less(a->item, b->item); };
    std::vector<Node *> parents{&root};
    while (!parents.empty()) {
        Node *parent = parents.back();
        parents.pop_back();
        if (parent->children.empty()) continue;
        std::stable_sort(parent->children.begin(), parent->children.end(), byItem);
        renumber(parent);
        // Taking a row's subrows keeps theirs below them.
        parent->row->takeChildren();
        QList<QTreeWidgetItem *> ordered;
        for (Node *child : parent->children) {
            ordered.append(child->row);
            parents.push_back(child);
        }
        parent->row->addChildren(ordered);
    }
    changed();
    // Sorting moves items of the same text past one another.
    for (auto &entry : byText) {
        if (entry.second.nodes.size() > 1) entry.second.first = nullptr;
    }
    // Rows taken out and put back lose their open state and the selection.
    for (auto &entry : nodes) {
        Node *node = entry.second;
        if (!node->children.empty() && node->item->IsExpanded()) node->row->setExpanded(true);
    }
    if (selected) tree->setCurrentItem(rowOf(selected), 0, QItemSelectionModel::ClearAndSelect);
}

int32 BOutlineListView::CurrentSelection() const {
    flushPending();
    const QList<QTreeWidgetItem *> selected = treeWidget()->selectedItems();
    if (selected.isEmpty()) return -1;
    auto found = byRow.find(selected.first());
    return found == byRow.end() ? -1 : FullListIndexOf(found->second->item);
}

void BOutlineListView::Select(int32 fullListIndex) {
    BListItem *item = FullListItemAt(fullListIndex);
    if (!item) return;
    QTreeWidgetItem *row = rowOf(item);
    QSignalBlocker blocker(treeWidget());
    treeWidget()->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect);
}

void BOutlineListView::DeselectAll() {
    flushPending();
    QSignalBlocker blocker(treeWidget());
    treeWidget()->clearSelection();
}

void BOutlineListView::userSelectionChanged() {
    Invoke(SelectionMessage());
}

void BOutlineListView::userInvoked() {
    if (CurrentSelection() < 0) return;
    Invoke(InvocationMessage());
}

void BOutlineListView::userExpanded(QTreeWidgetItem *row, bool expanded) {
    auto found = byRow.find(row);
    if (found != byRow.end()) found->second->item->SetExpanded(expanded);
}

std::string BOutlineListView::Describe() const {
    std::string text = BView::Describe() + " items=";
    const std::vector<Node *> &list = fullList();
    for (size_t i = 0; i < list.size(); i++) {
        const BListItem *item = list[i]->item;
        if (i) text += ',';
        text += std::string(item->OutlineLevel(), '>');
        text += '"' + item->DisplayText() + '"';
        if (!list[i]->children.empty() && !item->IsExpanded()) text += '+';
    }
    text += " selected=" + std::to_string(CurrentSelection());
    return text;
}
