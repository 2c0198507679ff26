// Which process the test agent's script is for (agent/TestAgent.h).
//
// A test names the script in QEL_TEST_AGENT. A program may start copies of
// itself (through SYSTEM, a shell, ...), which inherit the environment; they
// must not play the script written for the process the test started. So each
// executable, at its start and before any thread exists, takes the setting
// for itself:
//
//   QEL_TEST_AGENT          the script of the process that QEL_TEST_AGENT_PROCESS names
//   QEL_TEST_AGENT_PROCESS  that process's id
//   QEL_TEST_AGENT_COPIES   the script for the copies it starts, when its
//                           script names one with a line "copies FILE"
//
// The process the test started finds no process id yet and takes the
// script. A started copy finds another process's id: it takes the copies'
// script in its place, or, when there is none, drops the setting, so that
// neither it nor what it starts plays anything. The copies' script may name
// a script for its own copies in turn. FILE is relative to the folder of the
// script that names it.
//
// Both sides use this: the executable takes the setting (QelMain.cpp), the
// GUI module asks whose it is (test_agent_script) and the agent reads its
// script with the same word rules (split_test_agent_line).
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

constexpr const char *kTestAgentScript = "QEL_TEST_AGENT";
constexpr const char *kTestAgentProcess = "QEL_TEST_AGENT_PROCESS";
constexpr const char *kTestAgentCopies = "QEL_TEST_AGENT_COPIES";

// True for a comment line: its first non-blank character is '#'; whatever
// follows is not read, unpaired quotes included.
inline bool is_test_agent_comment(const std::string &line) {
    size_t first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] == '#';
}

// Splits a script line into words: blanks separate them, "double quotes" keep
// blanks in a word (\" and \\ inside them). False for an unterminated quote.
inline bool split_test_agent_line(const std::string &line, std::vector<std::string> *words) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) i++;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            i++;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) c = line[i++];
                word += c;
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words->push_back(word);
    }
    return true;
}

// The script that the script at `path` names for started copies, as an
// absolute path; empty when it names none (or cannot be read: the process
// that owns it reports that).
inline std::string test_agent_copies_script(const std::string &path) {
    // C streams: the executable's start must not set up C++ streams.
    FILE *file = fopen(path.c_str(), "r");
    if (!file) return "";
    std::string copies;
    bool found = false;
    char *buffer = nullptr;
    size_t size = 0;
    ssize_t length;
    while (!found && (length = getline(&buffer, &size, file)) >= 0) {
        std::string line(buffer, size_t(length));
        if (!line.empty() && line.back() == '\n') line.pop_back();
        std::vector<std::string> words;
        if (is_test_agent_comment(line) || !split_test_agent_line(line, &words) || words.size() != 2 ||
            words[0] != "copies")
            continue;
        copies = words[1];
        found = true;
    }
    free(buffer);
    fclose(file);
    if (copies.empty() || copies[0] == '/') return copies;
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    if (folder.empty() || folder[0] != '/') {
        char current[4096];
        if (!getcwd(current, sizeof current)) return copies;
        folder = std::string(current) + "/" + folder;
    }
    return folder + copies;
}

// At the start of the process, before any thread exists (setenv is not
// safe beside other threads).
inline void take_test_agent_setting() {
    const char *script = getenv(kTestAgentScript);
    if (!script || !*script) return;
    std::string self = std::to_string(getpid());
    const char *owner = getenv(kTestAgentProcess);
    if (owner && *owner && self != owner) {
        const char *copies = getenv(kTestAgentCopies);
        if (!copies || !*copies) {
            unsetenv(kTestAgentScript);
            unsetenv(kTestAgentProcess);
            unsetenv(kTestAgentCopies);
            return;
        }
        setenv(kTestAgentScript, copies, 1);
    }
    setenv(kTestAgentProcess, self.c_str(), 1);
    std::string ownCopies = test_agent_copies_script(getenv(kTestAgentScript));
    if (ownCopies.empty())
        unsetenv(kTestAgentCopies);
    else
        setenv(kTestAgentCopies, ownCopies.c_str(), 1);
}

// The script this process plays, or null: none is set, or it is another
// process's.
inline const char *test_agent_script() {
    const char *script = getenv(kTestAgentScript);
    const char *owner = getenv(kTestAgentProcess);
    if (!script || !*script || !owner || std::to_string(getpid()) != owner) return nullptr;
    return script;
}
