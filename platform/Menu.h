// A menu: a column (or row) of items that pops up from a menu bar or a menu
// field.
//
// A menu is a view so that it lies in the tree of the bar or field that
// holds it (removing that view removes the menu); it is always hidden there,
// and what the user sees is a Qt menu that the BMenu keeps. Its name is its
// title. The menu owns its items.
//
// In radio mode one item is marked at a time: the one the user picked last,
// or the one the program marked. A field that shows the marked item's label
// (label from marked, BPopUpMenu) hears of every change through the
// callback set with setMarkChanged.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "View.h"

class BMenuItem;
class QMenu;

enum menu_layout : uint32 {
    B_ITEMS_IN_ROW = 0,
    B_ITEMS_IN_COLUMN = 1,
    B_ITEMS_IN_MATRIX = 2,
};

class BMenu : public BView {
public:
    explicit BMenu(const char *name, menu_layout layout = B_ITEMS_IN_COLUMN);
    ~BMenu() override;

    const char *ClassName() const override { return "BMenu"; }

    bool AddItem(BMenuItem *item);
    bool AddSeparatorItem();
    int32 CountItems() const { return int32(items.size()); }
    BMenuItem *ItemAt(int32 index) const;
    int32 IndexOf(const BMenuItem *item) const;
    BMenuItem *FindItem(const char *label) const;
    BMenuItem *FindMarked() const;

    menu_layout Layout() const { return layout; }

    void SetRadioMode(bool on) { radioMode = on; }
    bool IsRadioMode() const { return radioMode; }
    void SetLabelFromMarked(bool on) { labelFromMarked = on; }
    bool IsLabelFromMarked() const { return labelFromMarked; }

    // The menu's title: its name.
    const char *Title() const { return Name(); }

    std::string Describe() const override;

    // For items, bars and fields.
    QMenu *qtMenu() const { return menu; }
    void itemMarked(BMenuItem *item);
    void setMarkChanged(std::function<void()> callback) { markChanged = std::move(callback); }

private:
    menu_layout layout;
    bool radioMode = false;
    bool labelFromMarked = false;
    std::vector<BMenuItem *> items;
    QMenu *menu;
    std::function<void()> markChanged;
};

// The menu of a menu field: radio mode, the field showing the marked label.
class BPopUpMenu : public BMenu {
public:
    explicit BPopUpMenu(const char *name, bool radioMode = true, bool labelFromMarked = true,
                        menu_layout layout = B_ITEMS_IN_COLUMN);

    const char *ClassName() const override { return "BPopUpMenu"; }
};
