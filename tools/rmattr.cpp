// rmattr: removes an attribute from files.
#include <string>

#include "AttributeTool.h"

using namespace attribute_tool;

static const char kUsage[] =
    "usage: rmattr [--] ATTRIBUTE FILE...\n"
    "Removes the attribute from each file.\n"
    "An attribute NAME is the file's extended attribute user.NAME.\n"
    "Exit status 0 when it was removed from every file, 1 otherwise.\n";

int main(int argc, char **argv) {
    std::string type;
    int first = readOptions("rmattr", argc, argv, false, &type);
    // This comes before the test for negative results, which would otherwise take -2 as misuse.
    if (first == -2) return usage(kUsage, true);
    // The name and at least one file must remain: for `rmattr NAME a`, argc 3 less first 1 gives
    // 2.
    if (first < 0 || argc - first < 2) return usage(kUsage, false);
    const std::string name = argv[first];
    int status = 0;
    for (int i = first + 1; i < argc; i++) {
        std::string error;
        // A failure doesn't end the loop, and status stays 1 even if later files succeed.
        if (!remove(argv[i], name, &error)) {
            complain("rmattr", std::string(argv[i]) + ": " + name + ": " + error);
            status = 1;
        }
    }
    return status;
}
