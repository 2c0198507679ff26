// The help bubbles: the help list, the polls on the test clock, where the
// bubble shows, its size and colours, and what happens to help when views go.
#include <gtest/gtest.h>

#include <string>

#include <QGuiApplication>
#include <QWindow>

#include "BubbleHelper.h"
#include "Pointer.h"
#include "QelInterface.h"
#include "QelWindow.h"
#include "Screen.h"
#include "View.h"
#include "gui_support.h"

Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace {

class TooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = gui_test_application();
        bubbles = app->bubbleHelper;
        bubbles->setManualClock(true);
        bubbles->SetColor(make_color(255, 255, 130));
        bubbles->SetTextColor(make_color(0, 0, 0));
    }
    void TearDown() override {
        bubbles->setManualClock(false);
        gui_forget_everything(app);
    }

    // A window with a button "b" and a view "v" holding a button "inner".
    void openWindow(BRect frame = BRect(100, 100, 400, 300)) {
        app->OpenWindow(frame, "w", "Tips");
        app->CreateButton(BRect(10, 10, 100, 30), "b", "Button", "w");
        app->View(BRect(10, 50, 200, 150), "v", "w");
        app->CreateButton(BRect(10, 10, 100, 30), "inner", "Inner", "v");
    }
    BView *view(const char *name) { return app->FindWidget(name); }

    // The pointer onto a point of a view, as its last mouse event would
    // tell; answers the point on the screen.
    BPoint rest(const char *name, float x = 5, float y = 5) {
        QPointF global = view(name)->Widget()->mapToGlobal(QPointF(x, y));
        note_pointer_position(global);
        return BPoint(float(global.x()), float(global.y()));
    }
    void restAt(BPoint where) { note_pointer_position(QPointF(where.x, where.y)); }

    // The polls until a tip shows: one that sees the pointer arrive, then
    // seven with it still.
    void waitForTip() {
        bubbles->advance(100);
        bubbles->advance(700);
    }

    QelInterface *app = nullptr;
    BubbleHelper *bubbles = nullptr;
};

TEST_F(TooltipTest, ShowsOnTheSeventhStillPollBelowThePointer) {
    openWindow();
    app->ToolTips("b", "Press me");
    BPoint where = rest("b");
    bubbles->advance(100);  // the pointer has arrived
    bubbles->advance(600);
    EXPECT_FALSE(bubbles->BubbleShown());
    bubbles->advance(99);
    EXPECT_FALSE(bubbles->BubbleShown());
    bubbles->advance(1);
    ASSERT_TRUE(bubbles->BubbleShown());
    EXPECT_EQ(bubbles->BubbleText(), "Press me");
    BRect frame = bubbles->Window()->Frame();
    EXPECT_EQ(frame.left, where.x);
    EXPECT_EQ(frame.top, where.y + 20);
    EXPECT_STREQ(bubbles->Window()->Title(), "_TOOLTIPWINDOW");
    EXPECT_EQ(bubbles->Window()->Flags(), uint32(B_NOT_MOVABLE | B_AVOID_FOCUS));
    EXPECT_FALSE(bubbles->Window()->IsActive());
}

TEST_F(TooltipTest, ATipStaysOnePollPerByteAndAtLeastTwentyOne) {
    openWindow();
    struct Case {
        std::string text;
        int polls;  // of 200 ms, from the show to the poll that hides it
    } cases[] = {
        {"x", 21},
        {std::string(20, 'x'), 21},
        {std::string(21, 'x'), 22},
        {std::string(50, 'x'), 51},
    };
    for (const Case &c : cases) {
        bubbles->setManualClock(true);
        app->ToolTips("b", c.text.c_str());
        rest("b");
        waitForTip();
        ASSERT_TRUE(bubbles->BubbleShown()) << c.text;
        bubbles->advance((c.polls - 1) * 200);
        EXPECT_TRUE(bubbles->BubbleShown()) << c.text;
        bubbles->advance(200);
        EXPECT_FALSE(bubbles->BubbleShown()) << c.text;
        // Resting on the same point brings it back no more.
        bubbles->advance(20000);
        EXPECT_FALSE(bubbles->BubbleShown()) << c.text;
    }
}

TEST_F(TooltipTest, AMoveOfOnePixelHidesAtTheNextPollAndRestingShowsAgain) {
    openWindow();
    app->ToolTips("b", "Press me");
    BPoint where = rest("b");
    waitForTip();
    ASSERT_TRUE(bubbles->BubbleShown());
    restAt(where + BPoint(1, 0));
    bubbles->advance(199);
    EXPECT_TRUE(bubbles->BubbleShown());
    bubbles->advance(1);
    EXPECT_FALSE(bubbles->BubbleShown());
    // The pointer rests at its new point: the next poll (200 ms on) sees it
    // left the tip's point, the one after it (100 ms on) counts as a
    // movement; then seven still polls of 100 ms.
    bubbles->advance(200);
    bubbles->advance(100);
    bubbles->advance(600);
    EXPECT_FALSE(bubbles->BubbleShown());
    bubbles->advance(100);
    ASSERT_TRUE(bubbles->BubbleShown());
    EXPECT_EQ(bubbles->Window()->Frame().left, where.x + 1);
}

TEST_F(TooltipTest, AButtonPressHidesAndTheTipStaysAwayAtThatPoint) {
    openWindow();
    app->ToolTips("b", "Press me");
    BView *button = view("b");
    QWidget *top = button->Widget()->window();
    QPointF local = button->Widget()->mapTo(top, QPointF(5, 5));
    QPointF global = top->mapToGlobal(local);
    auto send = [&](QEvent::Type type, Qt::MouseButtons state, int time) {
        qt_handleMouseEvent(top->windowHandle(), local, global, state, Qt::LeftButton, type,
                            Qt::NoModifier, time);
    };
    note_pointer_position(global);
    waitForTip();
    ASSERT_TRUE(bubbles->BubbleShown());
    send(QEvent::MouseButtonPress, Qt::LeftButton, 7000000);
    bubbles->advance(200);
    EXPECT_FALSE(bubbles->BubbleShown());
    send(QEvent::MouseButtonRelease, Qt::NoButton, 7000010);
    gui_process_events();
    bubbles->advance(5000);
    EXPECT_FALSE(bubbles->BubbleShown());
    app->GetMessageString();
}

TEST_F(TooltipTest, AViewWithoutHelpShowsItsContainersAndItsOwnWins) {
    openWindow();
    app->ToolTips("v", "The box");
    struct Case {
        const char *own;  // TOOLTIP "inner" before the pointer rests there
        const char *shown;
    } cases[] = {
        {nullptr, "The box"},
        {"Inner help", "Inner help"},
        {"Replaced", "Replaced"},
        {"", "The box"},
    };
    for (const Case &c : cases) {
        bubbles->setManualClock(true);
        if (c.own) app->ToolTips("inner", c.own);
        rest("inner");
        waitForTip();
        ASSERT_TRUE(bubbles->BubbleShown()) << c.shown;
        EXPECT_EQ(bubbles->BubbleText(), c.shown);
    }
    // The view's own area outside the inner button shows the view's help;
    // the window around it has none.
    bubbles->setManualClock(true);
    rest("v", 150, 80);
    waitForTip();
    EXPECT_EQ(bubbles->BubbleText(), "The box");
    bubbles->setManualClock(true);
    rest("w", 250, 180);
    waitForTip();
    EXPECT_FALSE(bubbles->BubbleShown());
}

TEST_F(TooltipTest, EntriesKeepTheOrderTheyWereLastSet) {
    openWindow();
    app->ToolTips("b", "one");
    app->ToolTips("v", "two");
    app->ToolTips("inner", "three");
    app->ToolTips("b", "one again");
    app->ToolTips("v", "");
    ASSERT_EQ(bubbles->CountHelp(), 2);
    EXPECT_STREQ(bubbles->HelpViewAt(0)->Name(), "inner");
    EXPECT_STREQ(bubbles->HelpTextAt(1), "one again");
    EXPECT_STREQ(bubbles->GetHelp(view("v")), nullptr);
    // Setting an entry's own text again keeps it (moved to the end).
    bubbles->SetHelp(view("inner"), bubbles->GetHelp(view("inner")));
    EXPECT_STREQ(bubbles->HelpTextAt(1), "three");
    // Unknown ids and views change nothing.
    app->ToolTips("nowhere", "x");
    app->ToolTips("", "x");
    bubbles->SetHelp(nullptr, "x");
    EXPECT_EQ(bubbles->CountHelp(), 2);
}

TEST_F(TooltipTest, HelpGoesWithItsViewAndANewViewStartsWithout) {
    openWindow();
    app->ToolTips("v", "The box");
    app->ToolTips("inner", "Inner");
    app->ToolTips("b", "Button");
    EXPECT_EQ(bubbles->CountHelp(), 3);
    app->WindowClear("v");
    EXPECT_EQ(bubbles->CountHelp(), 1);
    // A new view of the same name, perhaps where the old one was.
    app->View(BRect(10, 50, 200, 150), "v", "w");
    app->CreateButton(BRect(10, 10, 100, 30), "inner", "Inner", "v");
    EXPECT_STREQ(bubbles->GetHelp(view("v")), nullptr);
    EXPECT_STREQ(bubbles->GetHelp(view("inner")), nullptr);
    rest("inner");
    waitForTip();
    EXPECT_FALSE(bubbles->BubbleShown());
    EXPECT_EQ(app->CloseWindow("w"), 1);
    EXPECT_EQ(bubbles->CountHelp(), 0);
}

TEST_F(TooltipTest, TheBubbleIsAsHighAsItsLinesAndAsWideAsTheWidestPlusFour) {
    openWindow();
    auto sizeOf = [&](const char *text) {
        bubbles->setManualClock(true);
        app->ToolTips("b", text);
        rest("b");
        waitForTip();
        EXPECT_TRUE(bubbles->BubbleShown()) << text;
        BRect frame = bubbles->Window()->Frame();
        return BPoint(frame.Width(), frame.Height());
    };
    BPoint one = sizeOf("A wide line of text");
    BPoint three = sizeOf("short\nA wide line of text\nmid");
    BPoint narrow = sizeOf("short");
    EXPECT_GT(one.x, narrow.x);
    EXPECT_EQ(three.x, one.x);
    EXPECT_EQ(three.y - 4, 3 * (one.y - 4));
    // Blank lines count as lines and have no width.
    BPoint blank = sizeOf("\n\n");
    EXPECT_EQ(blank.x, 4);
    EXPECT_EQ(blank.y - 4, 3 * (one.y - 4));
}

TEST_F(TooltipTest, NearTheBottomTheTipGoesAboveAndAtTheRightItMovesLeft) {
    BRect screen = BScreen().Frame();
    ASSERT_TRUE(screen.IsValid());
    app->OpenWindow(screen, "w", "Whole screen");
    app->ToolTips("w", "Everywhere");
    auto frameAt = [&](BPoint where) {
        bubbles->setManualClock(true);
        restAt(where);
        waitForTip();
        EXPECT_TRUE(bubbles->BubbleShown());
        return bubbles->Window()->Frame();
    };
    BRect middle = frameAt(BPoint(300, 200));
    float height = middle.Height();
    float width = middle.Width();
    // Its bottom would come within 3 pixels of the screen's: above, its
    // bottom 4 pixels above the pointer.
    float low = screen.bottom - 3 - height - 20 + 1;
    BRect above = frameAt(BPoint(300, low));
    EXPECT_EQ(above.top, low - height - 4);
    EXPECT_EQ(frameAt(BPoint(300, low - 1)).top, low - 1 + 20);
    BRect right = frameAt(BPoint(screen.right - 5, 200));
    EXPECT_EQ(right.left, screen.right - width);
    EXPECT_EQ(right.Width(), width);
    BRect corner = frameAt(BPoint(0, 0));
    EXPECT_EQ(corner.left, 0);
    EXPECT_EQ(corner.top, 20);
}

TEST_F(TooltipTest, ColourWordsAndOpaqueColoursAtTheNextShow) {
    openWindow();
    app->ToolTips("b", "Coloured");
    struct Case {
        const char *option;
        int red, green, blue;
        rgb_color background, text;
    } cases[] = {
        {"BGColor", 216, 216, 216, make_color(216, 216, 216), make_color(0, 0, 0)},
        {"bgcolor", 1, 2, 3, make_color(1, 2, 3), make_color(0, 0, 0)},
        {"textcolor", 10, 20, 30, make_color(1, 2, 3), make_color(10, 20, 30)},
        {"TextColor and BGColor", 40, 50, 60, make_color(40, 50, 60), make_color(10, 20, 30)},
        {"colour", 70, 80, 90, make_color(40, 50, 60), make_color(10, 20, 30)},
        {"bgcolor", 256 + 5, -1, 1000, make_color(5, 255, 232), make_color(10, 20, 30)},
    };
    for (const Case &c : cases) {
        bubbles->setManualClock(true);
        app->ToolTipsColor(c.option, c.red, c.green, c.blue);
        rest("b");
        waitForTip();
        ASSERT_TRUE(bubbles->BubbleShown()) << c.option;
        EXPECT_EQ(bubbles->ShownColor(), c.background) << c.option;
        EXPECT_EQ(bubbles->ShownTextColor(), c.text) << c.option;
        // Drawn opaque: the pixel inside the border is the background.
        QImage image = bubbles->Window()->ChildAt(0)->Widget()->grab().toImage();
        QColor pixel = image.pixelColor(1, image.height() - 2);
        EXPECT_EQ(pixel, QColor(c.background.red, c.background.green, c.background.blue))
            << c.option;
    }
}

TEST_F(TooltipTest, HugeTextsStayWithinTheScreen) {
    openWindow();
    BRect screen = BScreen().Frame();
    std::string lines;
    for (int i = 0; i < 20000; i++) lines += "line\n";
    const std::string texts[] = {std::string(100 * 1024, 'w'), lines};
    for (const std::string &text : texts) {
        bubbles->setManualClock(true);
        app->ToolTips("b", text.c_str());
        rest("b");
        waitForTip();
        ASSERT_TRUE(bubbles->BubbleShown());
        BRect frame = bubbles->Window()->Frame();
        EXPECT_LE(frame.Width(), screen.Width());
        EXPECT_LE(frame.Height(), screen.Height());
        EXPECT_LE(frame.right, screen.right);
        bubbles->Window()->ChildAt(0)->Widget()->grab();
    }
}

TEST_F(TooltipTest, TheBubbleIsNoneOfTheProgramsWindows) {
    openWindow();
    app->ToolTips("b", "Press me");
    BPoint where = rest("b");
    waitForTip();
    ASSERT_TRUE(bubbles->BubbleShown());
    // Its window gives no events, even titled as a program could title one,
    // and the search under the pointer passes it by.
    app->WindowSet("Title", "_TOOLTIPWINDOW", "w");
    dynamic_cast<QelWindow *>(view("b")->Window())->addEntry("b|");
    EXPECT_STREQ(app->GetMessageString(), "b|");
    BRect frame = bubbles->Window()->Frame();
    EXPECT_EQ(bubbles->FindView(frame.LeftTop() + BPoint(2, 2)), view("b")->Window()->ChildAt(0));
    EXPECT_EQ(bubbles->FindView(where), view("b"));
    // Closed from outside, it is made again at the next tip.
    bubbles->Window()->Quit();
    EXPECT_EQ(bubbles->Window(), nullptr);
    bubbles->setManualClock(true);
    waitForTip();
    EXPECT_TRUE(bubbles->BubbleShown());
}

}  // namespace
