// An item of a menu: a label, a message, a keyboard shortcut, a mark.
//
// When the user picks the item (with the pointer or its shortcut) it sends
// a copy of its message to the window of its menu, with the item as the
// "source" pointer (a BMenuItem, not a view). A separator item shows a line
// and sends nothing.
//
// The shortcut is a character that works together with the Command key
// (Ctrl, KeyMap.h); further modifiers add to it.
#pragma once

#include <string>

#include "SupportDefs.h"

class BMenu;
class BMessage;
class QAction;

class BMenuItem {
public:
    BMenuItem(const char *label, BMessage *message, char shortcut = 0, uint32 modifiers = 0);
    virtual ~BMenuItem();

    BMenuItem(const BMenuItem &) = delete;
    BMenuItem &operator=(const BMenuItem &) = delete;

    const char *Label() const { return label.c_str(); }
    void SetLabel(const char *text);
    BMessage *Message() const { return message; }
    char Shortcut(uint32 *modifiers = nullptr) const;
    virtual bool IsSeparator() const { return false; }

    void SetMarked(bool marked);
    bool IsMarked() const { return marked; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }

    BMenu *Menu() const { return menu; }

    // Sends a copy of the message to the menu's window; B_BAD_VALUE without
    // a message or a window.
    status_t Invoke();

    // For BMenu: the Qt action that shows the item.
    QAction *action() const { return qtAction; }
    void attach(BMenu *owner, QAction *shown);

private:
    void refresh();

    std::string label;
    BMessage *message;
    char shortcut;
    uint32 modifiers;
    bool marked = false;
    bool enabled = true;
    BMenu *menu = nullptr;
    QAction *qtAction = nullptr;
};

class BSeparatorItem : public BMenuItem {
public:
    BSeparatorItem() : BMenuItem("", nullptr) {}
    bool IsSeparator() const override { return true; }
};
