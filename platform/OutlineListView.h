// A list of items shown as a tree: each item has an outline level, and the
// items below it of a deeper level are its subitems, shown only while it is
// expanded.
//
// The "full list" holds every item in outline order (each item followed by
// its subitems), collapsed ones included; indexes here are full-list indexes.
// The list owns its items. As in a plain list (ListView.h), only what the
// user does sends messages: a click or the arrow keys send the selection
// message, a double click or Enter the invocation message. A double click
// invokes and does not expand; the user opens and closes an item with the
// arrow beside it. The list shows no scroll bars of its own: a BScrollView
// around it gives it some.
//
// The items are kept as a tree of nodes, each with its subitems in order;
// the full list is worked out from it when it is asked for after a change.
// Adding, searching from the top and sorting therefore cost no more with
// many items. An index of the items by their text answers which item comes
// first in outline order with a given text, without walking the list: each
// text keeps its items and, once worked out, the first of them, which adding,
// removing and sorting keep or forget. New rows reach the Qt widget in batches, when the GUI thread is
// next idle or before anything reads or changes the widget, so that a
// program adding thousands of items has the widget lay out once.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ListInvoker.h"
#include "View.h"

class BListItem;
class BMessage;
class QTreeWidget;
class QTreeWidgetItem;

class BOutlineListView : public BView, public ListInvoker {
public:
    BOutlineListView(BRect frame, const char *name, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                     uint32 flags = B_WILL_DRAW | B_NAVIGABLE | B_FRAME_EVENTS);
    ~BOutlineListView() override;

    const char *ClassName() const override { return "BOutlineListView"; }

    // Appends a top-level item at the end.
    bool AddItem(BListItem *item);
    // Adds the item as the last subitem of `superitem`, one level deeper.
    bool AddUnder(BListItem *item, BListItem *superitem);
    // Takes the item and its subitems out; deletes the subitems and hands the
    // item to the caller.
    BListItem *RemoveItem(int32 fullListIndex);
    BListItem *RemoveItem(BListItem *item);
    // Removes and deletes every item.
    void MakeEmpty();

    int32 FullListCountItems() const { return int32(nodes.size()); }
    BListItem *FullListItemAt(int32 index) const;
    int32 FullListIndexOf(const BListItem *item) const;
    // The first item in outline order whose text (DisplayText, as it was
    // when the item was added) is `text`; null for none.
    BListItem *FirstWithText(const std::string &text) const;
    // The item the given one is a subitem of; null for a top-level item.
    BListItem *Superitem(const BListItem *item) const;

    void Expand(BListItem *item);
    void Collapse(BListItem *item);

    // Puts the subitems of every item, and the top-level items, in the order
    // `less` gives (a stable sort); each item keeps its subitems below it.
    void SortItems(bool (*less)(const BListItem *, const BListItem *));

    // The full-list index of the selected item, -1 when there is none.
    int32 CurrentSelection() const;
    void Select(int32 fullListIndex);
    void DeselectAll();


    // Items in outline order, each one '>' per level deeper than the top, its
    // text in quotes and '+' after a collapsed item that has subitems.
    std::string Describe() const override;

    // For the widget and the test agent.
    void userSelectionChanged();
    void userInvoked();
    void userExpanded(QTreeWidgetItem *row, bool expanded);
    QTreeWidget *treeWidget() const;
    // The item's row, once every pending row is in the widget.
    QTreeWidgetItem *rowOf(const BListItem *item) const;
    // Puts the pending rows into the widget and their parents' open state on
    // it.
    void flushPending() const;

private:
    struct Node {
        BListItem *item = nullptr;
        Node *parent = nullptr;
        std::vector<Node *> children;
        QTreeWidgetItem *row = nullptr;
        // Its place among its parent's children; its text in the index and
        // its place among the nodes of that text.
        size_t position = 0;
        std::string text;
        size_t slot = 0;
    };
    // The items of one text, in no order, and the first of them in outline
    // order (null until it is asked for after a change that may move it).
    struct TextEntry {
        std::vector<Node *> nodes;
        Node *first = nullptr;
    };

    Node *nodeOf(const BListItem *item) const;
    // Appends a new node for the item under `parent` (the root for the top).
    bool addNode(BListItem *item, Node *parent);
    // Forgets the node and those below it; deletes their items except the
    // node's own, and the nodes.
    void dropSubtree(Node *node);
    const std::vector<Node *> &fullList() const;
    void schedulePending() const;
    void changed() { fullListValid = false; }
    // Whether a comes before b in outline order.
    bool precedes(const Node *a, const Node *b) const;
    void indexNode(Node *node);
    void unindexNode(Node *node);
    // Numbers the children of `parent` from `from` on by their places.
    static void renumber(Node *parent, size_t from = 0);

    Node root;
    std::unordered_map<const BListItem *, Node *> nodes;
    std::unordered_map<const QTreeWidgetItem *, Node *> byRow;
    mutable std::unordered_map<std::string, TextEntry> byText;
    mutable std::vector<Node *> fullListCache;
    mutable std::unordered_map<const Node *, int32> indexCache;
    mutable bool fullListValid = true;
    // Rows waiting for the widget, each with the row it goes under (null:
    // the top), in the order they were added; and nodes whose open state the
    // widget has still to take.
    mutable std::vector<std::pair<QTreeWidgetItem *, QTreeWidgetItem *>> pendingRows;
    mutable std::vector<Node *> pendingExpansion;
    mutable bool flushScheduled = false;
};
