// Which process plays the test agent's script: the executable takes the
// setting at its start (TestAgentSetting.h). A chain of copies is played
// here by changing the process id in the environment, as each copy finds it.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TestAgentScript.h"
#include "TestAgentSetting.h"

namespace {

// Each test gets a fresh folder and starts and ends with the three variables unset. The
// environment belongs to the whole process, so a value left behind would reach the next test.
class TestAgentSetting : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override {
        // A writable array, because mkdtemp puts the folder's real name over the X's in place.
        char pattern[] = "/tmp/qel-agent-setting-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        unsetenv(kTestAgentScript);
        unsetenv(kTestAgentProcess);
        unsetenv(kTestAgentCopies);
    }
    void TearDown() override {
        // rmdir removes only an empty folder, so the files go first. A test that writes a file
        // under another name has to add that name here; removing one that was never written does
        // no harm.
        for (const char *name : {"first", "second", "third"}) remove((folder + "/" + name).c_str());
        rmdir(folder.c_str());
        unsetenv(kTestAgentScript);
        unsetenv(kTestAgentProcess);
        unsetenv(kTestAgentCopies);
    }
    void write(const char *name, const char *text) {
        FILE *file = fopen((folder + "/" + name).c_str(), "w");
        ASSERT_NE(file, nullptr);
        fputs(text, file);
        fclose(file);
    }
    // Keeps an unset variable apart from an empty one, and never builds a string from null.
    static std::string variable(const char *name) {
        const char *value = getenv(name);
        return value ? value : "(unset)";
    }
    // What a copy started by this process finds: another process's id.
    static void startCopy() { setenv(kTestAgentProcess, "1", 1); }
};

TEST_F(TestAgentSetting, FirstProcessTakesTheScriptAndCopiesTheNamedOnes) {
    write("first", "# the first process\ncopies second\nwait-view ready\n");
    write("second", "copies \"/abs/third\"\n");
    std::string first = folder + "/first";
    setenv(kTestAgentScript, first.c_str(), 1);

    take_test_agent_setting();
    EXPECT_EQ(variable(kTestAgentProcess), std::to_string(getpid()));
    ASSERT_NE(test_agent_script(), nullptr);
    EXPECT_EQ(std::string(test_agent_script()), first);
    EXPECT_EQ(variable(kTestAgentCopies), folder + "/second");

    // Only the process id changes here, while the script variable still names "first"; the null
    // answer below therefore comes from the id alone.
    startCopy();
    EXPECT_EQ(test_agent_script(), nullptr);  // not before the copy takes it
    take_test_agent_setting();
    // The copies value has moved up to be the script, and the "copies" line of "second" has filled
    // the place it left. "/abs/third" is absolute, so it gets no folder in front.
    EXPECT_EQ(variable(kTestAgentScript), folder + "/second");
    EXPECT_EQ(variable(kTestAgentCopies), "/abs/third");
    EXPECT_EQ(std::string(test_agent_script()), folder + "/second");
}

TEST_F(TestAgentSetting, CopiesWithoutAScriptPlayNothing) {
    write("first", "wait-view ready\n");
    setenv(kTestAgentScript, (folder + "/first").c_str(), 1);
    take_test_agent_setting();
    EXPECT_EQ(variable(kTestAgentCopies), "(unset)");

    startCopy();
    take_test_agent_setting();
    // With no copies value to move up, the script and the process id are both cleared, so later
    // copies have nothing to inherit.
    EXPECT_EQ(test_agent_script(), nullptr);
    EXPECT_EQ(variable(kTestAgentScript), "(unset)");
    EXPECT_EQ(variable(kTestAgentProcess), "(unset)");
    // And neither do the copies it starts.
    take_test_agent_setting();
    EXPECT_EQ(test_agent_script(), nullptr);
}

TEST_F(TestAgentSetting, RelativeScriptNamesItsCopiesFromItsOwnFolder) {
    write("first", "copies second\n");
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    setenv(kTestAgentScript, "first", 1);
    take_test_agent_setting();
    EXPECT_EQ(std::string(test_agent_script()), "first");
    char current[4096];
    // Asked from the system rather than taken from folder, since getcwd gives the path with
    // symbolic links resolved and the two may differ.
    ASSERT_NE(getcwd(current, sizeof current), nullptr);
    EXPECT_EQ(variable(kTestAgentCopies), std::string(current) + "/second");
    ASSERT_EQ(chdir(before), 0);
}

TEST(TestAgentScriptLines, WordsAndQuotes) {
    std::vector<std::string> words;
    // Without the C++ escapes the line is: type "a \"b\" \\c", a tab, x and a carriage return.
    // Blanks, the tab and the carriage return only separate words, which leaves three.
    ASSERT_TRUE(split_test_agent_line("  type \"a \\\"b\\\" \\\\c\"\tx\r", &words));
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[1], "a \"b\" \\c");
    EXPECT_EQ(words[2], "x");
    words.clear();
    EXPECT_FALSE(split_test_agent_line("type \"open", &words));
}

TEST(TestAgentScriptLines, CommentsHoldAnything) {
    EXPECT_TRUE(is_test_agent_comment("# it's \"open"));
    EXPECT_TRUE(is_test_agent_comment(" \t#x"));
    // A # counts only as the first character after blanks; a blank line is no comment either.
    EXPECT_FALSE(is_test_agent_comment("type \"#\""));
    EXPECT_FALSE(is_test_agent_comment("   "));
}

}  // namespace
