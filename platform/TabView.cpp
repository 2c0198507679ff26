/*
 * Keeps a list of tabs, a Qt tab bar and the pages inside a container view in step. AddTab appends
 * to both the list and the bar, so one index names the same tab in each. A click on the bar and a
 * call from the program both end in Select, which shows one page and hides the others.
 */
#include "TabView.h"

#include <algorithm>

#include <QPainter>
#include <QSignalBlocker>
#include <QTabBar>

#include "Colors.h"

namespace {

// Qt reads '&' in a tab text as a mnemonic marker; labels show as given.
QString tabText(const char *label) {
    // Doubling the marker makes Qt draw it once: "R&D" is passed as "R&&D" and shows as "R&D".
    return QString::fromUtf8(label).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The area below the tabs, with a border around the pages.
class TabContainerView : public BView {
public:
    TabContainerView(BRect frame)
        : BView(frame, "view container", B_FOLLOW_ALL, B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE) {
        SetViewColor(kPanelColor);
    }
    const char *ClassName() const override { return "BTabContainer"; }
    void Draw(BRect) override {
        QPainter *painter = Painter();
        if (!painter) return;
        QRect area = Widget()->rect();
        painter->setPen(to_qcolor(kShadowColor));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the area
        // shrinks by one to keep the right and bottom lines inside the widget.
        painter->drawRect(area.adjusted(0, 0, -1, -1));
    }
};

}  // namespace

void BTab::SetLabel(const char *text) {
    label = text ? text : "";
    if (owner) owner->tabLabelChanged(this);
}

BTabView::BTabView(BRect frame, const char *name, button_width width, uint32 resizingMode,
                   uint32 flags)
    : BView(frame, name, resizingMode, flags), tabWidth(width) {
    SetViewColor(kPanelColor);
    bar = new QTabBar(Widget());
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setFocusPolicy(Qt::NoFocus);
    QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int index) { Select(index); });
    BRect bounds = Bounds();
    container = new TabContainerView(BRect(0, tabHeight, bounds.right, bounds.bottom));
    AddChild(container);
    layoutOwnWidgets();
}

BTabView::~BTabView() {
    // The tabs belong to this view; the pages are children of the container and are not deleted
    // through their tabs.
    for (BTab *tab : tabs) delete tab;
}

void BTabView::AddTab(BView *target, BTab *tab) {
    if (!target) return;
    if (!tab) tab = new BTab;
    tab->view = target;
    tab->owner = this;
    tabs.push_back(tab);
    // Pages after the first are hidden before they join the container, so they do not cover the
    // selected one.
    if (tabs.size() > 1) target->Hide();
    container->AddChild(target);
    {
        // QTabBar makes its first tab current by itself and signals that. The signal is held back
        // here, and the explicit Select(0) below does the work once.
        QSignalBlocker blocker(bar);
        bar->addTab(tabText(tab->Label()));
    }
    if (tabs.size() == 1) Select(0);
    layoutOwnWidgets();
}

BTab *BTabView::TabAt(int32 index) const {
    if (index < 0 || size_t(index) >= tabs.size()) return nullptr;
    return tabs[size_t(index)];
}

void BTabView::Select(int32 index) {
    if (index < 0 || size_t(index) >= tabs.size()) return;
    selection = index;
    for (size_t i = 0; i < tabs.size(); i++) {
        if (!tabs[i]->view) continue;
        if (int32(i) == index)
            tabs[i]->view->Show();
        else
            tabs[i]->view->Hide();
    }
    // Without the blocker, moving the bar to the new index would signal currentChanged and enter
    // Select again.
    QSignalBlocker blocker(bar);
    bar->setCurrentIndex(index);
}

void BTabView::tabLabelChanged(BTab *tab) {
    auto it = std::find(tabs.begin(), tabs.end(), tab);
    if (it == tabs.end()) return;
    bar->setTabText(int(it - tabs.begin()), tabText(tab->Label()));
    layoutOwnWidgets();
}

void BTabView::layoutOwnWidgets() {
    // The bar takes the width its tabs ask for, up to the view's own: a hint of 240 in a view 200
    // wide gives 200.
    int width = std::min(bar->sizeHint().width(), Widget()->width());
    bar->setGeometry(0, 0, std::max(width, 0), int(tabHeight));
    bar->raise();
}

std::string BTabView::Describe() const {
    std::string text = BView::Describe() + " tabs=";
    for (size_t i = 0; i < tabs.size(); i++) {
        if (i) text += ',';
        text += '"' + tabs[i]->label + '"';
    }
    text += " selected=" + std::to_string(selection);
    return text;
}
