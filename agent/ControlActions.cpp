// The test agent's actions on controls, lists and menus (TestAgent.h). They
// act as a user would, through Qt's input path: clicks on the rows of a list,
// the titles of a menu bar and the items of a popped-up menu, a drag of a
// slider's thumb.
//
//   describe NAME              prints "describe " and the view's state (label,
//                              value, text, items, ...)
//   expect NAME TEXT           until the view's state holds TEXT (fails after
//                              the timeout); for state that depends on fonts
//                              nowhere else
//   expect-not NAME TEXT       until the view's state no longer holds TEXT
//   expect-focus NAME          until the view, or the field inside it, or
//                              the part NAME:PART (TestAgent.h), has the
//                              keyboard focus
//   click-item NAME TEXT       clicks the list's first row showing TEXT
//   doubleclick-item NAME TEXT
//   pick MENU TEXT [ID|* [N]]  opens the menu (a menu bar's menu named by its
//                              title, or a drop box's menu named by its id) and
//                              clicks its item TEXT; the menu is the Nth
//                              (from 1, the first by default) of that name in
//                              the window whose id is ID, or in all windows in
//                              window order for * (the default); each window's
//                              menus in the order of its views
//   slide NAME VALUE           drags the slider's thumb to the value's place
#include <algorithm>

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include "Application.h"
#include "ListItem.h"
#include "ListView.h"
#include "Menu.h"
#include "MenuBar.h"
#include "MenuField.h"
#include "MenuItem.h"
#include "Slider.h"
#include "Input.h"
#include "TestAgent.h"
#include "View.h"
#include "Window.h"


namespace TestAgent {

namespace {

void clickAt(QWidget *widget, QPoint point) {
    mouseAt(widget, point, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    mouseAt(widget, point, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    mouseAt(widget, point, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 10);
}

bool shown(QWidget *widget) {
    return widget && widget->isVisible() && widget->window()->windowHandle();
}

// The list's row showing the text, -1 when none does.
int rowOf(BListView *list, const std::string &text) {
    for (int32 i = 0; i < list->CountItems(); i++) {
        if (list->ItemAt(i)->DisplayText() == text) return int(i);
    }
    return -1;
}

Result itemAction(const Step &step, bool twice) {
    BListView *list;
    Result found = findViewOfKind(step.word(1), "list", &list);
    if (found.outcome != Outcome::Done) return found;
    QListWidget *widget = list->listWidget();
    if (!shown(widget)) return Result::again("'" + step.word(1) + "' is not shown");
    int row = rowOf(list, step.word(2));
    if (row < 0) return Result::again("no row '" + step.word(2) + "' in '" + step.word(1) + "'");
    QListWidgetItem *item = widget->item(row);
    widget->scrollToItem(item);
    QRect rect = widget->visualItemRect(item);
    QWidget *viewport = widget->viewport();
    QPoint centre = rect.center();
    clickAt(viewport, centre);
    if (twice) {
        mouseAt(viewport, centre, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 10);
        mouseAt(viewport, centre, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 10);
    }
    return Result::done();
}

void collectMenus(BView *view, const std::string &head, std::vector<BMenu *> *menus) {
    if (auto *menu = dynamic_cast<BMenu *>(view); menu && head == view->Name()) menus->push_back(menu);
    for (int32 i = 0; i < view->CountChildren(); i++) collectMenus(view->ChildAt(i), head, menus);
}

// The nth menu (from 1) with the head (or the drop box id) in the window
// whose id is `where`, or in all windows in window order for "*"; each
// window's menus in the order of its view tree.
BMenu *nthMenu(const std::string &head, const std::string &where, int nth) {
    std::vector<BMenu *> menus;
    for (int32 i = 0; be_app && i < be_app->CountWindows(); i++) {
        BWindow *window = be_app->WindowAt(i);
        if (where != "*" && window != findWindow(where)) continue;
        for (int32 j = 0; j < window->CountChildren(); j++) collectMenus(window->ChildAt(j), head, &menus);
    }
    return nth <= int(menus.size()) ? menus[size_t(nth - 1)] : nullptr;
}

}  // namespace

void addControlActions() {
    addAction("describe", 1, 1, "NAME", [](const Step &step) {
        BView *view = findView(step.word(1));
        if (!view) return Result::again("no view named '" + step.word(1) + "'");
        print("describe " + view->Describe());
        return Result::done();
    });
    addAction("expect", 2, 2, "NAME TEXT", [](const Step &step) {
        BView *view = findView(step.word(1));
        if (!view) return Result::again("no view named '" + step.word(1) + "'");
        std::string state = view->Describe();
        if (state.find(step.word(2)) == std::string::npos)
            return Result::again("'" + step.word(2) + "' not in: " + state);
        return Result::done();
    });
    addAction("expect-not", 2, 2, "NAME TEXT", [](const Step &step) {
        BView *view = findView(step.word(1));
        if (!view) return Result::again("no view named '" + step.word(1) + "'");
        std::string state = view->Describe();
        if (state.find(step.word(2)) != std::string::npos)
            return Result::again("'" + step.word(2) + "' still in: " + state);
        return Result::done();
    });
    addAction("expect-focus", 1, 1, "NAME", [](const Step &step) {
        Target target;
        std::string why;
        if (!findTarget(step.word(1), &target, &why)) return Result::again(why);
        bool focus = target.widget == target.view->Widget() ? target.view->IsFocus()
                                                            : target.widget->hasFocus();
        if (!focus) return Result::again("'" + step.word(1) + "' has not the focus");
        return Result::done();
    });
    addAction("click-item", 2, 2, "NAME TEXT", [](const Step &step) { return itemAction(step, false); });
    addAction("doubleclick-item", 2, 2, "NAME TEXT",
              [](const Step &step) { return itemAction(step, true); });
    addAction("pick", 2, 4, "MENU TEXT [ID|* [N]]", [](const Step &step) {
        int nth = 1;
        if (step.count() > 4) {
            double value;
            std::string error;
            if (!number(step, 4, &value, &error)) return Result::failed(error);
            if (value < 1 || value > 1e6) return Result::failed("no menu number " + step.word(4));
            nth = int(value);
        }
        std::string where = step.count() > 3 ? step.word(3) : "*";
        BMenu *menu = nthMenu(step.word(1), where, nth);
        if (!menu)
            return Result::again("no menu '" + step.word(1) + "'" +
                                 (nth > 1 ? " number " + std::to_string(nth) : std::string()) +
                                 (where == "*" ? std::string() : " in window '" + where + "'"));
        BMenuItem *item = menu->FindItem(step.word(2).c_str());
        if (!item || !item->action()) return Result::again("no item '" + step.word(2) + "'");
        QMenu *popup = menu->qtMenu();
        // Open the menu where the user would: its title in the bar, or the
        // button of its field.
        if (!popup->isVisible()) {
            if (auto *bar = dynamic_cast<BMenuBar *>(menu->Parent())) {
                if (!shown(bar->menuBar())) return Result::again("the menu bar is not shown");
                QRect title = bar->menuBar()->actionGeometry(popup->menuAction());
                clickAt(bar->menuBar(), title.center());
            } else if (auto *field = dynamic_cast<BMenuField *>(menu->Parent())) {
                if (!shown(field->button())) return Result::again("the menu field is not shown");
                clickAt(field->button(), field->button()->rect().center());
            } else {
                return Result::failed("the menu is in no bar or field");
            }
        }
        if (!popup->isVisible() || !popup->windowHandle())
            return Result::again("the menu '" + step.word(1) + "' did not open");
        QRect place = popup->actionGeometry(item->action());
        QWidget *owner = menu->Widget()->window();
        clickAt(popup, place.center());
        // A window system gives the activation back to the window when its
        // pop-up closes; the offscreen platform does not.
        if (!popup->isVisible() && owner->isVisible()) owner->activateWindow();
        return Result::done();
    });
    addAction("slide", 2, 2, "NAME VALUE", [](const Step &step) {
        BSlider *slider;
        Result found = findViewOfKind(step.word(1), "slider", &slider);
        if (found.outcome != Outcome::Done) return found;
        if (!shown(slider->Widget())) return Result::again("'" + step.word(1) + "' is not shown");
        double wanted;
        std::string error;
        if (!number(step, 2, &wanted, &error)) return Result::failed(error);
        QWidget *widget = slider->Widget();
        BPoint from = slider->PointForValue(slider->Value());
        BPoint to = slider->PointForValue(int32(std::clamp(wanted, -2147483648.0, 2147483647.0)));
        QPoint start(pixel_from_coordinate(from.x), pixel_from_coordinate(from.y));
        QPoint end(pixel_from_coordinate(to.x), pixel_from_coordinate(to.y));
        mouseAt(widget, start, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        mouseAt(widget, start, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        mouseAt(widget, (start + end) / 2, QEvent::MouseMove, Qt::LeftButton, Qt::NoButton, 10);
        mouseAt(widget, end, QEvent::MouseMove, Qt::LeftButton, Qt::NoButton, 10);
        mouseAt(widget, end, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 10);
        return Result::done();
    });
}

}  // namespace TestAgent
