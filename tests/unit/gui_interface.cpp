// The application object's windows, containers, events and polled state, and
// the bridge calls that reach them from another thread.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QApplication>

#include "Box.h"
#include "Message.h"
#include "QelInterface.h"
#include "QelMessages.h"
#include "QelView.h"
#include "QelWindow.h"
#include "TabView.h"
#include "gui_support.h"
#include "qi.h"

namespace {

// Each test gets the shared application object and hands it back emptied. The tests rely on that:
// they reuse ids such as "w", expect exact item and window counts, and reach windows by position.
class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override { app = gui_test_application(); }
    void TearDown() override { gui_forget_everything(app); }

    // The default frame spans 300 by 200, because sizes are differences of the edges (400 - 100
    // and 300 - 100). Many expectations below build on these two numbers.
    QelWindow *open(const char *id, BRect frame = BRect(100, 100, 400, 300)) {
        return app->OpenWindow(frame, id, "Title");
    }

    // A control that sends `code` to its window, as a clicked button does.
    void press(BView *control, uint32 code) {
        // The control must already be attached to a window, since Window() is used at once. The
        // "source" pointer is what ties the message to the control whose id ends up in the entry.
        BMessage message(code);
        message.AddPointer("source", control);
        control->Window()->PostMessage(message);
    }

    QelInterface *app = nullptr;
};

// Options are matched without regard to case and also as a word within a longer text, so "the
// width please" still answers 300. An unknown option and an unknown window both give -1.
TEST_F(InterfaceTest, WindowGetAnswersFrameAndLimits) {
    open("w");
    struct Case {
        const char *option;
        int expected;
    } cases[] = {
        {"width", 300},          {"HEIGHT", 200},         {"position-x", 100},
        {"Position-Y", 100},     {"minimum-width", 10},   {"minimum-height", 10},
        {"maximum-width", 3000}, {"maximum-height", 3000}, {"the width please", 300},
        {"depth", -1},           {"", -1},
    };
    for (const Case &c : cases) EXPECT_EQ(app->WindowGet("w", c.option), c.expected) << c.option;
    EXPECT_EQ(app->WindowGet("nowhere", "width"), -1);
}

// A second window may take an id already in use. Lookups then stay with the first one (width 100),
// and closing it uncovers the second (width 200). The third close finds nothing and returns 0,
// with no list entries left behind.
TEST_F(InterfaceTest, RepeatedIdsReachTheFirstWindowUntilItCloses) {
    open("w", BRect(0, 0, 100, 100));
    open("w", BRect(0, 0, 200, 200));
    EXPECT_EQ(app->WindowGet("w", "width"), 100);
    EXPECT_EQ(app->CloseWindow("w"), 1);
    EXPECT_EQ(app->WindowGet("w", "width"), 200);
    EXPECT_EQ(app->CloseWindow("w"), 1);
    EXPECT_EQ(app->CloseWindow("w"), 0);
    EXPECT_EQ(app->viewList->CountItems(), 0);
}

// The horizontal and vertical words are read separately, and an axis without a word falls back to
// left or top: "right" alone gives right and top. "standard" wins over "all", and a centre word
// wins over a pair of edges, as in "top bottom v-center".
TEST_F(InterfaceTest, LayoutWordsGiveTheModeOfLaterViews) {
    struct Case {
        const char *layout;
        uint32 mode;
    } cases[] = {
        {"standard", B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM},
        {"STANDARD all", B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM},
        {"All", B_FOLLOW_ALL},
        {"none", B_FOLLOW_NONE},
        {"left right", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP},
        {"right", B_FOLLOW_RIGHT | B_FOLLOW_TOP},
        {"h-center, bottom", B_FOLLOW_H_CENTER | B_FOLLOW_BOTTOM},
        {"top bottom v-center", B_FOLLOW_LEFT | B_FOLLOW_V_CENTER},
        {"top, bottom", B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM},
        {"", B_FOLLOW_LEFT | B_FOLLOW_TOP},
    };
    QelWindow *window = open("w");
    BView *before = nullptr;
    // Made before any layout is set, this view shows the mode a new window starts with. It is
    // checked again after the loop, because a layout applies only to views created later and must
    // leave existing ones alone.
    app->View(BRect(0, 0, 10, 10), "before", "w");
    before = app->viewList->GetView("before");
    for (const Case &c : cases) {
        app->SetLayout(c.layout, "w");
        // The layout text doubles as the view's id, so the texts in the table have to differ for
        // each lookup to find its own view.
        app->View(BRect(0, 0, 10, 10), c.layout, "w");
        EXPECT_EQ(app->viewList->GetView(c.layout)->ResizingMode(), c.mode) << c.layout;
    }
    EXPECT_EQ(before->ResizingMode(), uint32(B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM));
    app->SetLayout("all", "before");  // any container of the window names it
    EXPECT_EQ(window->layout, int32(B_FOLLOW_ALL));
}

TEST_F(InterfaceTest, WindowSetTextOptions) {
    QelWindow *window = open("w");
    EXPECT_EQ(window->Flags(), 0u);  // a new window has no flags at all
    struct Case {
        const char *option;
        const char *value;
        uint32 flags;
    } flags[] = {
        {"Flags", "Not-Closable", B_NOT_CLOSABLE | B_ASYNCHRONOUS_CONTROLS},
        {"flags", "not-zoomable", B_NOT_ZOOMABLE | B_ASYNCHRONOUS_CONTROLS},
        {"FLAGS", "Reset Not-Movable", B_ASYNCHRONOUS_CONTROLS},
        {"Flags", "Not-H-Resizable, Avoid-Focus, No-Workspace-Activation",
         B_NOT_H_RESIZABLE | B_AVOID_FOCUS | B_NO_WORKSPACE_ACTIVATION | B_ASYNCHRONOUS_CONTROLS},
        {"Flags", "", B_ASYNCHRONOUS_CONTROLS},
    };
    // Each call replaces the flags instead of adding to them: after "not-zoomable" the earlier
    // B_NOT_CLOSABLE is gone. "Reset" cancels the other words in the same text, and
    // B_ASYNCHRONOUS_CONTROLS is set whatever the text says.
    for (const Case &c : flags) {
        app->WindowSet(c.option, c.value, "w");
        EXPECT_EQ(window->Flags(), c.flags) << c.value;
    }
    struct Look {
        const char *value;
        window_look look;
    } looks[] = {{"No-Border", B_NO_BORDER_WINDOW_LOOK},
                 {"bordered", B_BORDERED_WINDOW_LOOK},
                 {"nothing known", B_BORDERED_WINDOW_LOOK},
                 {"modal document", B_DOCUMENT_WINDOW_LOOK},
                 {"Floating", B_FLOATING_WINDOW_LOOK},
                 {"titled", B_TITLED_WINDOW_LOOK}};
    // The order of the rows matters. A text with no known look keeps the current one, so "nothing
    // known" still expects the bordered look set by the row before it.
    for (const Look &c : looks) {
        app->WindowSet("Look", c.value, "w");
        EXPECT_EQ(window->Look(), c.look) << c.value;
    }
    struct Feel {
        const char *value;
        window_feel feel;
    } feels[] = {{"Floating-All", B_FLOATING_ALL_WINDOW_FEEL},
                 {"floating-app", B_FLOATING_APP_WINDOW_FEEL},
                 {"Modal-App", B_MODAL_APP_WINDOW_FEEL},
                 {"nothing", B_MODAL_APP_WINDOW_FEEL},
                 {"normal", B_NORMAL_WINDOW_FEEL}};
    // As with the looks, "nothing" changes nothing and expects the Modal-App feel left by the
    // previous row.
    for (const Feel &c : feels) {
        app->WindowSet("Feel", c.value, "w");
        EXPECT_EQ(window->Feel(), c.feel) << c.value;
    }
    app->WindowSet("Title", "New title", "w");
    EXPECT_STREQ(window->Title(), "New title");
    EXPECT_EQ(app->WindowGet("w", "width"), 300);  // the id did not change
    // Nothing is expected here except that a call for an unknown id returns quietly.
    app->WindowSet("Flags", "Not-Closable", "nowhere");
}

TEST_F(InterfaceTest, WindowSetNumbers) {
    QelWindow *window = open("w");
    // Resizing keeps the top left corner and moving keeps the size, so the right edge ends at 30 +
    // 400 = 430 and the bottom edge at 40 + 250 = 290.
    app->WindowSet("resizeto", 400, 250, "w");
    app->WindowSet("MoveTo", 30, 40, "w");
    EXPECT_EQ(window->Frame(), BRect(30, 40, 430, 290));
    // Equal minimum and maximum pin the size. The window is 400 by 250 at this point, so the new
    // maximum must also shrink it at once: 30 + 200 = 230 and 40 + 150 = 190.
    app->WindowSet("MinimumTo", 200, 150, "w");
    app->WindowSet("maximumto", 200, 150, "w");
    EXPECT_EQ(app->WindowGet("w", "maximum-width"), 200);
    EXPECT_EQ(app->WindowGet("w", "minimum-height"), 150);
    EXPECT_EQ(window->Frame(), BRect(30, 40, 230, 190));  // the size is now fixed
    // These values are far outside what a float can hold. They have to end up within the limits,
    // which leaves the pinned frame as it was.
    app->WindowSet("ResizeTo", 1e300, -1e300, "w");
    EXPECT_EQ(window->Frame(), BRect(30, 40, 230, 190));
}

TEST_F(InterfaceTest, ColoursAreClampedAndRecorded) {
    open("w");
    QelView *top = app->DrawingView("w");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->ViewColor(), make_color(216, 216, 216));
    // The background colour takes effect on the view at once, with each component held to 0..255:
    // 300 becomes 255 and -5 becomes 0.
    app->WindowSet("BGColor", 300, -5, 128, "w");
    EXPECT_EQ(top->ViewColor(), make_color(255, 0, 128));
    // High and low colours are appended to the view's picture instead. That gives exactly two
    // operations, with none for BGColor, and the view's own high colour stays black as the
    // starting state for a replay.
    app->WindowSet("HighColor", 10, 20, 30, "w");
    app->WindowSet("lowcolor", 40, 50, 60, "w");
    ASSERT_EQ(top->picture->CountOperations(), 2);
    EXPECT_EQ(top->picture->OperationAt(0).description, "high 10,20,30");
    EXPECT_EQ(top->picture->OperationAt(1).description, "low 40,50,60");
    EXPECT_EQ(top->HighColor(), make_color(0, 0, 0));
    // Only drawing views take colours.
    app->BoxView(BRect(0, 0, 50, 50), "box", "Label", 1, "w");
    app->WindowSet("BGColor", 1, 2, 3, "box");
    EXPECT_EQ(app->viewList->GetView("box")->ViewColor(), make_color(216, 216, 216));
}

TEST_F(InterfaceTest, ContainersAndTabPages) {
    open("w");
    app->View(BRect(0, 0, 10, 10), "orphan", "unknown");
    EXPECT_EQ(app->viewList->ViewNum("orphan"), -1);
    app->Tab(BRect(0, 0, 300, 200), "t", "w");
    app->TabView("p1", "One", "t");
    app->TabView("p2", "Two", "t");
    app->TabView("p3", "Three", "w");  // not a tab container
    EXPECT_EQ(app->viewList->ViewNum("p3"), -1);
    BTabView *tabs = dynamic_cast<BTabView *>(app->viewList->GetView("t"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->CountTabs(), 2);
    EXPECT_STREQ(tabs->TabAt(1)->Label(), "Two");
    // A page is placed inside its tab container: from a 300 by 200 container it keeps 5 free at
    // the left, top and right, and 25 at the bottom.
    EXPECT_EQ(app->viewList->GetView("p1")->Frame(), BRect(5, 5, 295, 175));
    EXPECT_EQ(app->viewList->GetType("p2"), TYPE_QELVIEW);
    EXPECT_EQ(app->viewList->GetType("t"), TYPE_TABVIEW);
    app->BoxView(BRect(0, 0, 50, 50), "b0", "", 0, "w");
    app->BoxView(BRect(0, 0, 50, 50), "b9", "", 9, "w");
    EXPECT_EQ(static_cast<BBox *>(app->viewList->GetView("b0"))->Border(), B_NO_BORDER);
    EXPECT_EQ(static_cast<BBox *>(app->viewList->GetView("b9"))->Border(), B_FANCY_BORDER);
}

TEST_F(InterfaceTest, ViewRemoveForgetsEverythingInsideAndNothingElse) {
    QelWindow *window = open("w");
    app->View(BRect(0, 0, 200, 200), "outer", "w");
    app->View(BRect(0, 0, 50, 50), "inner", "outer");
    app->Tab(BRect(0, 60, 190, 190), "t", "outer");
    app->TabView("p1", "One", "t");
    app->TabView("p2", "Two", "t");
    app->View(BRect(0, 0, 10, 10), "other", "w");
    // Menus of the window: one inside the removed view, one elsewhere.
    BView *innerMenu = new BView(BRect(0, 0, 5, 5), "menu1", B_FOLLOW_NONE, 0);
    BView *otherMenu = new BView(BRect(0, 0, 5, 5), "menu2", B_FOLLOW_NONE, 0);
    app->viewList->GetView("inner")->AddChild(innerMenu);
    app->viewList->GetView("other")->AddChild(otherMenu);
    // Menus and their names are parallel vectors matched by index. The removed view's menu comes
    // first in one pair and second in the other, so a removal that drops a name at the wrong index
    // shows up in either.
    window->menuList = {innerMenu, otherMenu};
    window->menuNames = {"File", "Edit"};
    window->dropBoxMenus = {otherMenu, innerMenu};
    window->dropBoxNames = {"d2", "d1"};

    app->WindowClear("w");  // a window's top view stays
    // The seven are w, outer, inner, t, p1, p2 and other. Clearing by the window's own id must
    // leave all of them in place.
    EXPECT_EQ(app->viewList->CountItems(), 7);
    app->WindowClear("outer");
    for (const char *gone : {"outer", "inner", "t", "p1", "p2"})
        EXPECT_EQ(app->viewList->ViewNum(gone), -1) << gone;
    EXPECT_EQ(app->viewList->CountItems(), 2);
    EXPECT_EQ(app->viewList->ViewNum("w"), 0);  // the others keep their ids
    // "other" was added last of the seven and answers 1 once the five entries between it and "w"
    // are gone. The number is therefore a position that shifts on removal and must not be kept
    // across one.
    EXPECT_EQ(app->viewList->ViewNum("other"), 1);
    EXPECT_EQ(window->FindView("p2"), nullptr);
    EXPECT_EQ(window->menuNames, std::vector<std::string>{"Edit"});
    EXPECT_EQ(window->dropBoxNames, std::vector<std::string>{"d2"});
    app->WindowClear("outer");  // nothing left to find
}

TEST_F(InterfaceTest, CloseWindowRemovesOnlyThatWindowsEntries) {
    open("a");
    app->View(BRect(0, 0, 10, 10), "va", "a");
    open("b");
    app->View(BRect(0, 0, 10, 10), "vb", "b");
    EXPECT_EQ(app->CloseWindow("va"), 1);  // any container names its window
    // Of the four entries a, va, b and vb, only b and vb remain, which puts "vb" at position 1.
    EXPECT_EQ(app->viewList->CountItems(), 2);
    EXPECT_EQ(app->viewList->ViewNum("vb"), 1);
    EXPECT_EQ(app->CountWindows(), 1);
}

TEST_F(InterfaceTest, MessagesCollectInWindowOrderAndEmpty) {
    QelWindow *first = open("w");
    QelWindow *second = open("x");
    BView *button = new BView(BRect(0, 0, 10, 10), "b", B_FOLLOW_NONE, 0);
    app->viewList->GetView("w")->AddChild(button);
    BView *radio = new BView(BRect(0, 0, 10, 10), "r", B_FOLLOW_NONE, 0);
    app->viewList->GetView("x")->AddChild(radio);

    // This press comes first in time but its entry is expected last: entries are collected window
    // by window in the order of opening, and "r" sits in the second window.
    press(radio, QELRADIOBUTTON);
    app->DropZone("w");
    BMessage drop(B_SIMPLE_DATA);
    drop.AddRef("refs", "/tmp/one");
    drop.AddRef("refs", "/tmp/two");
    // The drop comes before the button presses, yet its entries follow theirs and the quit request
    // in the result. Dropped files are held apart from a window's other entries and come after
    // them, one entry for each file.
    app->DrawingView("w")->MessageReceived(&drop);
    press(button, QELBUTTON);
    press(button, QELBUTTON);
    first->Widget()->close();  // the close button
    gui_process_events();
    EXPECT_EQ(first->IsHidden(), false);  // the window stays open
    press(button, four_cc('Q', 'E', 's', 't'));  // not a control code: no entry

    EXPECT_STREQ(app->GetMessageString(),
                 "b|b|w:_QuitRequested|w:_Dropped:/tmp/one|w:_Dropped:/tmp/two|r|");
    EXPECT_STREQ(app->GetMessageString(), "");
    (void)second;
}

TEST_F(InterfaceTest, ALaterDropReplacesOneNotCollected) {
    open("w");
    app->View(BRect(0, 0, 10, 10), "v", "w");
    QelView *view = app->DrawingView("v");
    BMessage drop(B_SIMPLE_DATA);
    drop.AddRef("refs", "/a");
    // The same message is sent again once the view is a drop zone, so the empty result here can
    // only come from the missing DropZone call.
    view->MessageReceived(&drop);  // not a drop zone yet: nothing
    EXPECT_STREQ(app->GetMessageString(), "");
    app->DropZone("v");
    view->MessageReceived(&drop);
    BMessage later(B_SIMPLE_DATA);
    later.AddRef("refs", "/b");
    view->MessageReceived(&later);
    EXPECT_STREQ(app->GetMessageString(), "v:_Dropped:/b|");
}

TEST_F(InterfaceTest, MessageLimitHandsOutWholeEntriesOnly) {
    QelWindow *window = open("w");
    open("x");
    std::string entry(1000, 'e');
    entry += "|";  // 1001 bytes
    // addEntry takes the text as it stands, so the caller supplies the closing "|" that separates
    // entries.
    for (int i = 0; i < 40; i++) window->addEntry(entry);
    dynamic_cast<QelWindow *>(app->WindowAt(1))->addEntry("x|");
    std::string first = app->GetMessageString();
    // 32 entries make 32032 bytes and a 33rd would make 33033. The two bytes of "x|" would still
    // fit, but they wait: once an entry is held back, nothing from a later window may overtake it.
    EXPECT_EQ(first.size(), 32u * 1001u);  // 32 whole entries fit in 32767
    std::string second = app->GetMessageString();
    EXPECT_EQ(second.size(), 8u * 1001u + 2u);
    EXPECT_EQ(second.substr(second.size() - 2), "x|");
    // An entry longer than the limit on its own still comes out whole.
    window->addEntry(std::string(40000, 'l') + "|");
    // The oversized entry is handed out alone, as 40001 bytes, and this one has to wait for the
    // next call.
    window->addEntry("next|");
    EXPECT_EQ(std::string(app->GetMessageString()).size(), 40001u);
    EXPECT_STREQ(app->GetMessageString(), "next|");
}

TEST_F(InterfaceTest, OnlyProgramWindowsGiveEvents) {
    QelWindow *tips = app->OpenWindow(BRect(0, 0, 50, 50), "tips", "_TOOLTIPWINDOW");
    tips->addEntry("tips|");
    // This window shares its title with the one above but is no QelWindow. The collection has to
    // pass over it, and it is closed directly because it was not opened under an id.
    BWindow *plain = new BWindow(BRect(0, 0, 50, 50), "_TOOLTIPWINDOW", B_BORDERED_WINDOW_LOOK,
                                 B_FLOATING_ALL_WINDOW_FEEL, 0);
    EXPECT_STREQ(app->GetMessageString(), "tips|");
    plain->Quit();
}

// The byte 0x10 stands for a whole group of keys, and the key number tells them apart: 6 is f5 and
// 13 is f12. An unknown number such as 40 returns the byte unchanged. Modifiers are put in front
// in the fixed order ctrl, command, option, shift.
TEST_F(InterfaceTest, KeyNames) {
    const uint32 all = B_CONTROL_KEY | B_COMMAND_KEY | B_OPTION_KEY | B_SHIFT_KEY;
    struct Case {
        const char *bytes;
        int32 key;
        uint32 modifiers;
        const char *name;
    } cases[] = {
        {"\x10", 6, 0, "f5"},
        {"\x10", 13, 0, "f12"},
        {"\x10", 14, 0, "print"},
        {"\x10", 15, 0, "scroll"},
        {"\x10", 16, 0, "pause"},
        {"\x10", 40, 0, "\x10"},
        {"\x1d", 0, B_SHIFT_KEY, "shift-right"},
        {"\x08", 0, all, "ctrl-command-option-shift-backspace"},
        {"A", 0, B_SHIFT_KEY, "shift-A"},
        {"\x01", 0, 0, "home"},
        {"\x04", 0, 0, "end"},
        {"\x05", 0, 0, "insert"},
        {"\t", 0, 0, "tab"},
        {"\n", 0, 0, "enter"},
        {"\x0b", 0, 0, "pageup"},
        {"\x0c", 0, 0, "pagedown"},
        {"\x1b", 0, 0, "esc"},
        {"\x1c", 0, 0, "left"},
        {"\x1e", 0, 0, "up"},
        {"\x1f", 0, 0, "down"},
        {"\x7f", 0, 0, "del"},
        {"\xe2\x82\xac", 0, B_OPTION_KEY, "option-\xe2\x82\xac"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gui_key_name(c.bytes, int32(strlen(c.bytes)), c.key, c.modifiers), c.name) << c.name;
    // The four prefixes take 5 + 8 + 7 + 6 = 26 characters and "backspace" another 9.
    EXPECT_EQ(gui_key_name("\x08", 1, 0, all).size(), 35u);
}

TEST_F(InterfaceTest, PointerAndKeyState) {
    open("w");
    app->View(BRect(10, 10, 100, 100), "v", "w");
    EXPECT_EQ(app->IsMouseIn("v"), 0);
    EXPECT_STREQ(app->GetMouseMessages("v"), "0:0:0:0:0");
    EXPECT_EQ(app->IsMouseIn("nowhere"), -1);
    EXPECT_STREQ(app->GetMouseMessages("nowhere"), "");
    EXPECT_STREQ(app->KeyboardMessages("nowhere"), "");
    app->BoxView(BRect(0, 0, 5, 5), "box", "", 1, "w");
    EXPECT_EQ(app->IsMouseIn("box"), -1);  // not a drawing view

    QelView *view = app->DrawingView("v");
    // Positions are cut to whole numbers, not rounded: 10.7 is reported as 10. Left and right are
    // held, which sets the third and the last field of the answer and leaves the one between them
    // 0.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10.7, 20.2), QPointF(10.7, 20.2),
                      Qt::LeftButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view->Widget(), &press);
    EXPECT_STREQ(app->GetMouseMessages("v"), "10:20:1:0:1");

    EXPECT_STREQ(app->KeyboardMessages("v"), "");
    // A test window may not be the active one. In that case the view has no real focus and is only
    // remembered as its window's focus widget, so either counts.
    EXPECT_TRUE(view->IsFocus() || view->Widget()->window()->focusWidget() == view->Widget());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    QApplication::sendEvent(view->Widget(), &down);
    // The answer is the key held at the moment, not a queue: it is there while the key is down and
    // is empty again after the release below.
    EXPECT_STREQ(app->KeyboardMessages("v"), "shift-A");
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, "A");
    QApplication::sendEvent(view->Widget(), &up);
    EXPECT_STREQ(app->KeyboardMessages("v"), "");
}

TEST_F(InterfaceTest, HiddenWindowsShowOnlyTheViewColour) {
    QelWindow *window = open("w");
    QelView *top = app->DrawingView("w");
    // Record adds to the picture that is open, so it has to stand between AppendToPicture and
    // EndPicture. The picture that EndPicture returns is put back as the one the view shows.
    top->AppendToPicture(top->picture);
    top->Record({"fill", [](BPicture::Player &player) {
                     player.painter.fillRect(0, 0, 20, 20, QColor(0, 0, 255));
                 }});
    top->picture = top->EndPicture();
    EXPECT_EQ(top->Widget()->grab().toImage().pixelColor(5, 5), QColor(0, 0, 255));
    app->WindowHide("w");
    EXPECT_EQ(window->updatesEnabled, 0);
    EXPECT_FALSE(window->IsHidden());  // it stays on screen
    // While updates are off only the view colour is painted. The picture itself is kept, which is
    // why WindowShow brings the blue back without recording it again.
    EXPECT_EQ(top->Widget()->grab().toImage().pixelColor(5, 5), QColor(216, 216, 216));
    app->WindowShow("w");
    EXPECT_EQ(top->Widget()->grab().toImage().pixelColor(5, 5), QColor(0, 0, 255));
}

// The bridge from another thread, as the interpreter calls it.
TEST_F(InterfaceTest, BridgeCallsRunAsUnitsFromTheInterpreterThread) {
    // The starting values differ from every expected result, so a call that never stored its
    // answer makes the test fail.
    int width = 0, closed = -1, missing = -1;
    std::string messages = "unset";
    QEventLoop loop;
    std::thread interpreter([&] {
        char id[8] = "w";
        qi_OpenWindow(100, 100, 400, 300, id, "T", app);
        strcpy(id, "zz");  // the bridge kept its own copy
        qi_View(10, 10, 20, 20, "v", "w", app);
        width = qi_WindowGet("w", "width", app);
        messages = qi_CheckMessages(app);
        // The result 0 also shows that the window was not opened under the overwritten id.
        missing = qi_CloseWindow("zz", app);
        closed = qi_CloseWindow("w", app);
        // Posted last, so the loop ends only after all the bridge calls before it have been made.
        GuiThread::post([&] { loop.quit(); });
    });
    // The loop has to run before the join: calls that need the GUI thread are served here, and
    // joining first would leave both threads waiting for each other.
    loop.exec();
    interpreter.join();
    EXPECT_EQ(width, 300);
    EXPECT_EQ(messages, "");
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(app->CountWindows(), 0);
}

// message$ takes the pending entries without waiting for the GUI thread:
// here that thread is busy joining the caller, so a round trip would never
// end.
TEST_F(InterfaceTest, MessagesAreCollectedWithoutTheGuiThread) {
    QelWindow *window = open("w");
    // Added before the thread starts, and the result is read only after the join, so the two
    // threads never touch either at the same time.
    window->addEntry("b|");
    std::string messages = "unset";
    std::thread interpreter([&] { messages = qi_CheckMessages(app); });
    interpreter.join();
    EXPECT_EQ(messages, "b|");
}

}  // namespace
