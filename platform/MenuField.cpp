/*
 * Builds the field from an outer widget that paints the label and a push button that covers the
 * part right of the divider. The menu's markChanged callback leads to showMarked, which puts the
 * marked item's label on the button, so picks by the user and marks set by the program both show.
 * Pressing the button pops up the menu's QMenu. Moving the divider lays out the button again and
 * repaints the label.
 */
#include "MenuField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QMenu>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QWidget>

#include "Colors.h"
#include "Control.h"
#include "Menu.h"
#include "MenuItem.h"

namespace {

// The field's widget: the label painted on the view colour, the menu button
// as its child, to which it hands the focus.
class MenuFieldWidget : public QWidget {
public:
    // Set in the BMenuField constructor's body, because the widget is made earlier, for the base
    // class; until then no label is painted.
    BMenuField *owner = nullptr;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        if (owner) owner->paintLabel(painter);
    }
};

// The button that shows the marked item: a click pops the menu up under
// it (without waiting in a loop of its own, as QPushButton::setMenu would).
class MenuButton : public QPushButton {
public:
    BMenu *menu = nullptr;

    MenuButton(QWidget *parent) : QPushButton(parent) {
        setAutoDefault(false);
        QObject::connect(this, &QPushButton::pressed, this, [this] { popUp(); });
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        QPushButton::paintEvent(event);
        // The arrow that tells a menu lies behind the button.
        QPainter painter(this);
        // In a button 100 wide and 20 high the arrow starts at (88, 8) and its tip is at (91, 11).
        int x = width() - 12, y = height() / 2 - 2;
        QPolygon arrow;
        arrow << QPoint(x, y) << QPoint(x + 6, y) << QPoint(x + 3, y + 3);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.setBrush(palette().color(QPalette::ButtonText));
        painter.drawPolygon(arrow);
    }

private:
    void popUp() {
        // The open popup takes the mouse, so the release may not reach the button, which would
        // then go on looking pressed.
        setDown(false);
        if (!menu || menu->CountItems() == 0) return;
        QMenu *shown = menu->qtMenu();
        shown->setMinimumWidth(width());
        shown->popup(mapToGlobal(QPoint(0, height())));
    }
};

}  // namespace

BMenuField::BMenuField(BRect frame, const char *name, const char *label, BMenu *menu,
                       uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags, new MenuFieldWidget), label(label ? label : ""),
      menu(menu) {
    static_cast<MenuFieldWidget *>(Widget())->owner = this;
    SetViewColor(kPanelColor);
    MenuButton *shownButton = new MenuButton(Widget());
    shownButton->menu = menu;
    // Must be set before showMarked and layoutOwnWidgets run, since both use it without a null
    // check.
    menuButton = shownButton;
    Widget()->setFocusProxy(menuButton);
    if (menu) {
        AddChild(menu);
        menu->setMarkChanged([this] { showMarked(); });
    }
    showMarked();
    layoutOwnWidgets();
}

void BMenuField::SetLabel(const char *text) {
    label = text ? text : "";
    Widget()->update();
}

void BMenuField::SetDivider(float position) {
    // NaN is caught first because it compares false with everything and std::max would hand it
    // through. A negative position becomes 0.
    divider = std::isnan(position) ? 0 : std::max(position, 0.0f);
    layoutOwnWidgets();
    Widget()->update();
}

void BMenuField::SetEnabled(bool enabled) {
    Widget()->setEnabled(enabled);
}

bool BMenuField::IsEnabled() const {
    return Widget()->isEnabled();
}

void BMenuField::AttachedToWindow() {
    if (Parent()) SetViewColor(Parent()->ViewColor());
    apply_view_color(this);
}

void BMenuField::showMarked() {
    BMenuItem *marked = menu ? menu->FindMarked() : nullptr;
    menuButton->setText(label_text(marked ? marked->Label() : ""));
}

void BMenuField::paintLabel(QPainter &painter) {
    paint_label(painter, Widget(), ViewColor(), label.c_str(), pixel_from_coordinate(divider), IsEnabled());
}

void BMenuField::layoutOwnWidgets() {
    QRect area = Widget()->rect();
    // Leaves the button at least one pixel: in an area 100 wide, a divider at pixel 40 gives it
    // 60, and one at pixel 150 is pulled back to 99 and gives it 1.
    int left = std::min(pixel_from_coordinate(divider), std::max(area.width() - 1, 0));
    menuButton->setGeometry(left, 0, std::max(area.width() - left, 1), area.height());
}

std::string BMenuField::Describe() const {
    char number[32];
    snprintf(number, sizeof number, "%g", double(divider));
    BMenuItem *marked = menu ? menu->FindMarked() : nullptr;
    return BView::Describe() + " label=\"" + label + "\" divider=" + number + " shows=\"" +
           (marked ? marked->Label() : "") + "\"";
}
