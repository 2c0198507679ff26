// catattr: prints an attribute of files.
//
// For each file one line: the file's name, " : ", the attribute's type,
// " : ", the value, a newline. The two leading fields never hold a ":" (one
// in the name, or a line break, is printed as "_"), so everything after the
// second ":" and its blank is the value, whatever the value holds.
#include <cstdio>
#include <string>

#include "AttributeTool.h"

using namespace attribute_tool;

static const char kUsage[] =
    "usage: catattr [--] ATTRIBUTE FILE...\n"
    "Prints the attribute of each file as \"FILE : TYPE : VALUE\" on one line\n"
    "(a value that holds line breaks goes on over the following lines).\n"
    "An attribute NAME is the file's extended attribute user.NAME.\n"
    "Exit status 0 when every file has the attribute, 1 otherwise.\n";

static std::string fieldText(const std::string &text) {
    std::string shown = text;
    for (char &c : shown)
        if (c == ':' || c == '\n') c = '_';
    return shown;
}

int main(int argc, char **argv) {
    std::string type;
    int first = readOptions("catattr", argc, argv, false, &type);
    if (first == -2) return usage(kUsage, true);
    if (first < 0 || argc - first < 2) return usage(kUsage, false);
    const std::string name = argv[first];
    int status = 0;
    for (int i = first + 1; i < argc; i++) {
        const std::string path = argv[i];
        std::string error;
        std::optional<std::string> value = read(path, name, &error);
        if (!value) {
            complain("catattr", path + ": " + name + ": " + error);
            status = 1;
            continue;
        }
        std::string line = fieldText(path) + " : string : ";
        line += *value;
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    if (std::fflush(stdout) != 0) {
        complain("catattr", "cannot write the output");
        return 1;
    }
    return status;
}
