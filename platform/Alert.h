// An alert: a small modal window with a text, an icon and one to three
// buttons, which stays until one of its buttons is pressed.
//
// The alert is made anywhere and shown by Go(), which blocks its caller (the
// interpreter thread) until a button is pressed and answers that button's
// index. The GUI thread never waits for it: Go() opens the alert in one unit
// on the GUI thread, sleeps on a semaphore that the pressed button releases,
// and closes the alert in a second unit. Meanwhile the GUI thread goes on
// handling every other window, so they keep collecting events.
//
// The icon follows the alert type. Info, warning and stop show the style's
// message-box icons; the idea icon (a light bulb) and any icon the style lacks
// are drawn here. The last button is the default one (Return presses it).
// There is no other way out: the window has no close button, Escape does
// nothing, and a close request from the window system is refused.
#pragma once

#include <semaphore>
#include <string>
#include <vector>

#include "InterfaceDefs.h"
#include "SupportDefs.h"

class QDialog;
class QPushButton;

enum alert_type : uint32 {
    B_EMPTY_ALERT = 0,
    B_INFO_ALERT = 1,
    B_IDEA_ALERT = 2,
    B_WARNING_ALERT = 3,
    B_STOP_ALERT = 4,
};

class BAlert {
public:
    // Buttons that are null are left out: button0 is always shown, even when
    // its label is empty.
    BAlert(const char *title, const char *text, const char *button0, const char *button1 = nullptr,
           const char *button2 = nullptr, button_width widthStyle = B_WIDTH_AS_USUAL,
           alert_type type = B_INFO_ALERT);
    ~BAlert();

    BAlert(const BAlert &) = delete;
    BAlert &operator=(const BAlert &) = delete;

    // Shows the alert, waits until a button is pressed, deletes the alert and
    // answers the pressed button's index, 0 for the first. Not on the GUI
    // thread, which must never wait: there it shows nothing and answers -1
    // (the alert is deleted all the same).
    int32 Go();

    const char *Title() const { return title.c_str(); }
    const char *Text() const { return text.c_str(); }
    alert_type Type() const { return type; }
    int32 CountButtons() const { return int32(buttons.size()); }

    // For the test agent, on the GUI thread: the alerts on screen, oldest
    // first; the shown window, its buttons in order, and the name of the
    // icon it shows ("none", "info", "idea", "warning", "stop").
    static std::vector<BAlert *> Shown();
    QDialog *Widget() const { return dialog; }
    QPushButton *ButtonWidget(int32 index) const;
    static const char *TypeName(alert_type type);

private:
    void open(int32 *answer, std::binary_semaphore *pressed);
    void close();

    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    button_width widthStyle;
    alert_type type;
    QDialog *dialog = nullptr;
    bool answered = false;
    std::vector<QPushButton *> buttonWidgets;
};
