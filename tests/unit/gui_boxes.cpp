// Tree boxes, column boxes and sorting: where the boxes and their bars go,
// the rules the column flags set for the user's drags, the order of the
// sorts, and the event entries the boxes' messages become.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "CLVColumn.h"
#include "CLVContainerView.h"
#include "CLVEasyItem.h"
#include "ColumnListView.h"
#include "ListItem.h"
#include "ListView.h"
#include "Message.h"
#include "OutlineListView.h"
#include "QelIcons.h"
#include "QelInterface.h"
#include "QelMessages.h"
#include "QelWindow.h"
#include "ScrollView.h"
#include "gui_support.h"

namespace {

// Gives each test an open window "w" and helpers to read the boxes back. The tests build boxes by
// id through the application object, then check either the widget found under that id or the entry
// the window makes of a message. Ids such as "w" and "t" come back from test to test, which is why
// TearDown clears what a test made.
class BoxesTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = gui_test_application();
        window = app->OpenWindow(BRect(100, 100, 600, 500), "w", "Boxes");
    }
    void TearDown() override { gui_forget_everything(app); }

    template <typename T>
    T *widget(const char *id) {
        // The cast answers null when the id names nothing or a widget of another type, so a test
        // has to check the result before it uses it.
        return dynamic_cast<T *>(app->FindWidget(id));
    }

    // The entry the window makes of the box's message.
    std::string entryOf(uint32 code, const BView *source) {
        // A hand-made message stands in for the user's click: the box goes in as "source", as if
        // it had sent the message itself. The entry is read back right after the post, so one call
        // checks the way from message to entry.
        BMessage message(code);
        message.AddPointer("source", static_cast<const void *>(source));
        window->PostMessage(message);
        return app->GetMessageString();
    }

    std::vector<std::string> treeTexts(BOutlineListView *tree) {
        std::vector<std::string> texts;
        // The full list also holds items below a closed parent, which keeps the result the same
        // whether branches are open or not.
        for (int32 i = 0; i < tree->FullListCountItems(); i++) {
            BListItem *item = tree->FullListItemAt(i);
            // One '>' stands for each level, so an item two levels down named Leaf reads ">>Leaf"
            // and a flat vector can be compared with a tree.
            texts.push_back(std::string(item->OutlineLevel(), '>') + item->DisplayText());
        }
        return texts;
    }

    std::vector<std::string> cells(ColumnListView *box, int32 column) {
        std::vector<std::string> texts;
        // Meant for columns that hold text: a std::string cannot be made from a null pointer, so
        // each row must have a text in this column.
        for (int32 i = 0; i < box->CountItems(); i++) texts.push_back(box->ItemAt(i)->GetColumnContentText(column));
        return texts;
    }

    QelInterface *app = nullptr;
    QelWindow *window = nullptr;
};

TEST_F(BoxesTest, TreeBoxBarsByScrollbarNumber) {
    struct Case {
        int scrollbar;
        bool scrolled, horizontal, vertical;
    };
    // 0 gives no bar, 1 the vertical one, 2 the horizontal one and 3 both. Numbers outside that
    // range, here 5 and -1, count as 1.
    const Case cases[] = {{0, false, false, false}, {1, true, false, true}, {2, true, true, false},
                          {3, true, true, true},    {5, true, false, true}, {-1, true, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scrollbar);
        app->TreeBox1(BRect(10, 20, 110, 220), "t", c.scrollbar, "w");
        BOutlineListView *tree = widget<BOutlineListView>("t");
        ASSERT_TRUE(tree);
        // With bars the list sits inside a scroll view; without them the parent is something else
        // and the cast answers null. That null is how the rest of the loop tells the two layouts
        // apart.
        auto *scroll = dynamic_cast<BScrollView *>(tree->Parent());
        EXPECT_EQ(scroll != nullptr, c.scrolled);
        if (scroll) {
            EXPECT_STREQ(scroll->Name(), "scroll_list");
            EXPECT_EQ(scroll->HasHorizontalBar(), c.horizontal);
            EXPECT_EQ(scroll->HasVerticalBar(), c.vertical);
        } else {
            EXPECT_EQ(tree->Frame(), BRect(10, 20, 110, 220));
        }
        // The list keeps its own size; the bars lie outside it.
        EXPECT_FLOAT_EQ(tree->Bounds().Width(), 100);
        EXPECT_FLOAT_EQ(tree->Bounds().Height(), 200);
        // Deletes the outermost view of the box. The next round reuses the id "t", so this round's
        // box must be gone by then, and deleting only the list would leave its scroll view behind
        // in the window.
        delete (scroll ? static_cast<BView *>(scroll) : static_cast<BView *>(tree));
    }
}

TEST_F(BoxesTest, ColumnBoxShrinksSoThatBarsFitTheRectangle) {
    struct Case {
        int scrollbar;
        float width, height;
    };
    // The rectangle is 200 by 100 and each bar takes 14 out of it: the vertical one leaves a width
    // of 186, the horizontal one a height of 86. Unlike the tree box, the column box makes room
    // for its bars inside the rectangle it was given. 7 counts as 1 here too.
    const Case cases[] = {{3, 186, 86}, {0, 200, 100}, {2, 200, 86}, {1, 186, 100}, {7, 186, 100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scrollbar);
        app->FileBox(BRect(10, 10, 210, 110), "cb", c.scrollbar, "w");
        ColumnListView *box = widget<ColumnListView>("cb");
        ASSERT_TRUE(box);
        auto *container = dynamic_cast<CLVContainerView *>(box->Parent());
        ASSERT_TRUE(container);
        EXPECT_FLOAT_EQ(box->Bounds().Width(), c.width);
        EXPECT_FLOAT_EQ(box->Bounds().Height(), c.height);
        // The container starts 2 to the left of and above the requested corner: 10 - 2 = 8 both
        // ways.
        EXPECT_EQ(container->Frame().LeftTop(), BPoint(8, 8));
        EXPECT_EQ(box->CountColumns(), 0);
        delete container;
    }
}

TEST_F(BoxesTest, TreeAddFindsTheFirstParentInOutlineOrderAndCollapsesOnRequest) {
    app->TreeBox1(BRect(10, 10, 200, 200), "t", 0, "w");
    app->TreeBox2("t", "Root");
    app->TreeBox3("t", "Root", "Branch", 1);
    // From here two items are called "Branch", one below Root and one at the top level, so the
    // next call has to choose between them.
    app->TreeBox2("t", "Branch");
    // Leaf lands below the Branch inside Root, which comes first in outline order. The final 0
    // closes that parent, where the 1 used for Root left it open.
    app->TreeBox3("t", "Branch", "Leaf", 0);
    // Parent names are matched with case, so "branch" finds nothing and "lost" is not added.
    app->TreeBox3("t", "branch", "lost", 1);
    BOutlineListView *tree = widget<BOutlineListView>("t");
    ASSERT_TRUE(tree);
    EXPECT_EQ(treeTexts(tree), (std::vector<std::string>{"Root", ">Branch", ">>Leaf", "Branch"}));
    EXPECT_TRUE(tree->FullListItemAt(0)->IsExpanded());
    EXPECT_FALSE(tree->FullListItemAt(1)->IsExpanded());
    // The widget shows the same tree, open and closed alike.
    QTreeWidgetItem *root = tree->rowOf(tree->FullListItemAt(0));
    QTreeWidgetItem *branch = tree->rowOf(tree->FullListItemAt(1));
    QTreeWidgetItem *leaf = tree->rowOf(tree->FullListItemAt(2));
    EXPECT_EQ(leaf->parent(), branch);
    EXPECT_EQ(branch->parent(), root);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_FALSE(branch->isExpanded());
    EXPECT_EQ(tree->treeWidget()->topLevelItemCount(), 2);
    // Removal picks the first match as well and takes the children along: Root's Branch goes with
    // its Leaf, and the top-level Branch stays. The row pointers taken above must not be used
    // after this.
    app->TreeBox5("t", "Branch");
    EXPECT_EQ(treeTexts(tree), (std::vector<std::string>{"Root", "Branch"}));
}

TEST_F(BoxesTest, SortsCompareWithoutCaseKeepEqualsInOrderAndKeepChildrenUnderParents) {
    EXPECT_LT(QelInterface::compare(new BStringItem("A"), new BStringItem("b")), 0);
    app->TreeBox1(BRect(10, 10, 200, 200), "t", 1, "w");
    // "A" goes in before "a". The two compare as equal, so a stable sort has to leave them in that
    // order.
    for (const char *text : {"b", "A", "c", "a"}) app->TreeBox2("t", text);
    app->TreeBox3("t", "c", "z", 1);
    app->TreeBox3("t", "c", "Y", 1);
    // "2" and "1" are added below Y while Y still follows z. The sort then has to move Y in front
    // of z together with both children, and order the children as well.
    app->TreeBox3("t", "Y", "2", 1);
    app->TreeBox3("t", "Y", "1", 1);
    app->TreeSort("t");
    BOutlineListView *tree = widget<BOutlineListView>("t");
    EXPECT_EQ(treeTexts(tree),
              (std::vector<std::string>{"A", "a", "b", "c", ">Y", ">>1", ">>2", ">z"}));
    // The superitems still lead to the right parents.
    EXPECT_STREQ(static_cast<BStringItem *>(tree->Superitem(tree->FullListItemAt(5)))->Text(), "Y");

    app->CreateListBox(BRect(210, 10, 400, 200), "l", 1, "w");
    for (const char *text : {"b", "A", "c", "a"}) app->CreateItem("l", text, "w");
    app->ListSort("l");
    BListView *list = widget<BListView>("l");
    std::vector<std::string> texts;
    for (int32 i = 0; i < list->CountItems(); i++) texts.push_back(list->ItemAt(i)->DisplayText());
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "a", "b", "c"}));
}

TEST_F(BoxesTest, TreeEntriesCarryTheItemsPathOutermostFirst) {
    app->TreeBox1(BRect(10, 10, 200, 200), "t", 1, "w");
    app->TreeBox2("t", "Root");
    app->TreeBox3("t", "Root", "Branch", 1);
    app->TreeBox3("t", "Branch", "Leaf", 0);
    BOutlineListView *tree = widget<BOutlineListView>("t");
    // Nothing is selected yet, so the message has no item to name and no entry is made.
    EXPECT_EQ(entryOf(QELTREEBOXSELECT, tree), "");
    // Index 2 is Leaf in outline order, and it is reached although adding Leaf with 0 closed its
    // parent. The entry is the id, the action and the path joined by colons, with a '|' at the
    // end.
    tree->Select(2);
    EXPECT_EQ(entryOf(QELTREEBOXSELECT, tree), "t:_Select:Root:Branch:Leaf|");
    tree->Select(0);
    EXPECT_EQ(entryOf(QELTREEBOXINVOKE, tree), "t:_Invoke:Root|");
}

TEST_F(BoxesTest, ColumnEntriesGiveTheRowAndTheFocus) {
    app->FileBox(BRect(10, 10, 300, 200), "fb", 1, "w");
    app->FileBoxAdd("fb", "Name", 10, 100, "");
    for (const char *text : {"a", "b", "c"}) app->FileBoxAdd("fb", "Name", text);
    ColumnListView *box = widget<ColumnListView>("fb");
    // Qt gives the keyboard focus to a widget only in a shown window, so the window is shown and
    // its pending events are run before the focus is checked.
    window->Show();
    gui_process_events();
    EXPECT_EQ(entryOf(QELFILEBOXINVOKE, box), "");
    app->ColumnBoxSelect("fb", 2);
    EXPECT_EQ(entryOf(QELFILEBOXINVOKE, box), "fb:_Invoke:2|");
    EXPECT_TRUE(box->IsFocus());
    EXPECT_EQ(entryOf(QELFILEBOXSELECT, box), "fb:_Select:2|");
}

TEST_F(BoxesTest, IconCellsAreToldApartByTheirKindNotTheirPixels) {
    app->FileBox(BRect(10, 10, 300, 200), "cb", 0, "w");
    app->FileBoxAdd("cb", "Name", 10, 100, "");
    // The icon words are read without regard to case, while ColumnBoxGet answers them in one fixed
    // spelling: "_icon=_folder" comes back as "_Icon=_Folder".
    app->FileBoxAdd("cb", "Name", "_icon=_folder");
    app->FileBoxAdd("cb", "Name", "_icon=_file");
    ColumnListView *box = widget<ColumnListView>("cb");
    EXPECT_EQ(box->ItemAt(0)->GetColumnContentBitmap(0), Folder_MICN());
    EXPECT_EQ(box->ItemAt(1)->GetColumnContentBitmap(0), Paper_MICN());
    EXPECT_STREQ(app->ColumnBoxGet("cb", "Name", 0), "_Icon=_Folder");
    EXPECT_STREQ(app->ColumnBoxGet("cb", "Name", 1), "_Icon=_File");
    // A cell that holds the file icon's bitmap but says folder is a folder.
    box->ItemAt(1)->SetColumnContent(0, Paper_MICN(), CellKind::FolderIcon);
    EXPECT_STREQ(app->ColumnBoxGet("cb", "Name", 1), "_Icon=_Folder");
}

TEST_F(BoxesTest, BoxesSharingAnIdAnswerFirstLastOrAll) {
    app->OpenWindow(BRect(100, 100, 400, 400), "w2", "Second");
    app->FileBox(BRect(10, 10, 200, 200), "dup", 0, "w");
    app->FileBox(BRect(10, 10, 200, 200), "dup", 0, "w2");
    // A box in a VIEW is met through the VIEW and through its window.
    app->View(BRect(210, 10, 400, 300), "inner", "w");
    app->FileBox(BRect(0, 0, 100, 100), "dup", 0, "inner");
    // COLUMN, ADD and REMOVE take the first box found.
    app->FileBoxAdd("dup", "Name", 10, 50, "");
    app->FileBoxAdd("dup", "Name", "first");
    auto *first = dynamic_cast<ColumnListView *>(app->viewList->GetView("w")->FindView("dup"));
    auto *inner = dynamic_cast<ColumnListView *>(app->viewList->GetView("inner")->FindView("dup"));
    ASSERT_TRUE(first && inner);
    EXPECT_EQ(first->CountItems(), 1);
    // The box in the VIEW still has no column, so the two adds above reached the box in "w" alone.
    EXPECT_EQ(inner->CountColumns(), 0);
    ColumnListView *second = dynamic_cast<ColumnListView *>(app->viewList->GetView("w2")->FindView("dup"));
    ASSERT_TRUE(second);
    // Filled directly because adding by id would reach the box in "w" again. Three rows here
    // against one there and none in the VIEW let the answers below show which box gave them.
    second->AddColumn(new CLVColumn("Name", 50, 0, 10));
    for (const char *text : {"a", "b", "c"}) {
        auto *row = new CLVEasyItem;
        row->SetColumnContent(0, text);
        second->AddItem(row);
    }
    // COUNT is the last box's; GET$ the last box that has the cell.
    EXPECT_EQ(app->ColumnBoxCount("dup"), 3);
    // Row 0 exists in two boxes, as "first" in "w" and as "a" in "w2"; the answer "a" shows that
    // the later box wins.
    EXPECT_STREQ(app->ColumnBoxGet("dup", "Name", 0), "a");
    EXPECT_STREQ(app->ColumnBoxGet("dup", "Name", 2), "c");
    // SELECT and CLEAR act on every box.
    app->ColumnBoxSelect("dup", 0);
    EXPECT_EQ(second->CurrentSelection(), 0);
    app->FileBoxClear("dup");
    EXPECT_EQ(app->ColumnBoxCount("dup"), 0);
    EXPECT_STREQ(app->ColumnBoxGet("dup", "Name", 0), "");
    // Clearing removes the rows but keeps the columns.
    EXPECT_EQ(second->CountColumns(), 1);
}

// A list with columns A, B, ... of the given flags, each 50 wide (minimum 20).
class ColumnRulesTest : public BoxesTest {
protected:
    // The box has the same id each time, so a caller that loops deletes box->Parent() before the
    // next call; otherwise two boxes would answer to "rules".
    ColumnListView *make(const std::vector<uint32> &flags) {
        app->FileBox(BRect(10, 10, 490, 200), "rules", 0, "w");
        ColumnListView *box = widget<ColumnListView>("rules");
        for (size_t i = 0; i < flags.size(); i++) {
            std::string label(1, char('A' + i));
            box->AddColumn(new CLVColumn(label.c_str(), 50, flags[i], 20));
        }
        return box;
    }

    static std::string order(const ColumnListView *box) {
        std::string text;
        // DisplayOrder gives column indexes in the order shown. With one-letter labels the result
        // reads as a word: "BCDA" means that the first column now stands last.
        for (int32 column : box->DisplayOrder()) text += box->ColumnAt(column)->GetLabel();
        return text;
    }
};

TEST_F(ColumnRulesTest, MovesKeepToTheLocks) {
    struct Case {
        const char *name;
        std::vector<uint32> flags;
        int32 column, position;
        const char *expected;
    };
    // A position counts among the columns left once the moving group is taken out. In the chain
    // case A, B and C move as one, only D remains, and position 1 is behind it: "DABC". A lock at
    // an edge limits the target, so C sent to 0 stops behind A: "ACB". Positions outside the row
    // end at the nearest edge.
    const Case cases[] = {
        {"free move", {0, 0, 0, 0}, 0, 3, "BCDA"},
        {"not movable", {kColumnNotMovable, 0, 0}, 0, 2, "ABC"},
        {"nothing before the beginning lock", {kColumnLockAtBeginning, 0, 0}, 2, 0, "ACB"},
        {"nothing after the end lock", {0, 0, kColumnLockAtEnd}, 0, 2, "BAC"},
        {"locked with the right one", {0, kColumnLockWithRight, 0, 0}, 2, 0, "BCAD"},
        {"a chain of locks moves whole", {kColumnLockWithRight, kColumnLockWithRight, 0, 0}, 1, 1, "DABC"},
        {"a not movable member holds the group", {kColumnLockWithRight, kColumnNotMovable, 0}, 0, 1, "ABC"},
        {"positions beyond the end", {0, 0, 0}, 0, 99, "BCA"},
        {"negative positions", {0, 0, 0}, 2, -5, "CAB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ColumnListView *box = make(c.flags);
        box->userMovedColumn(c.column, c.position);
        EXPECT_EQ(order(box), c.expected);
        delete box->Parent();
    }
}

TEST_F(ColumnRulesTest, ResizesKeepToMinimumsAndPushPassOnToTheLeft) {
    struct Case {
        const char *name;
        std::vector<uint32> flags;
        int32 column;
        float width;
        std::vector<float> expected;
    };
    // What a push-pass column cannot give below its minimum of 20 is taken from the left. For {40,
    // 20, 20} the last column is asked for -20 and stops at 20, which leaves 40 to find: B gives
    // 30 and reaches its own minimum, and A gives the last 10. A NaN compares false with every
    // bound, so it has a case of its own, and the widths stay as they were.
    const Case cases[] = {
        {"wider", {0, 0}, 1, 80, {50, 80}},
        {"held at the minimum", {0, 0}, 1, 5, {50, 20}},
        {"not resizable", {0, kColumnNotResizable}, 1, 80, {50, 50}},
        {"push-pass shrinks the left one", {0, kColumnPushPass}, 1, 10, {40, 20}},
        {"the left one keeps its minimum too", {0, kColumnPushPass}, 1, -100, {20, 20}},
        {"the next one first", {0, kColumnPushPass, kColumnPushPass}, 2, 0, {50, 30, 20}},
        {"then along push-pass columns", {0, kColumnPushPass, kColumnPushPass}, 2, -20, {40, 20, 20}},
        {"a left one that cannot be resized stops it", {kColumnNotResizable, kColumnPushPass}, 1, 0, {50, 20}},
        {"not a number", {0, 0}, 1, std::numeric_limits<float>::quiet_NaN(), {50, 50}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ColumnListView *box = make(c.flags);
        box->userResizedColumn(c.column, c.width);
        EXPECT_EQ(box->Widths(), c.expected);
        delete box->Parent();
    }
}

TEST_F(ColumnRulesTest, LabelClicksSortStablyAndTurnTheOrderRound) {
    // Only column A can be a sort key. Column B holds the numbers in which the rows were added.
    ColumnListView *box = make({kColumnSortKeyable, 0});
    const char *names[] = {"b", "A", "c", "a", "B"};
    for (int i = 0; i < 5; i++) {
        auto *row = new CLVEasyItem;
        row->SetColumnContent(0, names[i]);
        row->SetColumnContent(1, std::to_string(i).c_str());
        box->AddItem(row);
    }
    // Selects "c", which the sort moves from row 2 to row 4.
    box->Select(2);
    box->userClickedLabel(0);
    EXPECT_EQ(cells(box, 0), (std::vector<std::string>{"A", "a", "b", "B", "c"}));
    // The selection stays with its row.
    EXPECT_EQ(box->CurrentSelection(), 4);
    box->userClickedLabel(0);
    // This is not the first result read backwards, which would give c, B, b, a, A. Only the
    // comparison turns round; equal texts keep their order, so "b" stays before "B" and "A" before
    // "a".
    EXPECT_EQ(cells(box, 0), (std::vector<std::string>{"c", "b", "B", "A", "a"}));
    // Column B lacks the sort flag, so the click changes neither the sort key nor the rows.
    box->userClickedLabel(1);
    EXPECT_EQ(box->SortKey(), 0);
    EXPECT_EQ(cells(box, 0), (std::vector<std::string>{"c", "b", "B", "A", "a"}));
}

}  // namespace
