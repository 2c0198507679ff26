// The test agent's script as the agent finds and reads it (TestAgent.h):
// the environment that names it, whether it is this process's (the executable
// sorted that out at its start, TestAgentSetting.h), and the rules for its
// lines, which the executable follows too when it looks for a line
// "copies FILE".
#pragma once

#include <string>
#include <vector>

constexpr const char *kTestAgentScript = "QEL_TEST_AGENT";
constexpr const char *kTestAgentProcess = "QEL_TEST_AGENT_PROCESS";
constexpr const char *kTestAgentCopies = "QEL_TEST_AGENT_COPIES";

// The script this process plays, or null: none is set, or it is another
// process's.
const char *test_agent_script();

// True for a comment line: its first non-blank character is '#'; whatever
// follows is not read, unpaired quotes included.
bool is_test_agent_comment(const std::string &line);

// Splits a script line into words: blanks separate them, "double quotes" keep
// blanks in a word (\" and \\ inside them). False for an unterminated quote.
bool split_test_agent_line(const std::string &line, std::vector<std::string> *words);
