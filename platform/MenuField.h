// A menu field: a label left of the divider and, right of it, a button that
// shows the label of its menu's marked item and pops the menu up.
//
// The field holds its menu as its (hidden) child.
#pragma once

#include <string>

#include "View.h"

class BMenu;
class QPainter;
class QPushButton;

class BMenuField : public BView {
public:
    BMenuField(BRect frame, const char *name, const char *label, BMenu *menu,
               uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
               uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    const char *ClassName() const override { return "BMenuField"; }

    BMenu *Menu() const { return menu; }
    const char *Label() const { return label.c_str(); }
    void SetLabel(const char *text);
    void SetDivider(float position);
    float Divider() const { return divider; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const;

    void AttachedToWindow() override;
    std::string Describe() const override;

    // For the widget.
    void paintLabel(QPainter &painter);
    QPushButton *button() const { return menuButton; }

protected:
    void layoutOwnWidgets() override;

private:
    void showMarked();

    std::string label;
    BMenu *menu;
    float divider = 0;
    QPushButton *menuButton;
};
