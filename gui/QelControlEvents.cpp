// The event entries of the controls, menus and lists that the controls'
// statements make (QelInterfaceControls.cpp): each message code gets a
// builder that the window calls with the message, on the GUI thread, while
// the sending control is still there ("source").
//
//   'QLcb'  id:ON| or id:OFF|            check box (value 1 is on)
//   'QLtc'  id:text|                     text field, its whole text
//   'QLsl'  id:value|                    slider
//   'QLco'  id:red:green:blue|           colour control
//   'QLls'  id:_Select:item|             list box, the first selected item;
//   'QLli'  id:_Invoke:item|             no entry when nothing is selected
//   'QLme'  view:head:item|              menu item: the view that holds the
//                                        menu bar, the menu, the item
//   'QLdb'  id:item|                     drop-box item
//
// Push buttons and radio buttons ('QLbu', 'QLrb') give their id alone; the
// window knows those itself.
#include <cstdio>

#include "ColorControl.h"
#include "Control.h"
#include "ListItem.h"
#include "ListView.h"
#include "Menu.h"
#include "MenuItem.h"
#include "Message.h"
#include "QelInterface.h"
#include "QelMessages.h"
#include "QelWindow.h"
#include "TextControl.h"

namespace {

const void *sourceOf(const BMessage &message) {
    const void *source = nullptr;
    if (message.FindPointer("source", &source) != B_OK) return nullptr;
    return source;
}

// The sending view, when it is of the kind T.
template <typename T>
T *sendingView(const BMessage &message) {
    const void *source = sourceOf(message);
    return source ? dynamic_cast<T *>(static_cast<BView *>(const_cast<void *>(source))) : nullptr;
}

bool checkBoxEntry(QelWindow &, BMessage &message, std::string *entry) {
    BControl *control = sendingView<BControl>(message);
    if (!control) return false;
    *entry = std::string(control->Name()) + ":" + (control->Value() == B_CONTROL_ON ? "ON|" : "OFF|");
    return true;
}

bool textControlEntry(QelWindow &, BMessage &message, std::string *entry) {
    BTextControl *control = sendingView<BTextControl>(message);
    if (!control) return false;
    *entry = std::string(control->Name()) + ":" + control->Text() + "|";
    return true;
}

bool sliderEntry(QelWindow &, BMessage &message, std::string *entry) {
    BControl *control = sendingView<BControl>(message);
    if (!control) return false;
    *entry = std::string(control->Name()) + ":" + std::to_string(control->Value()) + "|";
    return true;
}

bool colorControlEntry(QelWindow &, BMessage &message, std::string *entry) {
    BColorControl *control = sendingView<BColorControl>(message);
    if (!control) return false;
    rgb_color color = control->ValueAsColor();
    char numbers[48];
    snprintf(numbers, sizeof numbers, ":%u:%u:%u|", unsigned(color.red), unsigned(color.green),
             unsigned(color.blue));
    *entry = std::string(control->Name()) + numbers;
    return true;
}

bool listEntry(BMessage &message, const char *kind, std::string *entry) {
    BListView *list = sendingView<BListView>(message);
    if (!list) return false;
    BListItem *item = list->ItemAt(list->CurrentSelection(0));
    if (!item) return false;
    *entry = std::string(list->Name()) + kind + item->DisplayText() + "|";
    return true;
}

bool listSelectEntry(QelWindow &, BMessage &message, std::string *entry) {
    return listEntry(message, ":_Select:", entry);
}

bool listInvokeEntry(QelWindow &, BMessage &message, std::string *entry) {
    return listEntry(message, ":_Invoke:", entry);
}

// The source of a menu message is the item that the user picked, alive while
// its message is handled. When no menu of the window holds it, the view and
// the head are empty.
bool menuEntry(QelWindow &window, BMessage &message, std::string *entry) {
    const auto *item = static_cast<const BMenuItem *>(sourceOf(message));
    if (!item) return false;
    std::string viewName, head;
    for (BView *listed : window.menuList) {
        BMenu *menu = dynamic_cast<BMenu *>(listed);
        if (!menu || menu->IndexOf(item) < 0) continue;
        BView *bar = menu->Parent();
        if (bar && bar->Parent()) viewName = bar->Parent()->Name();
        head = menu->Name();
        break;
    }
    *entry = viewName + ":" + head + ":" + item->Label() + "|";
    return true;
}

// Every drop box of the window whose menu holds the item adds its id.
bool dropBoxEntry(QelWindow &window, BMessage &message, std::string *entry) {
    const auto *item = static_cast<const BMenuItem *>(sourceOf(message));
    if (!item) return false;
    std::string ids;
    for (size_t i = 0; i < window.dropBoxMenus.size(); i++) {
        BMenu *menu = dynamic_cast<BMenu *>(window.dropBoxMenus[i]);
        if (menu && menu->IndexOf(item) >= 0) ids += window.dropBoxNames[i];
    }
    *entry = ids + ":" + item->Label() + "|";
    return true;
}

}  // namespace

void QelInterface::setUpControls() {
    QelWindow::setEntryBuilder(QELCHECKBOX, checkBoxEntry);
    QelWindow::setEntryBuilder(QELTEXTCONTROL, textControlEntry);
    QelWindow::setEntryBuilder(QELSLIDER, sliderEntry);
    QelWindow::setEntryBuilder(QELCOLORCONTROL, colorControlEntry);
    QelWindow::setEntryBuilder(QELLISTBOXSELECT, listSelectEntry);
    QelWindow::setEntryBuilder(QELLISTBOXINVOKE, listInvokeEntry);
    QelWindow::setEntryBuilder(QELMENU, menuEntry);
    QelWindow::setEntryBuilder(QELDROPBOX, dropBoxEntry);
}
