// addattr: sets an attribute of files to a value, replacing an existing value
// in one step (it is never removed first, so a failed write loses nothing).
#include <string>

#include "AttributeTool.h"

using namespace attribute_tool;

static const char kUsage[] =
    "usage: addattr [-t TYPE] [--] ATTRIBUTE VALUE FILE...\n"
    "Sets the attribute of each file to VALUE, replacing an old value.\n"
    "TYPE is string (the default) or mime; the value is stored as given.\n"
    "An attribute NAME is the file's extended attribute user.NAME.\n"
    "Exit status 0 when every file was changed, 1 otherwise.\n";

int main(int argc, char **argv) {
    std::string type = "string";
    int first = readOptions("addattr", argc, argv, true, &type);
    if (first == -2) return usage(kUsage, true);
    if (first < 0 || argc - first < 3) return usage(kUsage, false);
    if (type != "string" && type != "mime") {
        complain("addattr", "unknown type " + type + " (string or mime)");
        return 2;
    }
    const std::string name = argv[first];
    const std::string value = argv[first + 1];
    int status = 0;
    for (int i = first + 2; i < argc; i++) {
        std::string error;
        if (!write(argv[i], name, value, &error)) {
            complain("addattr", std::string(argv[i]) + ": " + name + ": " + error);
            status = 1;
        }
    }
    return status;
}
