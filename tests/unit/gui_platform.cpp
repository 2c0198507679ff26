// The window-system layer: rectangles, the resizing engine, the view tree,
// windows, keys, pictures, tab views and the GUI thread's units.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QImage>
#include <QRect>
#include <QTabBar>

#include "Box.h"
#include "GuiThread.h"
#include "InterfaceDefs.h"
#include "KeyMap.h"
#include "Message.h"
#include "Picture.h"
#include "Rect.h"
#include "TabView.h"
#include "View.h"
#include "Window.h"
#include "gui_support.h"

namespace {

// Qt needs its application object before the first widget is made, so the suite sets it up once.
// The cases declared with plain TEST create no widgets and do without it.
class PlatformTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gui_test_application(); }
};

TEST(RectTest, ConvertsInclusiveEdgesInOnePlace) {
    // Right and bottom edges belong to the rectangle, so 0..100 covers 101 pixels. Edges round to
    // the nearest whole number, 20.5 to 21 and 30.49 to 30. NaN counts as 0, and huge values are
    // held at 16777216 in either direction so that they fit an int.
    struct Case {
        BRect rect;
        QRect expected;
    } cases[] = {
        {BRect(0, 0, 100, 50), QRect(0, 0, 101, 51)},
        {BRect(10.4f, 9.6f, 20.5f, 30.49f), QRect(QPoint(10, 10), QPoint(21, 30))},
        {BRect(50, 50, 10, 10), QRect(50, 50, 0, 0)},  // inverted: empty, not negative
        {BRect(NAN, 0, 10, 10), QRect(QPoint(0, 0), QPoint(10, 10))},
        {BRect(-1e30f, 0, 1e30f, 1), QRect(QPoint(-16777216, 0), QPoint(16777216, 1))},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(to_qrect(c.rect), c.expected) << rect_text(c.rect);
    }
    // The way back takes the extra pixel off: 101 pixels starting at 10 end at 110, and Width()
    // then says 100, one less than the pixel count.
    EXPECT_EQ(from_qrect(QRect(10, 20, 101, 201)), BRect(10, 20, 110, 220));
    EXPECT_FLOAT_EQ(BRect(10, 20, 110, 220).Width(), 100);
}

TEST_F(PlatformTest, ChildrenFollowTheirResizingMode) {
    // Following right moves both side edges by 20, so 10..30 becomes 30..50. Following both sides
    // moves just the far edge. Centring moves by half the growth, 10 across and 5 down.
    struct Case {
        uint32 mode;
        BRect expected;  // the child 10,20,30,40 after its parent grew by 20 x 10
    } cases[] = {
        {B_FOLLOW_LEFT | B_FOLLOW_TOP, BRect(10, 20, 30, 40)},
        {B_FOLLOW_NONE, BRect(10, 20, 30, 40)},
        {B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, BRect(30, 30, 50, 50)},
        {B_FOLLOW_ALL, BRect(10, 20, 50, 50)},
        {B_FOLLOW_H_CENTER | B_FOLLOW_V_CENTER, BRect(20, 25, 40, 45)},
        {B_FOLLOW_RIGHT | B_FOLLOW_TOP_BOTTOM, BRect(30, 20, 50, 50)},
    };
    for (const Case &c : cases) {
        // Each row gets a new parent and child, so growth from one row can't add to the next.
        BView parent(BRect(0, 0, 100, 100), "parent", B_FOLLOW_NONE, 0);
        BView *child = new BView(BRect(10, 20, 30, 40), "child", c.mode, 0);
        parent.AddChild(child);
        parent.ResizeBy(20, 10);
        EXPECT_EQ(child->Frame(), c.expected) << resizing_mode_name(c.mode);
        // The view's frame and its Qt widget are kept separately, so both are checked; the widget
        // covers one pixel more each way.
        EXPECT_EQ(child->Widget()->geometry(), to_qrect(c.expected)) << resizing_mode_name(c.mode);
    }
}

TEST_F(PlatformTest, RepeatedResizesDoNotDrift) {
    // Centred views move half a pixel for each one-pixel step. Rounding the position at each step
    // would add up over 51 steps, and the view would not return to 10..20.
    BView parent(BRect(0, 0, 101, 101), "parent", B_FOLLOW_NONE, 0);
    BView *centred = new BView(BRect(10, 10, 20, 20), "centred", B_FOLLOW_H_CENTER | B_FOLLOW_V_CENTER, 0);
    BView *stretched = new BView(BRect(0, 50, 101, 60), "stretched", B_FOLLOW_LEFT_RIGHT, 0);
    BView *inner = new BView(BRect(90, 0, 100, 5), "inner", B_FOLLOW_RIGHT, 0);
    parent.AddChild(centred);
    parent.AddChild(stretched);
    stretched->AddChild(inner);
    for (int i = 0; i < 51; i++) parent.ResizeBy(1, 1);
    // The growth passes through two levels: stretched widens by 51 with the parent, and inner
    // moves right by the same amount, 90 + 51 = 141. Its vertical edges don't change, as stretched
    // keeps its height.
    EXPECT_EQ(inner->Frame(), BRect(141, 0, 151, 5));  // follows its parent's growth
    for (int i = 0; i < 51; i++) parent.ResizeBy(-1, -1);
    EXPECT_EQ(centred->Frame(), BRect(10, 10, 20, 20));
    EXPECT_EQ(stretched->Frame(), BRect(0, 50, 101, 60));
    EXPECT_EQ(inner->Frame(), BRect(90, 0, 100, 5));
}

TEST_F(PlatformTest, FindViewSearchesDepthFirstInCreationOrder) {
    // Two views are named "x". deep lies one level further down but inside first, which was added
    // before second, so a search down each branch meets it first. A search level by level would
    // return second.
    BWindow *window = new BWindow(BRect(0, 0, 100, 100), "t", B_TITLED_WINDOW_LOOK,
                                  B_NORMAL_WINDOW_FEEL, 0);
    BView *top = new BView(BRect(0, 0, 100, 100), "top", B_FOLLOW_ALL, 0);
    BView *first = new BView(BRect(0, 0, 10, 10), "first", B_FOLLOW_NONE, 0);
    BView *deep = new BView(BRect(0, 0, 5, 5), "x", B_FOLLOW_NONE, 0);
    BView *second = new BView(BRect(0, 0, 10, 10), "x", B_FOLLOW_NONE, 0);
    window->AddChild(top);
    top->AddChild(first);
    first->AddChild(deep);
    top->AddChild(second);
    EXPECT_EQ(window->FindView("x"), deep);
    // A search includes the view it starts from, but does not look at that view's siblings or
    // parents.
    EXPECT_EQ(top->FindView("top"), top);
    EXPECT_EQ(second->FindView("first"), nullptr);
    EXPECT_EQ(deep->Window(), window);
    // Parent() names a view and not the window, so the top view has none although it is attached.
    EXPECT_EQ(top->Parent(), nullptr);
    EXPECT_TRUE(top->Contains(deep));
    EXPECT_FALSE(first->Contains(second));
    // Detaching a view takes its whole branch along: deep loses its window too, and the name "x"
    // now leads to second.
    first->RemoveSelf();
    EXPECT_EQ(deep->Window(), nullptr);
    EXPECT_EQ(window->FindView("x"), second);
    // Once removed, the branch is no longer reached by the window's Quit(), so the test has to
    // delete it.
    delete first;
    window->Quit();
}

TEST_F(PlatformTest, WindowKeepsLookFeelAndFlagsAsSet) {
    BWindow *window = new BWindow(BRect(10, 10, 210, 110), "t", B_TITLED_WINDOW_LOOK,
                                  B_NORMAL_WINDOW_FEEL, 0);
    // The window must be visible before the changes below, or the check that it is shown again
    // would prove nothing.
    window->Show();
    window->SetLook(B_NO_BORDER_WINDOW_LOOK);
    window->SetFeel(B_FLOATING_ALL_WINDOW_FEEL);
    window->SetFlags(B_NOT_CLOSABLE | B_NOT_MOVABLE);
    EXPECT_EQ(window->Look(), B_NO_BORDER_WINDOW_LOOK);
    EXPECT_EQ(window->Feel(), B_FLOATING_ALL_WINDOW_FEEL);
    EXPECT_EQ(window->Flags(), uint32(B_NOT_CLOSABLE | B_NOT_MOVABLE));
    // The two hints have different sources: the borderless look gives the frameless one, and the
    // floating feel the one that keeps the window on top.
    Qt::WindowFlags hints = window->Widget()->windowFlags();
    EXPECT_TRUE(hints & Qt::FramelessWindowHint);
    EXPECT_TRUE(hints & Qt::WindowStaysOnTopHint);
    // Changing Qt's flags hides a window; a shown one comes back.
    EXPECT_TRUE(window->Widget()->isVisible());
    // Bringing the window back must not move or resize it.
    EXPECT_EQ(window->Frame(), BRect(10, 10, 210, 110));
    window->Quit();
}

TEST_F(PlatformTest, WindowSizeStaysWithinItsLimits) {
    BWindow *window = new BWindow(BRect(0, 0, 100, 100), "t", B_TITLED_WINDOW_LOOK,
                                  B_NORMAL_WINDOW_FEEL, 0);
    BView *top = new BView(window->Bounds(), "top", B_FOLLOW_ALL, 0);
    window->AddChild(top);
    // The arguments are minimum and maximum width, then minimum and maximum height. The resize
    // below is therefore cut from 5000 to 3000 and raised from 2 to 10, and the top view, which
    // follows all edges, takes the same size.
    window->SetSizeLimits(10, 3000, 10, 3000);
    window->ResizeTo(5000, 2);
    EXPECT_EQ(window->Frame(), BRect(0, 0, 3000, 10));
    EXPECT_EQ(top->Frame(), BRect(0, 0, 3000, 10));
    // Qt counts pixels and not the distance between edges, so its limits are one higher: 11 and
    // 3001.
    EXPECT_EQ(window->Widget()->minimumSize(), QSize(11, 11));
    EXPECT_EQ(window->Widget()->maximumSize(), QSize(3001, 3001));
    // A width that may not change is expressed in Qt as equal minimum and maximum widths. The
    // flags have to be cleared again before the resize below, since Qt would otherwise hold the
    // width.
    window->SetFlags(B_NOT_H_RESIZABLE);
    EXPECT_EQ(window->Widget()->minimumWidth(), window->Widget()->maximumWidth());
    // A size change that comes from Qt (the user) reaches the views.
    window->SetFlags(0);
    window->Show();
    // 201 by 101 pixels correspond to a frame of 200 by 100. Events are processed before the
    // checks so that the size change can arrive.
    window->Widget()->resize(201, 101);
    gui_process_events();
    EXPECT_EQ(window->Frame(), BRect(0, 0, 200, 100));
    EXPECT_EQ(top->Frame(), BRect(0, 0, 200, 100));
    window->Quit();
}

TEST(KeyMapTest, TranslatesQtKeysToKeyBytesAndModifiers) {
    const Qt::KeyboardModifiers all =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier;
    // Qt's Control becomes the command key, Meta the control key and Alt the option key. With
    // Control held, Qt's text for A is \x01, the very byte that stands for Home, so the letter has
    // to come from the key itself, in upper case if Shift is down. Function keys share \x10 and
    // differ by code. The keypad's Enter gives a newline, and its keypad flag is dropped.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::string bytes;
        int32 code;
        uint32 beModifiers;
    } cases[] = {
        {Qt::Key_F5, Qt::ShiftModifier, "", "\x10", 6, B_SHIFT_KEY},
        {Qt::Key_F12, Qt::NoModifier, "", "\x10", 13, 0},
        {Qt::Key_Print, Qt::NoModifier, "", "\x10", 14, 0},
        {Qt::Key_Pause, Qt::NoModifier, "", "\x10", 16, 0},
        {Qt::Key_Right, Qt::ControlModifier, "", "\x1d", 0, B_COMMAND_KEY},
        {Qt::Key_Backspace, all, "\b", "\x08", 0,
         B_CONTROL_KEY | B_COMMAND_KEY | B_OPTION_KEY | B_SHIFT_KEY},
        {Qt::Key_Home, Qt::NoModifier, "", "\x01", 0, 0},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", "\x7f", 0, 0},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", "\x1b", 0, 0},
        {Qt::Key_Tab, Qt::NoModifier, "\t", "\t", 0, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "\n", 0, 0},
        {Qt::Key_A, Qt::NoModifier, "a", "a", 0, 0},
        {Qt::Key_A, Qt::ControlModifier, "\x01", "a", 0, B_COMMAND_KEY},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "\x01", "A", 0,
         B_COMMAND_KEY | B_SHIFT_KEY},
        {Qt::Key_A, Qt::MetaModifier, "", "a", 0, B_CONTROL_KEY},
        {Qt::Key_A, Qt::AltModifier, "a", "a", 0, B_OPTION_KEY},
        {Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xc3\xa9"), "\xc3\xa9", 0, 0},
    };
    for (const Case &c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        // A new stroke for each row, so values left by an earlier key can't satisfy the checks.
        KeyStroke stroke;
        ASSERT_TRUE(key_stroke_from_qt(&event, &stroke)) << c.key;
        EXPECT_EQ(stroke.bytes, c.bytes) << c.key;
        EXPECT_EQ(stroke.key, c.code) << c.key;
        EXPECT_EQ(stroke.modifiers, c.beModifiers) << c.key;
    }
    // Pressing a modifier by itself is no keystroke: the function returns false and the caller has
    // nothing to report.
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    KeyStroke stroke;
    EXPECT_FALSE(key_stroke_from_qt(&shift, &stroke));

    // Control must be the sole modifier, apart from the keypad flag, which is ignored. Adding
    // Shift or Alt makes it a different shortcut.
    struct Quit {
        Qt::KeyboardModifiers modifiers;
        bool quits;
    } quits[] = {{Qt::ControlModifier, true},
                 {Qt::ControlModifier | Qt::KeypadModifier, true},
                 {Qt::ControlModifier | Qt::ShiftModifier, false},
                 {Qt::ControlModifier | Qt::AltModifier, false},
                 {Qt::NoModifier, false}};
    for (const Quit &q : quits) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Q, q.modifiers, "q");
        EXPECT_EQ(is_quit_shortcut(&event), q.quits) << int(q.modifiers);
    }
    // The middle button maps to the tertiary one, not the secondary.
    EXPECT_EQ(buttons_from_qt(Qt::LeftButton | Qt::MiddleButton),
              uint32(B_PRIMARY_MOUSE_BUTTON | B_TERTIARY_MOUSE_BUTTON));
}

// A view that draws its picture, for replay tests.
class PictureView : public BView {
public:
    // The frame 0..9 includes both edges, so the widget is 10 by 10 pixels, the size the test
    // fills.
    PictureView() : BView(BRect(0, 0, 9, 9), "picture", B_FOLLOW_NONE, B_WILL_DRAW) {}
    // The view does not own the picture. The test sets the pointer before it grabs the widget,
    // which is what makes Draw run.
    BPicture *picture = nullptr;
    void Draw(BRect) override { DrawPicture(picture); }
};

TEST_F(PlatformTest, RecordedColoursHoldWithinTheirPictureOnly) {
    PictureView view;
    view.SetHighColor(0, 0, 0);
    BPicture picture;
    view.BeginPicture(&picture);
    // Between BeginPicture and EndPicture the colour goes into the picture. The view's own high
    // colour is still black afterwards.
    view.SetHighColor(255, 0, 0);
    // A drawing operation recorded after the colour change uses it.
    view.Record({"fill", [](BPicture::Player &player) {
                     const rgb_color c = player.state.high;
                     player.painter.fillRect(0, 0, 10, 10, QColor(c.red, c.green, c.blue));
                 }});
    EXPECT_EQ(view.EndPicture(), &picture);
    EXPECT_EQ(picture.CountOperations(), 2);
    EXPECT_EQ(picture.OperationAt(0).description, "high 255,0,0");
    EXPECT_EQ(view.HighColor(), make_color(0, 0, 0));
    view.picture = &picture;
    QImage image = view.Widget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 0, 0));
    // Appending keeps what is there; beginning anew empties it.
    view.AppendToPicture(&picture);
    // The two operations from before stay, and this one makes three.
    view.SetLowColor(1, 2, 3);
    view.EndPicture();
    EXPECT_EQ(picture.CountOperations(), 3);
    view.BeginPicture(&picture);
    view.EndPicture();
    EXPECT_EQ(picture.CountOperations(), 0);
}

TEST_F(PlatformTest, TabViewShowsTheSelectedPageOnly) {
    BWindow *window = new BWindow(BRect(0, 0, 300, 200), "t", B_TITLED_WINDOW_LOOK,
                                  B_NORMAL_WINDOW_FEEL, 0);
    BTabView *tabs = new BTabView(BRect(0, 0, 300, 200), "tabs");
    window->AddChild(tabs);
    window->Show();
    BView *one = new BView(BRect(5, 5, 295, 175), "one", B_FOLLOW_ALL, 0);
    BView *two = new BView(BRect(5, 5, 295, 175), "two", B_FOLLOW_ALL, 0);
    // The label is set after the tab has been added, so a later change has to reach the tab bar
    // too. The second page goes in without a tab of its own. The page added first is the selected
    // one.
    BTab *tab = new BTab;
    tabs->AddTab(one, tab);
    tabs->AddTab(two);
    tab->SetLabel("Save & Quit");
    EXPECT_EQ(tabs->Selection(), 0);
    EXPECT_FALSE(one->IsHidden());
    EXPECT_TRUE(two->IsHidden());
    // The top 20 of the 200 are left to the tabs; pages live in the view below them.
    EXPECT_EQ(tabs->ContainerView()->Frame(), BRect(0, 20, 300, 200));
    EXPECT_EQ(window->FindView("two"), two);  // hidden pages stay in the tree
    QTabBar *bar = tabs->Widget()->findChild<QTabBar *>();
    ASSERT_NE(bar, nullptr);
    // Qt treats a single & in tab text as the mark of a shortcut key, so it is doubled to appear
    // as a plain character.
    EXPECT_EQ(bar->tabText(0), "Save && Quit");
    bar->setCurrentIndex(1);  // as a click on the second tab does
    EXPECT_EQ(tabs->Selection(), 1);
    EXPECT_TRUE(one->IsHidden());
    EXPECT_FALSE(two->IsHidden());
    window->Quit();
}

TEST_F(PlatformTest, BoxKeepsLabelAndBorder) {
    BBox box(BRect(0, 0, 50, 50), "box", B_FOLLOW_NONE, B_WILL_DRAW, B_PLAIN_BORDER);
    box.SetLabel("Label");
    EXPECT_STREQ(box.Label(), "Label");
    EXPECT_EQ(box.Border(), B_PLAIN_BORDER);
    EXPECT_EQ(box.ViewColor(), make_color(216, 216, 216));
    QImage image = box.Widget()->grab().toImage();
    // Both samples are taken at y = 40, far from the label at the top: x = 0 hits the border and x
    // = 25 the inside.
    EXPECT_EQ(image.pixelColor(0, 40), QColor(152, 152, 152));  // the left border line
    EXPECT_EQ(image.pixelColor(25, 40), QColor(216, 216, 216));
}

TEST(MessageTest, FindsValuesByNameIndexAndKind) {
    BMessage message(B_SIMPLE_DATA);
    message.AddRef("refs", "/a");
    message.AddRef("refs", "/b");
    message.AddInt32("key", 6);
    std::string path;
    // Values under one name are counted from 0, so index 1 is the second path. Index 2 is past the
    // end and gives the same error as a missing name.
    EXPECT_EQ(message.FindRef("refs", &path, 1), B_OK);
    EXPECT_EQ(path, "/b");
    EXPECT_EQ(message.FindRef("refs", &path, 2), B_NAME_NOT_FOUND);
    int32 key = 0;
    EXPECT_EQ(message.FindInt32("key", &key), B_OK);
    EXPECT_EQ(key, 6);
    std::string text;
    // "key" exists as an int32, but asking for it as a string fails as if it were absent.
    EXPECT_EQ(message.FindString("key", &text), B_NAME_NOT_FOUND);
    EXPECT_EQ(message.CountValues("refs"), 2);
}

TEST_F(PlatformTest, UnitsRunInOrderOnTheGuiThread) {
    std::vector<int> order;
    std::thread::id guiThread = std::this_thread::get_id();
    bool allOnGuiThread = true;
    int answer = 0;
    QEventLoop loop;
    std::thread worker([&] {
        // Each unit captures its own copy of i, as the loop moves on before the unit runs. The
        // rest is captured by reference, which holds because the worker is joined before those
        // locals go away.
        for (int i = 0; i < 200; i++)
            GuiThread::post([&, i] {
                // No lock guards the vector: the units are meant to run one after another on the
                // GUI thread, and the flag on the next line checks the thread.
                order.push_back(i);
                allOnGuiThread = allOnGuiThread && std::this_thread::get_id() == guiThread;
            });
        // call blocks the worker until its unit has run, so reading the size there shows how many
        // of the posted units came before it.
        GuiThread::call([&] { answer = int(order.size()); });
        GuiThread::post([&] { loop.quit(); });
    });
    // The loop has to run before the join, since the worker's call can't finish until this thread
    // handles it.
    loop.exec();
    worker.join();
    EXPECT_EQ(answer, 200);  // the answering call ran after everything posted before it
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; i++) EXPECT_EQ(order[size_t(i)], i);
    EXPECT_TRUE(allOnGuiThread);
    // A call on the GUI thread itself runs what is queued first.
    std::vector<int> local;
    // No event loop is running here, so the posted unit gets its turn through call itself. If call
    // ran its own function straight away, the list would not begin with 1.
    GuiThread::post([&] { local.push_back(1); });
    GuiThread::call([&] { local.push_back(2); });
    EXPECT_EQ(local, (std::vector<int>{1, 2}));
}

}  // namespace
