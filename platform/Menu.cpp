/*
 * Keeps the menu's items in step with the actions of the QMenu that shows them. AddItem puts an
 * item in both and ties it to its action through attach. From then on the item reports label and
 * mark changes to itemMarked, which keeps radio mode to one mark and then runs the markChanged
 * callback.
 */
#include "Menu.h"

#include <algorithm>

#include <QAction>
#include <QMenu>

#include "Control.h"
#include "MenuItem.h"

BMenu::BMenu(const char *name, menu_layout layout)
    : BView(BRect(0, 0, 0, 0), name, B_FOLLOW_NONE, 0), layout(layout), menu(new QMenu) {
    Hide();
    menu->setTitle(label_text(Name()));
}

BMenu::~BMenu() {
    for (BMenuItem *item : items) delete item;
    items.clear();
    delete menu;
}

bool BMenu::AddItem(BMenuItem *item) {
    // An item that already sits in a menu is refused, since both menus would delete it.
    if (!item || item->Menu()) return false;
    items.push_back(item);
    QAction *action = item->IsSeparator() ? menu->addSeparator()
                                          : menu->addAction(label_text(item->Label()));
    item->attach(this, action);
    return true;
}

bool BMenu::AddSeparatorItem() {
    return AddItem(new BSeparatorItem);
}

BMenuItem *BMenu::ItemAt(int32 index) const {
    if (index < 0 || index >= CountItems()) return nullptr;
    return items[size_t(index)];
}

int32 BMenu::IndexOf(const BMenuItem *item) const {
    auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : int32(found - items.begin());
}

BMenuItem *BMenu::FindItem(const char *label) const {
    if (!label) return nullptr;
    for (BMenuItem *item : items) {
        if (!item->IsSeparator() && std::string(item->Label()) == label) return item;
    }
    return nullptr;
}

BMenuItem *BMenu::FindMarked() const {
    for (BMenuItem *item : items) {
        if (item->IsMarked()) return item;
    }
    return nullptr;
}

void BMenu::itemMarked(BMenuItem *item) {
    if (item && radioMode) {
        for (BMenuItem *other : items) {
            // Clearing a mark comes back to itemMarked with null, which skips this loop, so the
            // recursion ends there. Marking B while A is marked runs markChanged twice, once for
            // clearing A and once for B, and B already counts as marked both times.
            if (other != item && other->IsMarked()) other->SetMarked(false);
        }
    }
    if (markChanged) markChanged();
}

std::string BMenu::Describe() const {
    std::string text = BView::Describe() + " items=";
    for (size_t i = 0; i < items.size(); i++) {
        if (i) text += ',';
        if (items[i]->IsSeparator()) {
            text += "--separator--";
            continue;
        }
        text += '"' + std::string(items[i]->Label()) + '"';
        char shortcut = items[i]->Shortcut();
        if (shortcut) text += std::string("[") + shortcut + "]";
        if (items[i]->IsMarked()) text += "*";
    }
    return text;
}

BPopUpMenu::BPopUpMenu(const char *name, bool radioMode, bool labelFromMarked, menu_layout layout)
    : BMenu(name, layout) {
    SetRadioMode(radioMode);
    SetLabelFromMarked(labelFromMarked);
}
