// The text editor of the application object: which bytes get which colour,
// which lines an edit colours again, undo apart from the colours, the bytes
// GET$ hands back, and how the statements find their editor.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "Button.h"
#include "GuiThread.h"
#include "QelInterface.h"
#include "QelText.h"
#include "QelWindow.h"
#include "ScrollView.h"
#include "gui_support.h"

namespace {

// One letter per colour of the editor: K text, R command word, C operator
// word, B GUI word, M sign, D first line; '.' in a pattern takes any colour.
char letterOf(rgb_color color) {
    struct Named {
        uint8 red, green, blue;
        char letter;
    };
    static const Named names[] = {{0, 0, 0, 'K'},     {255, 0, 0, 'R'},   {0, 100, 150, 'C'},
                                  {0, 0, 255, 'B'},   {125, 0, 255, 'M'}, {130, 0, 150, 'D'}};
    for (const Named &name : names) {
        if (color.red == name.red && color.green == name.green && color.blue == name.blue)
            return name.letter;
    }
    return '?';
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = gui_test_application();
        app->OpenWindow(BRect(100, 100, 500, 400), "w", "Editor");
        app->TextEdit(BRect(10, 10, 390, 290), "ed", 1, "w");
        settle();
    }
    void TearDown() override { gui_forget_everything(app); }

    // Lets the GUI run what is queued: the editor colours one step after
    // each edit.
    void settle() {
        GuiThread::call([] {});
        gui_process_events();
        GuiThread::call([] {});
    }

    QelText *editor(const char *id = "ed") {
        return dynamic_cast<QelText *>(app->WindowOf("w")->FindView(id));
    }

    // The editor's text replaced by `text`, as a program would.
    void show(const std::string &text) {
        app->TextClear("ed", "w");
        app->TextAdd("ed", text.c_str(), "w");
        settle();
    }

    std::string colors() {
        QelText *view = editor();
        std::string letters;
        for (int32 i = 0; i < view->TextLength(); i++) {
            rgb_color color;
            view->GetFontAndColor(i, nullptr, &color);
            letters += letterOf(color);
        }
        return letters;
    }

    static bool matches(const std::string &letters, const std::string &pattern) {
        if (letters.size() != pattern.size()) return false;
        for (size_t i = 0; i < letters.size(); i++) {
            if (pattern[i] != '.' && pattern[i] != letters[i]) return false;
        }
        return true;
    }

    // A key pressed in the editor, as the user presses it.
    void key(int qtKey, const QString &text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *widget = editor()->Widget();
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QApplication::sendEvent(widget, &release);
        settle();
    }
    void type(const std::string &text) {
        for (char c : text) {
            QChar character(c);
            key(character.toUpper().unicode(), QString(character),
                character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }

    std::string text() { return editor()->Text(); }

    QelInterface *app = nullptr;
};

struct ColourCase {
    const char *text;
    const char *pattern;
};

// Named by its text in test reports.
void PrintTo(const ColourCase &c, std::ostream *out) {
    *out << '"' << c.text << '"';
}

class TextColourTest : public TextTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(TextColourTest, BytesTakeTheColoursOfTheirWordsAndSigns) {
    show(GetParam().text);
    EXPECT_PRED2(matches, colors(), GetParam().pattern) << "text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextColourTest,
    ::testing::Values(
        ColourCase{"print x", "RRRRRKK"},
        ColourCase{"PRINT x", "RRRRRKK"},
        ColourCase{"Print x", "RRRRRKK"},
        // A digit, "_" and "$" end a word; letters go on.
        ColourCase{"print2", "RRRRRK"},
        ColourCase{"wend_while", "RRRRKRRRRR"},
        ColourCase{"printer reprint", "KKKKKKKKKKKKKKK"},
        ColourCase{"message$", "KKKKKKKK"},
        ColourCase{"a = (b + c) * d / e - f", "KKMKMKKMKKMKMKKKMKKKMKK"},
        ColourCase{"if a and not b then", "RRKKKCCCKCCCKKKRRRR"},
        ColourCase{"window open close alert", "BBBBBBKBBBBKBBBBBKBBBBB"},
        ColourCase{"listbox button checkbox", "BBBBBBBKBBBBBBKBBBBBBBB"},
        ColourCase{"radiobutton filepanel view", "BBBBBBBBBBBKBBBBBBBBBKBBBB"},
        ColourCase{"for i=1 to 9 step 2:next", "RRRKKMKKRRKKKRRRRKKKRRRR"},
        ColourCase{"while x wend endif", "RRRRRKKKRRRRKRRRRR"},
        // Bytes from 128 up end a word.
        ColourCase{"\xC3\xA9print (\xE2\x80\xA9) x", "KKRRRRRKMKKKMKK"},
        // The first line of a text that begins with "#" is one colour; a "#"
        // elsewhere means nothing.
        ColourCase{"#!qel print (x)", "DDDDDDDDDDDDDDD"},
        ColourCase{"#x\nprint y", "DD.RRRRRKK"},
        ColourCase{"x # print", "KKKKRRRRR"},
        ColourCase{"x\n#print", "K.KRRRRR"}));

TEST_F(TextTest, ANewEditorShowsItsTextUncolouredUntilAnEditTouchesIt) {
    EXPECT_EQ(text(), "window open");
    EXPECT_EQ(colors(), "KKKKKKKKKKK");
    editor()->Select(11, 11);
    type(" ");
    EXPECT_EQ(text(), "window open ");
    EXPECT_EQ(colors(), "BBBBBBKBBBBK");
}

TEST_F(TextTest, TypingInMidLineColoursTheWholeLine) {
    show("prnt x\nprnt");
    editor()->Select(2, 2);
    type("i");
    EXPECT_EQ(text(), "print x\nprnt");
    EXPECT_PRED2(matches, colors(), "RRRRRKK.KKKK");
}

TEST_F(TextTest, BackspaceBeforeANewlineLeavesTheLineAsItWas) {
    show("print\nx");
    editor()->Select(5, 5);
    key(Qt::Key_Backspace);
    EXPECT_EQ(text(), "prin\nx");
    EXPECT_PRED2(matches, colors(), "RRRR.K");
    // At the very end of the text the line is coloured again.
    show("print");
    editor()->Select(5, 5);
    key(Qt::Key_Backspace);
    EXPECT_EQ(text(), "prin");
    EXPECT_EQ(colors(), "KKKK");
}

TEST_F(TextTest, DeleteColoursTheLineAfterTheDeletedBytes) {
    show("pxrint y");
    editor()->Select(1, 1);
    key(Qt::Key_Delete);
    EXPECT_EQ(text(), "print y");
    EXPECT_EQ(colors(), "RRRRRKK");
}

TEST_F(TextTest, EnterColoursTheNewLineFromTheBreakOn) {
    show("printer then");
    EXPECT_EQ(colors(), "KKKKKKKKRRRR");
    editor()->Select(5, 5);
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(text(), "print\ner then");
    // The part before the break keeps its colours until it is edited.
    EXPECT_PRED2(matches, colors(), "KKKKK.KKKRRRR");
    editor()->Select(5, 5);
    type(" ");
    EXPECT_PRED2(matches, colors(), "RRRRRK.KKKRRRR");
}

TEST_F(TextTest, TextThatBeginsWithANewlineIsNotColoured) {
    show("printer");
    app->TextAdd("ed", "\nprint", "w");
    settle();
    EXPECT_EQ(text(), "printer\nprint");
    EXPECT_PRED2(matches, colors(), "KKKKKKK.KKKKK");
}

// Edits that follow each other before the editor gets to colour: each
// request colours the lines of its own edit, wherever later edits moved
// them, and never the text a later edit brought.
TEST_F(TextTest, EachColouringTakesTheLinesOfItsOwnEdit) {
    struct Case {
        const char *first;
        int32 caret;  // where the caret goes after the first ADD; -1 stays
        const char *second;
        const char *text;
        const char *pattern;
    };
    const Case cases[] = {
        // The second ADD begins with a newline and colours nothing.
        {"x", -1, "\nprint", "x\nprint", "K.KKKKK"},
        {"print", -1, "\nwindow", "print\nwindow", "RRRRR.KKKKKK"},
        // The caret moved back before the first request ran: it still
        // colours both lines it brought.
        {"a\nprint", 0, "", "a\nprint", "K.RRRRR"},
        // A second ADD before the first one's text moves that text on.
        {"x\nprint", 0, "\n\n", "\n\nx\nprint", "..K.RRRRR"},
    };
    for (const Case &c : cases) {
        app->TextClear("ed", "w");
        settle();
        app->TextAdd("ed", c.first, "w");
        if (c.caret >= 0) editor()->Select(c.caret, c.caret);
        app->TextAdd("ed", c.second, "w");
        settle();
        EXPECT_EQ(text(), c.text);
        EXPECT_PRED2(matches, colors(), c.pattern) << "ADD \"" << c.first << "\" then \"" << c.second << "\"";
    }
}

TEST_F(TextTest, AddGoesInAtTheCaretAndColoursEveryLineItBrings) {
    show("");
    app->TextAdd("ed", "x", "w");
    editor()->Select(0, 0);
    std::string lines;
    for (int i = 0; i < 10000; i++) lines += "if a then print b\n";
    app->TextAdd("ed", lines.c_str(), "w");
    settle();
    EXPECT_EQ(editor()->TextLength(), int32(lines.size() + 1));
    EXPECT_EQ(editor()->CountLines(), 10001);
    rgb_color color;
    editor()->GetFontAndColor(int32(lines.size()) - 8, nullptr, &color);
    EXPECT_EQ(letterOf(color), 'R');  // the last "print"
    editor()->GetFontAndColor(int32(lines.size()), nullptr, &color);
    EXPECT_EQ(text().substr(lines.size() - 18), "if a then print b\nx");
}

TEST_F(TextTest, UndoTakesBackTheEditNeverAColouring) {
    editor()->Select(11, 11);
    type(" print");
    EXPECT_EQ(text(), "window open print");
    EXPECT_EQ(colors(), "BBBBBBKBBBBKRRRRR");
    app->TextSet("ed", "undo", "w");
    settle();
    EXPECT_EQ(text(), "window open");
    // Ctrl+Z takes back the next step: here the Backspace run before it.
    show("print xy");
    editor()->Select(8, 8);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    EXPECT_EQ(text(), "print ");
    key(Qt::Key_Z, QString(), Qt::ControlModifier);
    EXPECT_EQ(text(), "print xy");
    EXPECT_EQ(colors(), "RRRRRKKK");
    key(Qt::Key_Z, QString(), Qt::ControlModifier);
    EXPECT_EQ(text(), "");
}

TEST_F(TextTest, GetGivesBackTheBytesTheProgramWrote) {
    const std::string cases[] = {
        "a\nb\r\nc\r",                       // line breaks as written
        "\xFF\xFE x \xC3 \xE2\x80",           // no UTF-8
        "\xE2\x80\xA9|\xEF\xB7\x90|\xEF\x9C\x80",  // Qt's paragraph and frame marks, the byte range
        "gr\xC3\xBC\xC3\x9F \xF0\x9F\x98\x80 \xED\xA0\x80",
    };
    for (const std::string &bytes : cases) {
        show(bytes);
        const char *answer = app->TextGet("ed", "w");
        ASSERT_TRUE(answer);
        EXPECT_EQ(std::string(answer), bytes);
        EXPECT_EQ(editor()->TextLength(), int32(bytes.size()));
    }
    // Offsets stay byte offsets after characters of several bytes.
    show("\xC3\xA9\xFF\nprint");
    EXPECT_PRED2(matches, colors(), "KKK.RRRRR");
    editor()->Select(9, 9);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    EXPECT_EQ(text(), "\xC3\xA9\xFF\npri");
    editor()->Select(2, 2);
    key(Qt::Key_Backspace);
    EXPECT_EQ(text(), "\xFF\npri");
}

TEST_F(TextTest, ColouringHoldsItsOffsetsToTheText) {
    show("print x");
    editor()->ParseAll(-100, 1000);
    EXPECT_EQ(colors(), "RRRRRKK");
    // A range that ends before it starts colours nothing.
    app->TextClear("ed", "w");
    editor()->Insert("print x");
    editor()->ParseAll(5, 2);
    EXPECT_EQ(colors(), "KKKKKKK");
    settle();
    EXPECT_EQ(colors(), "RRRRRKK");
    app->TextClear("ed", "w");
    editor()->ParseAll(0, 10);
    EXPECT_EQ(editor()->TextLength(), 0);
}

TEST_F(TextTest, ALargeFrameGetsATextRectangleInsetByFive) {
    QelText *view = editor();
    BRect before = view->TextRect();
    view->FrameResized(250, 400);
    EXPECT_EQ(view->TextRect(), before);
    view->FrameResized(251, 251);
    EXPECT_EQ(view->TextRect(), BRect(5, 5, 246, 246));
    // The editor hears of its own size changes, as its window grows.
    app->WindowOf("w")->ResizeTo(600, 500);
    BRect frame = view->Frame();
    EXPECT_EQ(view->TextRect(), BRect(5, 5, frame.Width() - 5, frame.Height() - 5));
}

TEST_F(TextTest, ColoursShowOnTheScreen) {
    auto redPixels = [this] {
        QImage image = editor()->Widget()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); y++) {
            for (int x = 0; x < image.width(); x++) {
                QColor pixel = image.pixelColor(x, y);
                if (pixel.red() > 200 && pixel.green() < 90 && pixel.blue() < 90) count++;
            }
        }
        return count;
    };
    show("xxxxx xxxx");
    EXPECT_EQ(redPixels(), 0);
    show("print then");
    EXPECT_GT(redPixels(), 10);
}

TEST_F(TextTest, SetRunsTheFirstOptionWordFound) {
    struct Case {
        const char *option;
        const char *text;
        const char *clipboard;
    };
    const Case cases[] = {
        {"copy", "print x", "int"},
        {"Cut and paste", "pr x", "int"},
        {"select", "print x", ""},
        {"Redo", "print x", ""},
        {"CLEAR", "pr x", ""},
        {"paste", "print x", "paste"},
    };
    for (const Case &c : cases) {
        show("print x");
        app->ClipboardCopy(c.option == std::string("paste") ? "paste" : "");
        editor()->Select(2, 5);
        app->TextSet("ed", c.option, "w");
        settle();
        std::string expected = c.option == std::string("paste") ? "prpaste x" : c.text;
        EXPECT_EQ(text(), expected) << c.option;
        const char *clipboard = app->ClipboardPaste();
        EXPECT_EQ(std::string(clipboard ? clipboard : ""), c.clipboard) << c.option;
    }
    show("print x");
    app->TextSet("ed", "select-all", "w");
    int32 start, finish;
    editor()->GetSelection(&start, &finish);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(finish, 7);
}

TEST_F(TextTest, StatementsFindOnlyAnEditorOfThatNameInTheWindow) {
    app->CreateButton(BRect(10, 300, 100, 320), "b", "Button", "w");
    app->TextAdd("b", "x", "w");
    app->TextAdd("ed", "x", "nowhere");
    app->TextAdd("nothing", "x", "w");
    app->TextSet("b", "select-all", "w");
    app->TextClear("b", "w");
    EXPECT_EQ(app->TextGet("b", "w"), nullptr);
    EXPECT_EQ(app->TextGet("ed", "nowhere"), nullptr);
    EXPECT_EQ(app->TextGet("nothing", "w"), nullptr);
    EXPECT_EQ(text(), "window open");
    // Of two editors of one name, the first in the window answers.
    app->TextEdit(BRect(10, 300, 100, 380), "ed", 0, "w");
    app->TextClear("ed", "w");
    EXPECT_EQ(text(), "");
    BView *top = app->WindowOf("w")->ChildAt(0);
    auto *second = dynamic_cast<QelText *>(top->ChildAt(top->CountChildren() - 1));
    ASSERT_TRUE(second && second != editor());
    EXPECT_STREQ(second->Text(), "window open");
    // A view of another kind found first makes the statements do nothing.
    app->OpenWindow(BRect(100, 100, 300, 300), "v", "Other");
    app->CreateButton(BRect(10, 10, 100, 30), "x", "Button", "v");
    app->TextEdit(BRect(10, 40, 100, 90), "x", 0, "v");
    EXPECT_EQ(app->TextGet("x", "v"), nullptr);
}

TEST_F(TextTest, ScrollBarsFollowTheScrollbarNumber) {
    struct Case {
        int scrollbar;
        bool wrapped, horizontal, vertical;
    };
    const Case cases[] = {{0, false, false, false}, {1, true, false, true}, {2, true, true, false},
                          {3, true, true, true},    {7, true, false, true}, {-1, true, false, true}};
    for (const Case &c : cases) {
        std::string id = "e" + std::to_string(c.scrollbar);
        app->TextEdit(BRect(10, 10, 100, 100), id.c_str(), c.scrollbar, "w");
        BView *view = app->WindowOf("w")->FindView(id.c_str());
        ASSERT_TRUE(dynamic_cast<QelText *>(view)) << c.scrollbar;
        EXPECT_EQ(view->ResizingMode(), uint32(B_FOLLOW_ALL));
        auto *scroll = dynamic_cast<BScrollView *>(view->Parent());
        EXPECT_EQ(scroll != nullptr, c.wrapped) << c.scrollbar;
        if (!scroll) continue;
        EXPECT_STREQ(scroll->Name(), "scroll_list");
        EXPECT_EQ(scroll->HasHorizontalBar(), c.horizontal) << c.scrollbar;
        EXPECT_EQ(scroll->HasVerticalBar(), c.vertical) << c.scrollbar;
        EXPECT_EQ(scroll->ResizingMode(), uint32(B_FOLLOW_ALL));
    }
    app->SetLayout("left, top", "w");
    app->TextEdit(BRect(10, 10, 100, 100), "laid", 1, "w");
    BView *laid = app->WindowOf("w")->FindView("laid");
    EXPECT_EQ(laid->ResizingMode(), uint32(B_FOLLOW_ALL));
    EXPECT_EQ(laid->Parent()->ResizingMode(), uint32(B_FOLLOW_LEFT | B_FOLLOW_TOP));
    EXPECT_TRUE(dynamic_cast<QelText *>(laid)->DoesWordWrap());
}

}  // namespace
