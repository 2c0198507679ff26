// Pieces of the alerts, file panels and localisation that a BASIC case
// cannot reach one by one: cutting a translation at a character boundary,
// how entries resolve paths, and how the dialog looper takes a panel's
// answers.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "DialogLooper.h"
#include "FilePanel.h"
#include "GuiThread.h"
#include "Localization.h"
#include "gui_support.h"

namespace {

TEST(LocalizationTest, CutsTooLongTextsAtACharacterBoundary) {
    const std::string a = "\xc3\xa4";          // two bytes
    const std::string euro = "\xe2\x82\xac";   // three bytes
    const std::string clef = "\xf0\x9d\x84\x9e";  // four bytes
    struct Case {
        std::string text;
        size_t size;
        std::string expected;
    } cases[] = {
        {"abc", 8, "abc"},
        {"abcdefgh", 8, "abcdefg"},
        {a + a + a + a, 8, a + a + a},          // 7 bytes would split the fourth
        {"x" + a + a + a + a, 8, "x" + a + a + a},
        {euro + euro + euro, 8, euro + euro},   // 7 bytes: one byte of the third
        {"ab" + euro + euro, 8, "ab" + euro},
        {clef + clef, 8, clef},
        {"abc" + clef, 8, "abc" + clef},
        {"abcd" + clef, 8, "abcd"},
        {a, 2, ""},
        {"", 1, ""},
        // Bytes that are no UTF-8 are cut where they must be.
        {std::string(10, '\x80'), 8, std::string(7, '\x80')},
    };
    for (const Case &c : cases) {
        char buffer[16];
        memset(buffer, '#', sizeof buffer);
        copy_cut_at_character(buffer, c.size, c.text.data(), c.text.size());
        EXPECT_EQ(std::string(buffer), c.expected) << "size " << c.size;
        EXPECT_EQ(buffer[c.size], '#') << "wrote past the buffer";
    }
}

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qel-entry-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        mkdir((folder + "/docs").c_str(), 0700);
        std::ofstream(folder + "/docs/a.txt") << "a";
        symlink("docs/a.txt", (folder + "/link").c_str());
        ASSERT_EQ(getcwd(saved, sizeof saved), saved);
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(saved), 0);
        std::string command = "rm -rf '" + folder + "'";
        ASSERT_EQ(system(command.c_str()), 0);
    }

    std::string folder;
    char saved[4096];
};

TEST_F(EntryTest, ResolvesTheFolderAndKeepsAMissingLeaf) {
    struct Case {
        const char *path;
        bool traverse;
        status_t status;
        std::string expected;  // after the folder
        bool exists;
    } cases[] = {
        {"docs", false, B_OK, "/docs", true},
        {"docs/", false, B_OK, "/docs", true},
        {"./docs/../docs/a.txt", false, B_OK, "/docs/a.txt", true},
        {"docs/missing.txt", false, B_OK, "/docs/missing.txt", false},
        {"no/such.txt", false, B_NAME_NOT_FOUND, "", false},
        {"docs/a.txt/x", false, B_NAME_NOT_FOUND, "", false},
        {"", false, B_BAD_VALUE, "", false},
        {"link", false, B_OK, "/link", true},
        {"link", true, B_OK, "/docs/a.txt", true},
    };
    char real[4096];
    ASSERT_NE(realpath(folder.c_str(), real), nullptr);
    for (const Case &c : cases) {
        BEntry entry(c.path, c.traverse);
        EXPECT_EQ(entry.InitCheck(), c.status) << c.path;
        std::string path;
        EXPECT_EQ(entry.GetPath(&path), c.status) << c.path;
        if (c.status == B_OK) {
            EXPECT_EQ(path, std::string(real) + c.expected) << c.path;
        }
        EXPECT_EQ(entry.Exists(), c.exists) << c.path;
    }
    EXPECT_EQ(BEntry("/").InitCheck(), B_OK);
    entry_ref docs;
    ASSERT_EQ(BEntry("docs").GetRef(&docs), B_OK);
    BEntry named;
    EXPECT_EQ(named.SetTo(&docs, "new.txt"), B_OK);
    EXPECT_TRUE(named.InitCheck() == B_OK && !named.Exists());
    EXPECT_EQ(named.SetTo(&docs, ""), B_BAD_VALUE);
}

TEST(DialogLooperTest, KeepsTheChoiceAndWakesTheWaiterOnCancel) {
    gui_test_application();
    std::counting_semaphore<> semaphore(0);
    dialog_sem = &semaphore;
    DialogLooper *looper = new DialogLooper;
    BEntry *entry = looper->GetEntry();
    EXPECT_NE(entry->InitCheck(), B_OK);

    BMessage save(B_SAVE_REQUESTED);
    save.AddRef("directory", "/tmp");
    save.AddString("name", "chosen.txt");
    looper->PostMessage(save);
    std::string path;
    ASSERT_EQ(entry->GetPath(&path), B_OK);
    EXPECT_EQ(path, "/tmp/chosen.txt");

    // A save answer without its name, or an open answer without refs,
    // leaves nothing chosen.
    BMessage incomplete(B_SAVE_REQUESTED);
    incomplete.AddRef("directory", "/tmp");
    looper->PostMessage(incomplete);
    EXPECT_NE(entry->InitCheck(), B_OK);
    BMessage refs(B_REFS_RECEIVED);
    refs.AddRef("refs", "/tmp");
    looper->PostMessage(refs);
    EXPECT_EQ(entry->InitCheck(), B_OK);
    looper->PostMessage(BMessage(B_REFS_RECEIVED));
    EXPECT_NE(entry->InitCheck(), B_OK);

    EXPECT_FALSE(semaphore.try_acquire());
    looper->PostMessage(BMessage(B_CANCEL));
    EXPECT_TRUE(semaphore.try_acquire());

    looper->Lock();
    looper->Quit();
    GuiThread::call([] {});  // runs the looper's end
    // The entry belongs to the caller and outlives the looper.
    EXPECT_NE(entry->InitCheck(), B_OK);
    delete entry;
    dialog_sem = nullptr;
}

}  // namespace
