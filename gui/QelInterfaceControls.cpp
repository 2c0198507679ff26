// Controls and menus: BUTTON, TEXTCONTROL (SET, CLEAR, GET$), CHECKBOX (SET),
// RADIOBUTTON (SET), LISTBOX (CLEAR, REMOVE), DROPBOX, ITEM ADD, TEXT,
// SLIDER (LABEL, HASHMARKS, COLOUR, SET), COLORCONTROL (SET), OPTION SET,
// OPTION COLOUR, OPTION RESIZE and MENU.
//
// Creating statements place a new widget in a registered view of an open
// window; widgets are not registered themselves. Changing statements find
// their widget with FindWidget and act only on a widget of the kind they
// address: a list-box statement aimed at a button does nothing.
//
// A drop box's field is always named "menuview"; the drop box itself is
// known by its id only through its window's dropBoxNames, so that ITEM ADD
// reaches it and no changing statement does.
#include <cmath>

#include "Button.h"
#include "CheckBox.h"
#include "PictureButton.h"
#include "ColorControl.h"
#include "ListItem.h"
#include "ListView.h"
#include "Menu.h"
#include "MenuBar.h"
#include "MenuField.h"
#include "MenuItem.h"
#include "Message.h"
#include "QelInterface.h"
#include "Placement.h"
#include "QelMessages.h"
#include "QelWindow.h"
#include "RadioButton.h"
#include "Slider.h"
#include "StringView.h"
#include "TextControl.h"

namespace {

// A colour component keeps its low 8 bits: 256 is 0, -1 is 255.
uint8 lowByte(int component) {
    return uint8(unsigned(component) & 0xffu);
}

rgb_color colorOf(int red, int green, int blue) {
    return make_color(lowByte(red), lowByte(green), lowByte(blue));
}

// The first view named id in the tree of `view`, the view itself included,
// depth first in creation order. Menus are not entered.
BView *findInTree(BView *view, const char *id) {
    if (dynamic_cast<BMenu *>(view)) return nullptr;
    if (std::string(view->Name()) == id) return view;
    for (int32 i = 0; i < view->CountChildren(); i++) {
        if (BView *found = findInTree(view->ChildAt(i), id)) return found;
    }
    return nullptr;
}

const uint32 kMadeMode = B_FOLLOW_LEFT | B_FOLLOW_TOP;
const uint32 kWidgetFlags = B_WILL_DRAW | B_NAVIGABLE | B_FULL_UPDATE_ON_RESIZE;

// The last steps of every creating statement: the layout's resizing mode,
// the final flags, and the view as the parent's last child.
void place(BView *widget, const Placement &where, uint32 flags = kWidgetFlags,
           uint32 standard = kStandardMode) {
    widget->SetResizingMode(where.ResizingMode(standard));
    widget->SetFlags(flags);
    where.parent->AddChild(widget);
}

// Width of a label in the parent's current drawing font, and the divider
// that leaves room for it.
float dividerFor(const BView *parent, const char *label) {
    return string_width(parent->Font(), label) + 5.0f;
}

}  // namespace

BView *QelInterface::FindWidget(const char *id) const {
    if (!id) return nullptr;
    for (int32 i = 0; i < viewList->CountItems(); i++) {
        BView *view = viewList->ItemAt(i);
        if (!view || !view->Window()) continue;
        if (BView *found = findInTree(view, id)) return found;
    }
    return nullptr;
}

// The widget of the id when it is of the kind T; null when there is none or
// the first one found is of another kind.
template <typename T>
static T *widgetOf(const QelInterface *app, const char *id) {
    return dynamic_cast<T *>(app->FindWidget(id));
}

void QelInterface::CreateButton(BRect frame, const char *id, const char *label, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    BButton *button = new BButton(frame, id, label, new BMessage(QELBUTTON), kMadeMode,
                                  B_WILL_DRAW | B_NAVIGABLE);
    place(button, where);
}

void QelInterface::CreateTextControl(BRect frame, const char *id, const char *label,
                                     const char *text, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    BTextControl *control = new BTextControl(frame, id, label, text, new BMessage(QELTEXTCONTROL),
                                             kMadeMode, B_WILL_DRAW | B_NAVIGABLE);
    control->SetDivider(dividerFor(where.parent, label));
    place(control, where);
}

void QelInterface::CreateCheckBox(double x, double y, const char *id, const char *label,
                                  int isActivated, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    BPoint at{static_cast<float>(x), static_cast<float>(y)};
    BCheckBox *box = new BCheckBox(BRect(at.x, at.y, at.x + 1, at.y + 1), id, label,
                                   new BMessage(QELCHECKBOX), kMadeMode, B_WILL_DRAW | B_NAVIGABLE);
    box->ResizeToPreferred();
    if (isActivated > 0) box->SetValue(B_CONTROL_ON);
    place(box, where);
}

void QelInterface::CreateRadioButton(double x, double y, const char *id, const char *label,
                                     int isActivated, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    BPoint at{static_cast<float>(x), static_cast<float>(y)};
    BRadioButton *button =
        new BRadioButton(BRect(at.x, at.y, at.x + 1, at.y + 1), id, label,
                         new BMessage(QELRADIOBUTTON), kMadeMode, B_WILL_DRAW | B_NAVIGABLE);
    button->ResizeToPreferred();
    // Set before the button joins its parent: buttons made on stay on.
    if (isActivated > 0) button->SetValue(B_CONTROL_ON);
    place(button, where);
}

void QelInterface::CreateListBox(BRect frame, const char *id, int scrollbar, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    BListView *list = new BListView(frame, id, B_SINGLE_SELECTION_LIST, kMadeMode,
                                    B_WILL_DRAW | B_NAVIGABLE | B_FRAME_EVENTS);
    list->SetResizingMode(where.ResizingMode(kStandardBoxMode));
    list->SetFlags(kWidgetFlags);
    list->SetSelectionMessage(new BMessage(QELLISTBOXSELECT));
    list->SetInvocationMessage(new BMessage(QELLISTBOXINVOKE));
    addScrolled(where, list, scrollbar, list->ResizingMode());
}

void QelInterface::CreateDropBox(BRect frame, const char *id, const char *label,
                                 const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    BPopUpMenu *menu = new BPopUpMenu(id);
    BMenuField *field =
        new BMenuField(frame, "menuview", label, menu, kMadeMode, B_WILL_DRAW | B_NAVIGABLE);
    field->SetDivider(dividerFor(where.parent, label));
    field->SetResizingMode(where.ResizingMode(kStandardMode));
    field->SetFlags(kWidgetFlags);
    where.window->dropBoxMenus.push_back(menu);
    where.window->dropBoxNames.push_back(id);
    where.parent->AddChild(field);
}

void QelInterface::CreateItem(const char *id, const char *item, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    QelWindow *window = where.window;
    for (size_t i = 0; i < window->dropBoxNames.size(); i++) {
        if (window->dropBoxNames[i] != id) continue;
        BMenu *menu = dynamic_cast<BMenu *>(window->dropBoxMenus[i]);
        if (!menu) return;
        if (std::string(item) == "--") {
            menu->AddSeparatorItem();
            return;
        }
        BMenuItem *entry = new BMenuItem(item, new BMessage(QELDROPBOX));
        menu->AddItem(entry);
        // The first item of a drop box shows as chosen.
        if (menu->CountItems() == 1) entry->SetMarked(true);
        return;
    }
    if (BListView *list = dynamic_cast<BListView *>(findInTree(where.parent, id)))
        list->AddItem(new BStringItem(item, 0, true));
}

void QelInterface::RemoveItem(const char *id, const char *item) {
    BListView *list = widgetOf<BListView>(this, id);
    if (!list) return;
    for (int32 i = list->CountItems(); i-- > 0;) {
        auto *entry = dynamic_cast<BStringItem *>(list->ItemAt(i));
        if (entry && std::string(entry->Text()) == item) delete list->RemoveItem(i);
    }
}

void QelInterface::ClearItems(const char *id) {
    if (BListView *list = widgetOf<BListView>(this, id)) list->MakeEmpty();
}

void QelInterface::CreateText(double x, double y, const char *id, const char *text,
                              const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    const QFont &font = where.parent->Font();
    float left = float(x), top = float(y);
    BRect frame(left, top, left + string_width(font, text) + 1, top + font_size(font));
    BStringView *view = new BStringView(frame, id, text, kMadeMode, B_WILL_DRAW);
    // The text shows in the font it was measured in.
    view->SetFont(font);
    place(view, where, B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE);
}

void QelInterface::Slider(BRect frame, const char *id, const char *label, int minimum, int maximum,
                          const char *viewId) {
    Slider(frame, id, label, minimum, maximum, "", viewId);
}

void QelInterface::Slider(BRect frame, const char *id, const char *label, int minimum, int maximum,
                          const char *option, const char *viewId) {
    bool vertical = has_word(option, "vertical");
    bool triangle = has_word(option, "triangle");
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    BSlider *slider = new BSlider(frame, id, label, new BMessage(QELSLIDER), minimum, maximum,
                                  B_BLOCK_THUMB, kMadeMode,
                                  B_WILL_DRAW | B_NAVIGABLE | B_FRAME_EVENTS);
    slider->SetOrientation(B_HORIZONTAL);
    slider->SetResizingMode(where.ResizingMode(kStandardMode));
    slider->SetFlags(kWidgetFlags);
    if (vertical) {
        slider->SetOrientation(B_VERTICAL);
        slider->SetBarThickness(10.0f);
    }
    if (triangle) slider->SetStyle(B_TRIANGLE_THUMB);
    where.parent->AddChild(slider);
}

void QelInterface::SetSlider(const char *id, const char *minimumLabel, const char *maximumLabel) {
    if (BSlider *slider = widgetOf<BSlider>(this, id)) slider->SetLimitLabels(minimumLabel, maximumLabel);
}

void QelInterface::SetSlider(const char *id, const char *option, int count) {
    BSlider *slider = widgetOf<BSlider>(this, id);
    if (!slider) return;
    // Each word found replaces the choice: the last of this order wins.
    hash_mark_location location = B_HASH_MARKS_BOTH;
    if (has_word(option, "none")) location = B_HASH_MARKS_NONE;
    if (has_word(option, "left")) location = B_HASH_MARKS_LEFT;
    if (has_word(option, "right")) location = B_HASH_MARKS_RIGHT;
    if (has_word(option, "top")) location = B_HASH_MARKS_TOP;
    if (has_word(option, "bottom")) location = B_HASH_MARKS_BOTTOM;
    slider->SetHashMarks(location);
    slider->SetHashMarkCount(count);
}

void QelInterface::SetSlider(const char *id, const char *option, int red, int green, int blue) {
    BSlider *slider = widgetOf<BSlider>(this, id);
    if (!slider) return;
    rgb_color color = colorOf(red, green, blue);
    if (has_word(option, "fillcolor"))
        slider->UseFillColor(true, &color);
    else
        slider->SetBarColor(color);
}

void QelInterface::SetSlider(const char *id, int value) {
    if (BSlider *slider = widgetOf<BSlider>(this, id)) slider->SetValue(value);
}

void QelInterface::SetOption(const char *id, const char *option, const char *value) {
    BView *widget = FindWidget(id);
    if (!widget) return;
    BControl *control = dynamic_cast<BControl *>(widget);
    if (has_word(option, "enable")) {
        if (control) control->SetEnabled(has_word(value, "true"));
    } else if (has_word(option, "focus")) {
        widget->MakeFocus(!has_word(value, "false"));
    } else if (has_word(option, "label")) {
        if (control) control->SetLabel(value);
    }
}

void QelInterface::SetOption(const char *id, const char *, int red, int green, int blue) {
    BView *widget = FindWidget(id);
    if (!widget) return;
    widget->SetViewColor(colorOf(red, green, blue));
    apply_view_color(widget);
}

void QelInterface::SetOption(const char *, BRect) {
    // Accepted and ignored: widgets keep the frame they were made with.
}

void QelInterface::ColorControl(double x, double y, const char *id, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    BColorControl *picker = new BColorControl(BPoint(float(x), float(y)), B_CELLS_32x8, 2.0f, id,
                                              new BMessage(QELCOLORCONTROL), false);
    place(picker, where);
}

void QelInterface::ColorControl(const char *id, int red, int green, int blue) {
    if (BColorControl *picker = widgetOf<BColorControl>(this, id))
        picker->SetValue(colorOf(red, green, blue));
}

void QelInterface::TextControl(const char *id, const char *text) {
    if (BTextControl *control = widgetOf<BTextControl>(this, id)) control->SetText(text);
}

void QelInterface::TextControl(const char *id, int mode) {
    if (BTextControl *control = widgetOf<BTextControl>(this, id)) control->SetTypingHidden(mode > 0);
}

void QelInterface::TextControl(const char *id) {
    if (BTextControl *control = widgetOf<BTextControl>(this, id)) control->SetText("");
}

void QelInterface::CheckboxSet(const char *id, int value) {
    // A check box, or the two-state picture button of CHECKBOX IMAGE.
    if (BCheckBox *box = widgetOf<BCheckBox>(this, id)) {
        box->SetValue(value);
    } else if (BPictureButton *button = widgetOf<BPictureButton>(this, id)) {
        if (button->Behavior() == B_TWO_STATE_BUTTON) button->SetValue(value);
    }
}

void QelInterface::RadioSet(const char *id, int value) {
    if (BRadioButton *button = widgetOf<BRadioButton>(this, id)) button->SetValue(value);
}

const char *QelInterface::TextControlGet(const char *id) {
    BTextControl *control = widgetOf<BTextControl>(this, id);
    if (!control) return nullptr;
    // A copy: the user may change the field as soon as this unit is over.
    textControlBuffer = control->Text();
    return textControlBuffer.c_str();
}

void QelInterface::CreateMenu(const char *head, const char *item, char shortcut,
                              const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    QelWindow *window = where.window;
    BView *named = findInTree(where.parent, "menubar");
    BMenuBar *bar = dynamic_cast<BMenuBar *>(named);
    if (!named) {
        bar = new BMenuBar(where.parent->Bounds(), "menubar", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
                           B_ITEMS_IN_ROW, true);
        where.parent->AddChild(bar);
    }
    // A view of the program's own named "menubar" takes no menus.
    if (!bar) return;
    BMenu *menu = nullptr;
    for (size_t i = 0; i < window->menuNames.size() && !menu; i++) {
        if (window->menuNames[i] == head) menu = dynamic_cast<BMenu *>(window->menuList[i]);
    }
    if (!menu) {
        menu = new BMenu(head, B_ITEMS_IN_COLUMN);
        bar->AddItem(menu);
        window->menuList.push_back(menu);
        window->menuNames.push_back(head);
    }
    if (std::string(item) == "--")
        menu->AddSeparatorItem();
    else
        menu->AddItem(new BMenuItem(item, new BMessage(QELMENU), shortcut, 0));
}
