// The view registry: the first entry of an id wins, also after removals and
// while entries are added behind a lookup's index.
#include <gtest/gtest.h>

#include "QelList.h"

namespace {

BView *fake(int n) {
    return reinterpret_cast<BView *>(uintptr_t(0x1000 * n));
}

TEST(RegistryTest, FirstEntryOfAnIdWinsThroughRemovals) {
    QelList list;
    list.AddView("a", fake(1), TYPE_QELVIEW);
    list.AddView("b", fake(2), TYPE_BOXVIEW);
    list.AddView("a", fake(3), TYPE_TABVIEW);
    EXPECT_EQ(list.GetView("a"), fake(1));
    EXPECT_EQ(list.GetType("b"), TYPE_BOXVIEW);
    EXPECT_EQ(list.ViewNum("missing"), -1);
    EXPECT_EQ(list.ViewNum(nullptr), -1);

    list.DelView("a");  // the first "a" goes; the second is found now
    EXPECT_EQ(list.GetView("a"), fake(3));
    EXPECT_EQ(list.ViewNum("a"), 1);
    list.AddView("a", fake(4), TYPE_QELVIEW);  // behind the one that is left
    EXPECT_EQ(list.GetView("a"), fake(3));

    list.DelView(fake(3));
    EXPECT_EQ(list.GetView("a"), fake(4));
    EXPECT_EQ(list.ViewNum("b"), 0);

    list.DelAll();
    EXPECT_EQ(list.GetView("a"), nullptr);
    list.AddView("a", fake(5), TYPE_QELVIEW);
    EXPECT_EQ(list.GetView("a"), fake(5));
}

// The pointer state read off the registry on another thread is that of the
// drawing view a drawing statement would find: the first entry of the id,
// when it is a drawing view in a window.
TEST(RegistryTest, PointerOfTheFirstDrawingEntry) {
    auto cell = [](int x, bool inWindow) {
        auto made = std::make_shared<PointerCell>();
        PointerState state;
        state.x = x;
        state.outside = 0;
        state.inWindow = inWindow;
        made->Set(state);
        return made;
    };
    QelList list;
    PointerState state;
    EXPECT_FALSE(list.ReadPointer("a", &state));
    EXPECT_FALSE(list.ReadPointer(nullptr, &state));
    list.AddView("a", fake(1), TYPE_QELVIEW, cell(1, true));
    list.AddView("a", fake(2), TYPE_QELVIEW, cell(2, true));
    list.AddView("b", fake(3), TYPE_BOXVIEW, cell(3, true));  // a box has no pointer state
    list.AddView("b", fake(4), TYPE_QELVIEW, cell(4, true));
    list.AddView("c", fake(5), TYPE_QELVIEW, cell(5, false));
    ASSERT_TRUE(list.ReadPointer("a", &state));
    EXPECT_EQ(state.x, 1);
    EXPECT_FALSE(list.ReadPointer("b", &state));
    EXPECT_FALSE(list.ReadPointer("c", &state));  // in no window

    list.DelView("a");
    ASSERT_TRUE(list.ReadPointer("a", &state));
    EXPECT_EQ(state.x, 2);
    list.DelView(fake(3));
    ASSERT_TRUE(list.ReadPointer("b", &state));
    EXPECT_EQ(state.x, 4);
    list.DelAll();
    EXPECT_FALSE(list.ReadPointer("b", &state));
}

TEST(RegistryTest, ManyViewsKeepTheirOwnEntries) {
    QelList list;
    for (int i = 0; i < 3000; i++) list.AddView(("v" + std::to_string(i)).c_str(), fake(i + 1), TYPE_QELVIEW);
    EXPECT_EQ(list.GetView("v2999"), fake(3000));
    EXPECT_EQ(list.ViewNum("v1500"), 1500);
    list.DelView("v0");
    EXPECT_EQ(list.ViewNum("v1500"), 1499);
    EXPECT_EQ(list.IdAt(0), std::string("v1"));
}

}  // namespace
