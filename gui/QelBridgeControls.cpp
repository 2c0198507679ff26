// The bridge functions of the controls and menus (QelInterfaceControls.cpp).
// Each copies its texts, builds its rectangle and hands one unit to the GUI
// thread; only TEXTCONTROL GET$ waits for an answer. Captions, labels and
// items pass through the caption lookup first (Localization.h); ids, view
// names and option words never do.
#include "Bridge.h"
#include "Localization.h"
#include "QelInterface.h"
#include "qi.h"

// The caller's char pointers need to be valid only until this returns, because the capture list
// runs on the calling thread before anything is posted and the unit then holds its own texts. app
// is captured as a bare pointer, so the application object must still exist when the unit runs.
// The other posting functions here follow the same pattern.
void qi_CreateButton(double x1, double y1, double x2, double y2, const char *id, const char *label,
                     const char *view, void *app) {
    // The order of the two calls matters: _L looks the label up first and copy_text then copies
    // its result, so the lookup happens on the interpreter thread and the unit carries finished
    // text. The id and view skip the lookup because other statements refer to them by the
    // program's own spelling.
    bridge_post([app, rect = bridge_rect(x1, y1, x2, y2), id = copy_text(id),
                 label = copy_text(_L(label)), view = copy_text(view)] {
        // Inside the unit, id, label and view are the captured copies, which hide the parameters
        // of the same names. Their c_str() pointers end with the unit, so the method called must
        // copy whatever it keeps.
        qel_interface(app)->CreateButton(rect, id.c_str(), label.c_str(), view.c_str());
    });
}

void qi_CreateTextControl(double x1, double y1, double x2, double y2, const char *id,
                          const char *label, const char *text, const char *view, void *app) {
    // Both the label and the initial text are looked up, so a text that has a translation appears
    // translated in the field from the start.
    bridge_post([app, rect = bridge_rect(x1, y1, x2, y2), id = copy_text(id),
                 label = copy_text(_L(label)), text = copy_text(_L(text)), view = copy_text(view)] {
        qel_interface(app)->CreateTextControl(rect, id.c_str(), label.c_str(), text.c_str(),
                                              view.c_str());
    });
}

void qi_CreateCheckBox(double x, double y, const char *id, const char *label, int isActivated,
                       const char *view, void *app) {
    // isActivated is a plain int captured by value and passed on unchanged; it needs no copy_text
    // because it points to nothing.
    bridge_post([app, point = bridge_point(x, y), id = copy_text(id), label = copy_text(_L(label)),
                 isActivated, view = copy_text(view)] {
        qel_interface(app)->CreateCheckBox(point.x, point.y, id.c_str(), label.c_str(), isActivated,
                                           view.c_str());
    });
}

void qi_CreateRadioButton(double x, double y, const char *id, const char *label, int isActivated,
                          const char *view, void *app) {
    bridge_post([app, point = bridge_point(x, y), id = copy_text(id), label = copy_text(_L(label)),
                 isActivated, view = copy_text(view)] {
        qel_interface(app)->CreateRadioButton(point.x, point.y, id.c_str(), label.c_str(),
                                              isActivated, view.c_str());
    });
}

void qi_CreateListBox(double x1, double y1, double x2, double y2, const char *id, int scrollbar,
                      const char *view, void *app) {
    // No caption is involved here, so nothing is looked up; the entries arrive separately through
    // qi_CreateItem.
    bridge_post([app, rect = bridge_rect(x1, y1, x2, y2), id = copy_text(id), scrollbar,
                 view = copy_text(view)] {
        qel_interface(app)->CreateListBox(rect, id.c_str(), scrollbar, view.c_str());
    });
}

void qi_CreateDropBox(double x1, double y1, double x2, double y2, const char *id, const char *label,
                      const char *view, void *app) {
    bridge_post([app, rect = bridge_rect(x1, y1, x2, y2), id = copy_text(id),
                 label = copy_text(_L(label)), view = copy_text(view)] {
        qel_interface(app)->CreateDropBox(rect, id.c_str(), label.c_str(), view.c_str());
    });
}

void qi_CreateItem(const char *id, const char *item, const char *view, void *app) {
    // Only the looked-up item text travels to the GUI thread; the program's original wording is
    // not sent along with it.
    bridge_post([app, id = copy_text(id), item = copy_text(_L(item)), view = copy_text(view)] {
        qel_interface(app)->CreateItem(id.c_str(), item.c_str(), view.c_str());
    });
}

void qi_RemoveItem(const char *id, const char *item, void *app) {
    // The item goes through the same lookup as in qi_CreateItem, so both calls name it by the same
    // text as long as the lookup answers alike. Without _L here, a translated item would be asked
    // for under its untranslated name.
    bridge_post([app, id = copy_text(id), item = copy_text(_L(item))] {
        qel_interface(app)->RemoveItem(id.c_str(), item.c_str());
    });
}

// No view is passed, so the id alone has to identify the widget. Ids should therefore be unique
// across containers: FindWidget is declared to take the first match in registration order.
void qi_ClearItems(const char *id, void *app) {
    bridge_post([app, id = copy_text(id)] { qel_interface(app)->ClearItems(id.c_str()); });
}

void qi_CreateText(double x, double y, const char *id, const char *text, const char *view,
                   void *app) {
    bridge_post([app, point = bridge_point(x, y), id = copy_text(id), text = copy_text(_L(text)),
                 view = copy_text(view)] {
        qel_interface(app)->CreateText(point.x, point.y, id.c_str(), text.c_str(), view.c_str());
    });
}

void qi_Slider1(double x1, double y1, double x2, double y2, const char *id, const char *label,
                int min, int max, const char *view, void *app) {
    // min and max are handed over as given, with no check here that min is below max.
    bridge_post([app, rect = bridge_rect(x1, y1, x2, y2), id = copy_text(id),
                 label = copy_text(_L(label)), min, max, view = copy_text(view)] {
        qel_interface(app)->Slider(rect, id.c_str(), label.c_str(), min, max, view.c_str());
    });
}

void qi_Slider2(double x1, double y1, double x2, double y2, const char *id, const char *label,
                int min, int max, const char *option, const char *view, void *app) {
    // The option is copied without a lookup, since translating a keyword would stop it from being
    // recognised. The extra text argument between max and view is what selects the longer Slider
    // overload in the unit.
    bridge_post([app, rect = bridge_rect(x1, y1, x2, y2), id = copy_text(id),
                 label = copy_text(_L(label)), min, max, option = copy_text(option),
                 view = copy_text(view)] {
        qel_interface(app)->Slider(rect, id.c_str(), label.c_str(), min, max, option.c_str(),
                                   view.c_str());
    });
}

void qi_SetSlider1(const char *id, const char *label1, const char *label2, void *app) {
    // These are two captions, label1 for the minimum end and label2 for the maximum, so both are
    // looked up, unlike the option word in qi_SetSlider2.
    bridge_post([app, id = copy_text(id), label1 = copy_text(_L(label1)), label2 = copy_text(_L(label2))] {
        qel_interface(app)->SetSlider(id.c_str(), label1.c_str(), label2.c_str());
    });
}

void qi_SetSlider2(const char *id, const char *option, int count, void *app) {
    // count must stay an int: SetSlider has overloads with two leading texts, and the type of the
    // third argument decides between this one and the pair of end labels.
    bridge_post([app, id = copy_text(id), option = copy_text(option), count] {
        qel_interface(app)->SetSlider(id.c_str(), option.c_str(), count);
    });
}

void qi_SetSlider3(const char *id, const char *option, int r, int g, int b, void *app) {
    // Three ints after the option select the colour overload. The components are not limited to 0
    // to 255 here.
    bridge_post([app, id = copy_text(id), option = copy_text(option), r, g, b] {
        qel_interface(app)->SetSlider(id.c_str(), option.c_str(), r, g, b);
    });
}

void qi_SetSlider4(const char *id, int value, void *app) {
    // The overload is chosen by the lone int: a call with id "s" and value 40 becomes
    // SetSlider("s", 40), with no option word involved.
    bridge_post([app, id = copy_text(id), value] { qel_interface(app)->SetSlider(id.c_str(), value); });
}

void qi_SetOption1(const char *id, const char *option, const char *value, void *app) {
    // The value is passed as the program wrote it, like the option, so any text given this way
    // reaches the GUI without a lookup.
    bridge_post([app, id = copy_text(id), option = copy_text(option), value = copy_text(value)] {
        qel_interface(app)->SetOption(id.c_str(), option.c_str(), value.c_str());
    });
}

void qi_SetOption2(const char *id, const char *option, int r, int g, int b, void *app) {
    bridge_post([app, id = copy_text(id), option = copy_text(option), r, g, b] {
        qel_interface(app)->SetOption(id.c_str(), option.c_str(), r, g, b);
    });
}

void qi_SetOption3(const char *id, double x1, double y1, double x2, double y2, void *app) {
    // This form has no option word; the rectangle as second argument is enough to select the
    // SetOption overload that takes a frame.
    bridge_post([app, id = copy_text(id), rect = bridge_rect(x1, y1, x2, y2)] {
        qel_interface(app)->SetOption(id.c_str(), rect);
    });
}

void qi_ColorControl1(double x, double y, const char *id, const char *view, void *app) {
    // The position and view belong to the overload that places a control; qi_ColorControl2 has
    // neither and addresses a control by id with three colour numbers.
    bridge_post([app, point = bridge_point(x, y), id = copy_text(id), view = copy_text(view)] {
        qel_interface(app)->ColorControl(point.x, point.y, id.c_str(), view.c_str());
    });
}

void qi_ColorControl2(const char *id, int r, int g, int b, void *app) {
    bridge_post([app, id = copy_text(id), r, g, b] {
        qel_interface(app)->ColorControl(id.c_str(), r, g, b);
    });
}

void qi_TextControl2(const char *id, const char *text, void *app) {
    // The new text is looked up just like the initial text in qi_CreateTextControl, so a program
    // that sets a text equal to a known caption gets its translation in the field.
    bridge_post([app, id = copy_text(id), text = copy_text(_L(text))] {
        qel_interface(app)->TextControl(id.c_str(), text.c_str());
    });
}

void qi_TextControl3(const char *id, int mode, void *app) {
    // The int type of mode keeps this call apart from the overload that replaces the field's text.
    bridge_post([app, id = copy_text(id), mode] { qel_interface(app)->TextControl(id.c_str(), mode); });
}

void qi_TextControl4(const char *id, void *app) {
    bridge_post([app, id = copy_text(id)] { qel_interface(app)->TextControl(id.c_str()); });
}

void qi_CheckboxSet(const char *id, int value, void *app) {
    bridge_post([app, id = copy_text(id), value] { qel_interface(app)->CheckboxSet(id.c_str(), value); });
}

void qi_RadioSet(const char *id, int value, void *app) {
    bridge_post([app, id = copy_text(id), value] { qel_interface(app)->RadioSet(id.c_str(), value); });
}

// The field's text is copied into the application object's buffer inside the
// unit; the buffer changes only with the next TEXTCONTROL GET$, which this
// thread alone asks for.
const char *qi_TextControlGet(const char *id, void *app) {
    // The caller blocks until the unit has run, and the pointer it gets refers to the application
    // object's buffer, not to the captured id, so it outlives the unit. The cast gives the null
    // argument the same type as the lambda's result, where a bare nullptr would have a type of its
    // own. Callers must accept null, which TextControlGet also answers when there is no such
    // field.
    return bridge_call_started(
        [app, id = copy_text(id)] { return qel_interface(app)->TextControlGet(id.c_str()); },
        static_cast<const char *>(nullptr));
}

void qi_CreateMenu(const char *head, const char *item, char shortcut, const char *view, void *app) {
    // A menu has no id here, only its head, which is looked up on each call. Items meant for one
    // menu must therefore pass heads that look up to the same text. The shortcut is a single char
    // and is passed on untranslated.
    bridge_post([app, head = copy_text(_L(head)), item = copy_text(_L(item)), shortcut,
                 view = copy_text(view)] {
        qel_interface(app)->CreateMenu(head.c_str(), item.c_str(), shortcut, view.c_str());
    });
}
