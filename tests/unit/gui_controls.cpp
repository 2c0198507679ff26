// Controls and menus of the application object: where widgets are placed and
// how they are sized, how changing statements find them, and the event
// entries their messages become.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "Button.h"
#include "CheckBox.h"
#include "ColorControl.h"
#include "ListItem.h"
#include "ListView.h"
#include "Menu.h"
#include "MenuBar.h"
#include "MenuField.h"
#include "MenuItem.h"
#include "Message.h"
#include "QelInterface.h"
#include "QelMessages.h"
#include "QelView.h"
#include "QelWindow.h"
#include "RadioButton.h"
#include "Slider.h"
#include "StringView.h"
#include "TextControl.h"
#include "gui_support.h"

namespace {

// Builds small windows through the application object's own creation calls and checks the
// resulting views, their Qt widgets and the text entries their messages produce. A test opens a
// window under an id, creates controls that name that id or a view in it, and gets them back
// through widget() or the window's menu lists. entryOf() covers the opposite direction, from a
// control's message to the application's text. Ids such as "w" recur from test to test, so
// TearDown clears the application object before the next test looks anything up.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { app = gui_test_application(); }
    void TearDown() override { gui_forget_everything(app); }

    QelWindow *open(const char *id) { return app->OpenWindow(BRect(100, 100, 400, 300), id, "Title"); }

    template <typename T>
    T *widget(const char *id) {
        // Null has two meanings here: no view has this id, or the view found is of another class.
        // Tests that expect a control assert on the result first, so that a failed lookup ends the
        // test before the pointer is used.
        return dynamic_cast<T *>(app->FindWidget(id));
    }

    // The entry the window makes of the view's message, as the view's user
    // action would send it.
    std::string entryOf(QelWindow *window, uint32 code, const void *source) {
        BMessage message(code);
        message.AddPointer("source", source);
        // The entry is read straight after the post. A message that makes no entry reads back as
        // an empty string, which the list case with nothing selected relies on.
        window->PostMessage(message);
        std::string text = app->GetMessageString();
        return text;
    }

    QelInterface *app = nullptr;
};

TEST_F(ControlsTest, CheckBoxesAndRadioButtonsTakeTheirPreferredSizeAtThePoint) {
    open("w");
    app->CreateCheckBox(10, 20, "short", "A", 0, "w");
    app->CreateCheckBox(10, 50, "long", "A label that is much longer", 1, "w");
    app->CreateRadioButton(30, 80, "radio", "Radio", 2, "w");
    BCheckBox *shortBox = widget<BCheckBox>("short");
    BCheckBox *longBox = widget<BCheckBox>("long");
    BRadioButton *radio = widget<BRadioButton>("radio");
    ASSERT_TRUE(shortBox && longBox && radio);
    EXPECT_EQ(shortBox->Frame().LeftTop(), BPoint(10, 20));
    EXPECT_EQ(radio->Frame().LeftTop(), BPoint(30, 80));
    EXPECT_GT(longBox->Frame().Width(), shortBox->Frame().Width());
    // A frame's width is right minus left, while its edge pixels both belong to it, so a widget n
    // pixels wide has a frame width of n - 1. A size hint of 80 by 20 pixels would thus have to
    // give a frame of 79 by 19.
    QSize hint = longBox->Widget()->sizeHint();
    EXPECT_FLOAT_EQ(longBox->Frame().Width(), float(hint.width() - 1));
    EXPECT_FLOAT_EQ(longBox->Frame().Height(), float(hint.height() - 1));
    EXPECT_EQ(shortBox->Value(), 0);
    EXPECT_EQ(longBox->Value(), 1);
    // The radio button was created with the value 2 and still reads back 1, so a non-zero starting
    // value is reduced to plain "on".
    EXPECT_EQ(radio->Value(), 1);
}

TEST_F(ControlsTest, LabelWidthsComeFromTheParentsDrawingFont) {
    QelWindow *window = open("w");
    BView *top = window->ChildAt(0);
    // The font is changed before any control exists, because the controls measure their labels
    // when they are created. With 30 pixels the expected widths differ clearly from those of the
    // usual font, so measuring with a wrong font would show.
    QFont big = top->Font();
    big.setPixelSize(30);
    top->SetFont(big);
    app->CreateTextControl(BRect(10, 10, 200, 30), "t", "Name", "", "w");
    app->CreateTextControl(BRect(10, 40, 200, 60), "empty", "", "", "w");
    app->CreateDropBox(BRect(10, 70, 200, 90), "d", "Pick", "w");
    app->CreateText(15, 100, "s", "Static", "w");
    EXPECT_FLOAT_EQ(widget<BTextControl>("t")->Divider(), string_width(big, "Name") + 5);
    // An empty label adds no width, which leaves only the fixed gap of 5 that the labelled
    // controls have as well.
    EXPECT_FLOAT_EQ(widget<BTextControl>("empty")->Divider(), 5);
    EXPECT_FLOAT_EQ(widget<BMenuField>("menuview")->Divider(), string_width(big, "Pick") + 5);
    BStringView *text = widget<BStringView>("s");
    ASSERT_TRUE(text);
    // The right edge is the left edge 15 plus the text's width plus 1. The bottom edge 130 is the
    // top edge 100 plus 30, the same number the last check reads back as the font's size.
    EXPECT_EQ(text->Frame(), BRect(15, 100, 15 + string_width(big, "Static") + 1, 130));
    EXPECT_FLOAT_EQ(font_size(big), 30);
}

TEST_F(ControlsTest, LabelsShowAsGivenWithTheirAmpersands) {
    open("w");
    app->CreateButton(BRect(10, 10, 100, 30), "b", "Save & quit", "w");
    app->CreateCheckBox(10, 40, "c", "A&B", 0, "w");
    app->CreateRadioButton(10, 60, "r", "&", 0, "w");
    app->CreateMenu("F&ile", "Export & edit", 'e', "w");
    app->CreateDropBox(BRect(10, 80, 200, 100), "d", "", "w");
    app->CreateItem("d", "Red & green", "w");
    // Qt takes a single ampersand in a button or menu text as the mark of a keyboard mnemonic and
    // hides it; a doubled one is shown as one. Labels must therefore reach Qt with each ampersand
    // doubled, even the label that is nothing but "&".
    EXPECT_EQ(static_cast<QPushButton *>(widget<BButton>("b")->Widget())->text(), "Save && quit");
    EXPECT_EQ(static_cast<QCheckBox *>(widget<BCheckBox>("c")->Widget())->text(), "A&&B");
    EXPECT_EQ(static_cast<QRadioButton *>(widget<BRadioButton>("r")->Widget())->text(), "&&");
    QelWindow *window = app->WindowOf("w");
    BMenu *menu = dynamic_cast<BMenu *>(window->menuList.at(0));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->qtMenu()->title(), "F&&ile");
    EXPECT_EQ(menu->ItemAt(0)->action()->text(), "Export && edit");
    // The drop box was created without a label, and its button shows the item added to it. That
    // text takes another way to the widget than a label given at creation, so the doubling is
    // checked here too.
    EXPECT_EQ(widget<BMenuField>("menuview")->button()->text(), "Red && green");
}

TEST_F(ControlsTest, HeadsAreFoundPerWindowAndTheOtherViewGetsAnEmptyBar) {
    QelWindow *window = open("w");
    app->View(BRect(0, 100, 299, 199), "v", "w");
    app->View(BRect(0, 0, 299, 99), "u", "w");
    app->CreateMenu("File", "Open", 'O', "v");
    // The head "File" already exists in this window, under the bar of "v". The new item joins that
    // menu instead of starting a second "File", so menuList stays at one entry and the bar made
    // for "u" stays without menus.
    app->CreateMenu("File", "Quit", 0, "u");
    ASSERT_EQ(window->menuList.size(), 1u);
    EXPECT_EQ(window->menuNames.at(0), "File");
    BMenu *menu = dynamic_cast<BMenu *>(window->menuList[0]);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->CountItems(), 2);
    EXPECT_STREQ(menu->ItemAt(1)->Label(), "Quit");
    EXPECT_EQ(menu->ItemAt(1)->Shortcut(), 0);
    auto *barOfV = dynamic_cast<BMenuBar *>(app->viewList->GetView("v")->FindView("menubar"));
    auto *barOfU = dynamic_cast<BMenuBar *>(app->viewList->GetView("u")->FindView("menubar"));
    ASSERT_TRUE(barOfV && barOfU);
    EXPECT_EQ(barOfV->CountMenus(), 1);
    EXPECT_EQ(barOfU->CountMenus(), 0);
    EXPECT_EQ(barOfU->ResizingMode(), uint32(B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP));
    // The view "u" runs from 0 to 299, and its bar must span the same width of 299 even though it
    // holds no menu.
    EXPECT_FLOAT_EQ(barOfU->Frame().Width(), 299);
}

TEST_F(ControlsTest, AViewNamedMenubarByTheProgramTakesNoMenus) {
    QelWindow *window = open("w");
    app->CreateButton(BRect(10, 10, 100, 30), "menubar", "Mine", "w");
    // The bar is looked up by the name "menubar", and here that name belongs to a button. The call
    // must then add no menu and leave the button in place, instead of treating the button as a
    // bar.
    app->CreateMenu("File", "Open", 0, "w");
    EXPECT_TRUE(window->menuList.empty());
    EXPECT_TRUE(widget<BButton>("menubar"));
}

TEST_F(ControlsTest, WidgetsAreFoundThroughTheRegistryInOrderAndMenusAreNot) {
    open("w1");
    open("w2");
    // The button in "w2" is created first, yet the one in "w1" has to be found. The search follows
    // the order in which the windows were opened, not the order in which the controls were made.
    app->CreateButton(BRect(10, 10, 100, 30), "b", "Second window", "w2");
    app->CreateButton(BRect(10, 10, 100, 30), "b", "First window", "w1");
    app->CreateMenu("File", "Open", 0, "w1");
    app->CreateDropBox(BRect(10, 40, 100, 60), "d", "Drop", "w1");
    BButton *found = widget<BButton>("b");
    ASSERT_TRUE(found);
    EXPECT_STREQ(found->Label(), "First window");
    // The names of a menu and of a drop box do not lead to a view. What can be found are the views
    // that hold them, under the fixed names "menubar" and "menuview".
    EXPECT_EQ(app->FindWidget("File"), nullptr);
    EXPECT_EQ(app->FindWidget("d"), nullptr);
    EXPECT_TRUE(widget<BMenuField>("menuview"));
    EXPECT_TRUE(widget<BMenuBar>("menubar"));
    EXPECT_EQ(app->FindWidget("nowhere"), nullptr);
    // The id exists but belongs to a button, and that gives null just as an unknown id does.
    EXPECT_EQ(app->TextControlGet("b"), nullptr);
}

TEST_F(ControlsTest, TheTextHandedBackIsACopy) {
    open("w");
    app->CreateTextControl(BRect(10, 10, 200, 30), "t", "Name", "first", "w");
    const char *answer = app->TextControlGet("t");
    ASSERT_TRUE(answer);
    // Changing the control between the call and the comparison is the point of the test: a pointer
    // into the control's own text would now read "second" or dangle. The first answer is compared
    // before the next TextControlGet, so nothing is said about it surviving that call.
    widget<BTextControl>("t")->SetText("second");
    EXPECT_STREQ(answer, "first");
    EXPECT_STREQ(app->TextControlGet("t"), "second");
    EXPECT_EQ(app->TextControlGet("nowhere"), nullptr);
}

TEST_F(ControlsTest, ControlMessagesBecomeEntries) {
    QelWindow *window = open("w");
    app->CreateCheckBox(10, 10, "c", "Check", 0, "w");
    app->Slider(BRect(10, 40, 200, 70), "s", "", -100, 100, "w");
    app->ColorControl(10, 100, "cc", "w");
    app->CreateListBox(BRect(210, 10, 290, 90), "l", 0, "w");
    app->CreateItem("l", "one", "w");
    app->CreateTextControl(BRect(10, 180, 200, 199), "t", "", "a:b|c", "w");
    BCheckBox *box = widget<BCheckBox>("c");
    BListView *list = widget<BListView>("l");
    // The rows run in order and share the controls: the invocation row does nothing first and
    // relies on the selection made in the row above it. The source travels as a void pointer,
    // which keeps no type, so the address of the BView part is passed; the address of the derived
    // object could differ from it.
    struct Case {
        const char *what;
        uint32 code;
        const void *source;
        std::function<void()> before;
        const char *expected;
    } cases[] = {
        {"check box on", QELCHECKBOX, static_cast<BView *>(box), [&] { box->SetValue(1); }, "c:ON|"},
        {"check box set to 2", QELCHECKBOX, static_cast<BView *>(box), [&] { box->SetValue(2); }, "c:OFF|"},
        {"negative slider", QELSLIDER, app->FindWidget("s"), [&] { app->SetSlider("s", -5); }, "s:-5|"},
        {"colour", QELCOLORCONTROL, app->FindWidget("cc"), [&] { app->ColorControl("cc", 255, 128, 0); },
         "cc:255:128:0|"},
        {"text as it is", QELTEXTCONTROL, app->FindWidget("t"), [] {}, "t:a:b|c|"},
        {"list, nothing selected", QELLISTBOXSELECT, static_cast<BView *>(list), [] {}, ""},
        {"list selection", QELLISTBOXSELECT, static_cast<BView *>(list), [&] { list->Select(0); },
         "l:_Select:one|"},
        {"list invocation", QELLISTBOXINVOKE, static_cast<BView *>(list), [] {}, "l:_Invoke:one|"},
    };
    for (const Case &c : cases) {
        c.before();
        EXPECT_EQ(entryOf(window, c.code, c.source), c.expected) << c.what;
    }
}

TEST_F(ControlsTest, ItemsOfNoListedMenuGiveEmptyPieces) {
    QelWindow *window = open("w");
    app->CreateMenu("File", "Open", 0, "w");
    app->CreateDropBox(BRect(10, 40, 100, 60), "d", "Drop", "w");
    app->CreateItem("d", "red", "w");
    BMenu *file = dynamic_cast<BMenu *>(window->menuList.at(0));
    BMenu *drop = dynamic_cast<BMenu *>(window->dropBoxMenus.at(0));
    ASSERT_TRUE(file && drop);
    // A menu entry has three pieces, the window's id, the menu's head and the item's label, while
    // a drop box entry has two, the box's id and the item. An item of an unlisted menu keeps the
    // separators and leaves the unknown pieces empty, as in "::lost|", so the number of pieces
    // stays the same.
    EXPECT_EQ(entryOf(window, QELMENU, file->ItemAt(0)), "w:File:Open|");
    EXPECT_EQ(entryOf(window, QELDROPBOX, drop->ItemAt(0)), "d:red|");
    // A menu the window does not list (as a program-made view of the layer
    // could hold): the item still tells its label.
    BMenu stray("Stray");
    BMenuItem *item = new BMenuItem("lost", new BMessage(QELMENU));
    stray.AddItem(item);
    EXPECT_EQ(entryOf(window, QELMENU, item), "::lost|");
    EXPECT_EQ(entryOf(window, QELDROPBOX, item), ":lost|");
}

TEST_F(ControlsTest, SliderPointsAndValuesMatch) {
    open("w");
    app->Slider(BRect(10, 10, 210, 50), "h", "", -7, 93, "w");
    app->Slider(BRect(10, 60, 50, 260), "v", "", 0, 150, "vertical", "w");
    app->Slider(BRect(10, 270, 210, 290), "inverted", "", 10, 0, "w");
    // The inverted slider is left out of this loop because its low limit 10 lies above its high
    // limit 0, so the inner loop would run no round and prove nothing.
    for (const char *id : {"h", "v"}) {
        BSlider *slider = widget<BSlider>(id);
        ASSERT_TRUE(slider);
        int32 low, high;
        slider->GetLimits(&low, &high);
        // Going from value to point and back must return the same value for all 101 steps of "h"
        // and 151 steps of "v". If two values shared a point, or rounding drifted by one step, at
        // least one comparison would fail.
        for (int32 value = low; value <= high; value++)
            EXPECT_EQ(slider->ValueForPoint(slider->PointForValue(value)), value) << id;
    }
    BSlider *vertical = widget<BSlider>("v");
    // View coordinates grow downwards, so the smallest value of a vertical slider has the larger y
    // and sits at the bottom.
    EXPECT_GT(vertical->PointForValue(0).y, vertical->PointForValue(150).y);
    BSlider *inverted = widget<BSlider>("inverted");
    EXPECT_EQ(inverted->Value(), 10);
    // With limits of 10 and 0 there is no valid range, and the slider stays at its low limit:
    // setting -3 and asking for a point far to the right both give 10.
    inverted->SetValue(-3);
    EXPECT_EQ(inverted->Value(), 10);
    EXPECT_EQ(inverted->ValueForPoint(BPoint(200, 5)), 10);
}

TEST_F(ControlsTest, ColourComponentsKeepTheirLowByte) {
    open("w");
    app->ColorControl(10, 10, "cc", "w");
    app->Slider(BRect(10, 100, 200, 130), "s", "", 0, 10, "w");
    struct Case {
        int red, green, blue;
        rgb_color expected;
    } cases[] = {
        {0, 128, 255, make_color(0, 128, 255)},
        {256, 257, -1, make_color(0, 1, 255)},
        {-256, 2147483647, -2147483647 - 1, make_color(0, 255, 0)},
    };
    // The same three numbers go in by three routes: the colour control, the slider's fill colour
    // and the view colour. Each component is reduced modulo 256, not clamped: 256 gives 0, 257
    // gives 1, -1 gives 255, and the largest int, whose low eight bits are all set, gives 255.
    for (const Case &c : cases) {
        app->ColorControl("cc", c.red, c.green, c.blue);
        EXPECT_EQ(widget<BColorControl>("cc")->ValueAsColor(), c.expected);
        app->SetSlider("s", "FillColor", c.red, c.green, c.blue);
        rgb_color fill;
        EXPECT_TRUE(widget<BSlider>("s")->FillColor(&fill));
        EXPECT_EQ(fill, c.expected);
        app->SetOption("s", "", c.red, c.green, c.blue);
        EXPECT_EQ(widget<BSlider>("s")->ViewColor(), c.expected);
    }
}

}  // namespace
