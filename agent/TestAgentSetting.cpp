// Which process plays the test agent's script (TestAgentSetting.h), and how
// the script's lines are read (TestAgentScript.h). Both binaries hold this
// file: the executable takes the setting at its start, the GUI module's
// agent asks whose the script is and reads it.
#include "TestAgentSetting.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestAgentScript.h"

bool is_test_agent_comment(const std::string &line) {
    size_t first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] == '#';
}

bool split_test_agent_line(const std::string &line, std::vector<std::string> *words) {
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

namespace {

// The script that the script at `path` names for started copies, as an
// absolute path; empty when it names none (or cannot be read: the process
// that owns it reports that).
std::string test_agent_copies_script(const std::string &path) {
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

}  // namespace

// Before any thread exists: setenv is not safe beside other threads.
void take_test_agent_setting() {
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

const char *test_agent_script() {
    const char *script = getenv(kTestAgentScript);
    const char *owner = getenv(kTestAgentProcess);
    if (!script || !*script || !owner || std::to_string(getpid()) != owner) return nullptr;
    return script;
}
