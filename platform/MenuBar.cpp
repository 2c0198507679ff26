/*
 * Shows child menus as titles of a QMenuBar. AddItem makes the menu a child view, adds its QMenu
 * to the bar and then fits the height again. CountMenus and MenuAt walk the children, so there is
 * no second list to keep in step.
 */
#include "MenuBar.h"

#include <algorithm>

#include <QMenu>
#include <QMenuBar>

#include "Colors.h"
#include "Control.h"

BMenuBar::BMenuBar(BRect frame, const char *name, uint32 resizingMode, menu_layout layout,
                   bool resizeToFit)
    : BView(frame, name, resizingMode, B_WILL_DRAW | B_FRAME_EVENTS, new QMenuBar),
      layout(layout), resizeToFit(resizeToFit) {
    // Keeps the bar inside the window on platforms that would move it to a global menu bar.
    menuBar()->setNativeMenuBar(false);
    menuBar()->setAutoFillBackground(true);
    SetViewColor(kPanelColor);
    apply_view_color(this);
    fitHeight();
}

void BMenuBar::fitHeight() {
    if (!resizeToFit) return;
    menuBar()->ensurePolished();
    // An empty bar is as high as one with a title.
    int height = menuBar()->sizeHint().height();
    if (menuBar()->actions().isEmpty()) {
        QAction *probe = menuBar()->addAction(QStringLiteral("X"));
        height = menuBar()->sizeHint().height();
        menuBar()->removeAction(probe);
        delete probe;
    }
    // A view of height h covers h + 1 pixels, so a hint of 22 becomes a height of 21.
    ResizeTo(Frame().Width(), float(std::max(height, 1) - 1));
}

QMenuBar *BMenuBar::menuBar() const {
    return static_cast<QMenuBar *>(Widget());
}

bool BMenuBar::AddItem(BMenu *menu) {
    if (!menu) return false;
    AddChild(menu);
    menuBar()->addMenu(menu->qtMenu());
    fitHeight();
    return true;
}

int32 BMenuBar::CountMenus() const {
    int32 count = 0;
    for (int32 i = 0; i < CountChildren(); i++) {
        if (dynamic_cast<BMenu *>(ChildAt(i))) count++;
    }
    return count;
}

BMenu *BMenuBar::MenuAt(int32 index) const {
    int32 seen = 0;
    for (int32 i = 0; i < CountChildren(); i++) {
        auto *menu = dynamic_cast<BMenu *>(ChildAt(i));
        // The count grows only on menus, so other children do not shift the index, and a negative
        // index matches nothing.
        if (menu && seen++ == index) return menu;
    }
    return nullptr;
}

std::string BMenuBar::Describe() const {
    std::string text = BView::Describe() + " menus=";
    for (int32 i = 0; i < CountMenus(); i++) {
        if (i) text += ',';
        text += '"' + std::string(MenuAt(i)->Name()) + '"';
    }
    return text;
}
