// A tab view: a row of tabs at the top and, below it, the container view that
// holds one page per tab; only the selected tab's page shows.
//
// The tabs are TabHeight() high (a fixed height, so that programs can place
// pages exactly). Every page stays a child of the container whether its tab
// is selected or not (hidden when not), so searches of the view tree reach
// all of them. The first tab added is selected; clicking a tab selects it.
#pragma once

#include <string>
#include <vector>

#include "View.h"

class QTabBar;
class BTabView;

class BTab {
public:
    explicit BTab(BView *view = nullptr) : view(view) {}
    virtual ~BTab() = default;

    const char *Label() const { return label.c_str(); }
    void SetLabel(const char *text);
    BView *View() const { return view; }

private:
    friend class BTabView;
    std::string label;
    BView *view;
    BTabView *owner = nullptr;
};

class BTabView : public BView {
public:
    static constexpr float kDefaultTabHeight = 20;

    BTabView(BRect frame, const char *name, button_width width = B_WIDTH_AS_USUAL,
             uint32 resizingMode = B_FOLLOW_ALL,
             uint32 flags = B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW | B_NAVIGABLE_JUMP |
                            B_FRAME_EVENTS | B_NAVIGABLE);
    ~BTabView() override;

    const char *ClassName() const override { return "BTabView"; }

    // Adds a page after the existing ones; the tab view takes the tab (a new
    // one when none is given).
    void AddTab(BView *target, BTab *tab = nullptr);
    int32 CountTabs() const { return int32(tabs.size()); }
    BTab *TabAt(int32 index) const;
    void Select(int32 index);
    int32 Selection() const { return selection; }

    float TabHeight() const { return tabHeight; }
    button_width TabWidth() const { return tabWidth; }
    BView *ContainerView() const { return container; }

    std::string Describe() const override;

    // For BTab.
    void tabLabelChanged(BTab *tab);

protected:
    void layoutOwnWidgets() override;

private:
    QTabBar *bar;
    BView *container;
    std::vector<BTab *> tabs;
    int32 selection = -1;
    float tabHeight = kDefaultTabHeight;
    button_width tabWidth;
};
