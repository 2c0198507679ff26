// The event entries of tree and column boxes: the window calls these
// builders with the box's message, on the GUI thread, while the box is still
// there ("source"). Nothing selected: no entry.
//
//   'QLts'  id:_Select:Root:Branch:Leaf|   tree box: the selected item after
//   'QLti'  id:_Invoke:Root:Branch:Leaf|   the texts of its superitems,
//                                          outermost first
//   'QLfs'  id:_Select:2|                  column box: the selected row's
//   'QLfi'  id:_Invoke:2|                  number in display order; the box
//                                          takes the keyboard focus first
#include <string>

#include "ColumnListView.h"
#include "ListItem.h"
#include "Message.h"
#include "OutlineListView.h"
#include "QelInterface.h"
#include "QelMessages.h"
#include "QelWindow.h"

namespace {

template <typename T>
T *sender(const BMessage &message) {
    const void *source = nullptr;
    if (message.FindPointer("source", &source) != B_OK || !source) return nullptr;
    return dynamic_cast<T *>(static_cast<BView *>(const_cast<void *>(source)));
}

bool treeEntry(BMessage &message, const char *kind, std::string *entry) {
    auto *tree = sender<BOutlineListView>(message);
    if (!tree) return false;
    BListItem *item = tree->FullListItemAt(tree->CurrentSelection());
    if (!item) return false;
    std::string path;
    for (BListItem *up = tree->Superitem(item); up; up = tree->Superitem(up))
        path = up->DisplayText() + ":" + path;
    *entry = std::string(tree->Name()) + kind + path + item->DisplayText() + "|";
    return true;
}

bool columnEntry(BMessage &message, const char *kind, std::string *entry) {
    auto *box = sender<ColumnListView>(message);
    if (!box) return false;
    if (!box->IsFocus()) box->MakeFocus(true);
    int32 row = box->CurrentSelection();
    if (row < 0) return false;
    *entry = std::string(box->Name()) + kind + std::to_string(row) + "|";
    return true;
}

bool treeSelectEntry(QelWindow &, BMessage &message, std::string *entry) {
    return treeEntry(message, ":_Select:", entry);
}

bool treeInvokeEntry(QelWindow &, BMessage &message, std::string *entry) {
    return treeEntry(message, ":_Invoke:", entry);
}

bool columnSelectEntry(QelWindow &, BMessage &message, std::string *entry) {
    return columnEntry(message, ":_Select:", entry);
}

bool columnInvokeEntry(QelWindow &, BMessage &message, std::string *entry) {
    return columnEntry(message, ":_Invoke:", entry);
}

}  // namespace

void QelInterface::setUpBoxes() {
    QelWindow::setEntryBuilder(QELTREEBOXSELECT, treeSelectEntry);
    QelWindow::setEntryBuilder(QELTREEBOXINVOKE, treeInvokeEntry);
    QelWindow::setEntryBuilder(QELFILEBOXSELECT, columnSelectEntry);
    QelWindow::setEntryBuilder(QELFILEBOXINVOKE, columnInvokeEntry);
}
