// A menu bar: a row of menu titles; clicking one pops its menu up.
//
// The menus it holds are its (hidden) children, in the order they were
// added. With resize-to-fit on, the bar takes the height its titles need
// and keeps its width.
#pragma once

#include "Menu.h"
#include "View.h"

class QMenuBar;

class BMenuBar : public BView {
public:
    BMenuBar(BRect frame, const char *name,
             uint32 resizingMode = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
             menu_layout layout = B_ITEMS_IN_ROW, bool resizeToFit = true);

    const char *ClassName() const override { return "BMenuBar"; }

    bool AddItem(BMenu *menu);
    int32 CountMenus() const;
    BMenu *MenuAt(int32 index) const;

    menu_layout Layout() const { return layout; }
    bool ResizesToFit() const { return resizeToFit; }

    std::string Describe() const override;

    QMenuBar *menuBar() const;

private:
    void fitHeight();

    menu_layout layout;
    bool resizeToFit;
};
