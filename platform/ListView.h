// A list of items, one selected at a time (or several in a multiple-selection
// list).
//
// The list owns its items. When the user changes the selection (a click, the
// arrow keys) it sends its selection message; a double click on an item or
// Enter sends its invocation message. What the program does (adding,
// removing, emptying, selecting) sends nothing. The list shows no scroll bars
// of its own: a BScrollView around it gives it some.
#pragma once

#include <string>
#include <vector>

#include "ListInvoker.h"
#include "View.h"

class BListItem;
class BMessage;
class QListWidget;

enum list_view_type : uint32 {
    B_SINGLE_SELECTION_LIST = 0,
    B_MULTIPLE_SELECTION_LIST = 1,
};

class BListView : public BView, public ListInvoker {
public:
    BListView(BRect frame, const char *name, list_view_type type = B_SINGLE_SELECTION_LIST,
              uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
              uint32 flags = B_WILL_DRAW | B_NAVIGABLE | B_FRAME_EVENTS);
    ~BListView() override;

    const char *ClassName() const override { return "BListView"; }

    list_view_type ListType() const { return type; }
    void SetListType(list_view_type newType);

    bool AddItem(BListItem *item);
    bool AddItem(BListItem *item, int32 index);
    // Takes the item out of the list and hands it to the caller.
    BListItem *RemoveItem(int32 index);
    bool RemoveItem(BListItem *item);
    // Removes and deletes every item.
    void MakeEmpty();
    int32 CountItems() const { return int32(items.size()); }
    BListItem *ItemAt(int32 index) const;
    int32 IndexOf(const BListItem *item) const;
    // Puts the items in a new order, as `less` compares them (a stable sort).
    void SortItems(bool (*less)(const BListItem *, const BListItem *));

    // The index of the n-th selected item, -1 when there is none.
    int32 CurrentSelection(int32 n = 0) const;
    void Select(int32 index);
    void DeselectAll();

    std::string Describe() const override;

    // For the widget.
    void userSelectionChanged();
    void userInvoked();
    QListWidget *listWidget() const;

private:

    list_view_type type;
    std::vector<BListItem *> items;
};
