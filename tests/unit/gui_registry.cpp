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
