// settype: sets the type of files (the attribute BEOS:TYPE).
#include <string>

#include "AttributeTool.h"

using namespace attribute_tool;

static const char kUsage[] =
    "usage: settype -t TYPE [--] FILE...\n"
    "Sets the type of each file, e.g. text/plain, kept in the extended\n"
    "attribute user.BEOS:TYPE.\n"
    "Exit status 0 when every file was changed, 1 otherwise.\n";

int main(int argc, char **argv) {
    std::string type;
    int first = readOptions("settype", argc, argv, true, &type);
    if (first == -2) return usage(kUsage, true);
    if (first < 0) return usage(kUsage, false);
    // An empty type is refused here, before any file is touched.
    if (type.empty()) {
        complain("settype", "no type given (-t TYPE)");
        return usage(kUsage, false);
    }
    // At least one file must remain: for `settype -t text/plain a b`, argc 5 less first 3 gives 2.
    if (argc - first < 1) return usage(kUsage, false);
    int status = 0;
    for (int i = first; i < argc; i++) {
        std::string error;
        // Nothing is undone on failure: files written earlier keep the new type, and the later
        // ones are still tried.
        if (!write(argv[i], kTypeAttribute, type, &error)) {
            complain("settype", std::string(argv[i]) + ": " + error);
            status = 1;
        }
    }
    return status;
}
