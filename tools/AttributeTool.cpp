/*
 * Reads, sets and removes extended attributes through the Linux calls that act on a link itself,
 * and handles the options and messages of the command line tools. The three attribute functions
 * build their key with linuxName and, on failure, turn errno into text with describe; on success
 * *error stays untouched. A tool runs readOptions first and hands its negative answers to usage,
 * whose result is the exit status.
 */
#include "AttributeTool.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/xattr.h>

namespace attribute_tool {

std::string linuxName(const std::string &name) {
    return "user." + name;
}

// Own words where the system's text would puzzle a user: ENODATA, for one, reads "No data
// available".
static std::string describe(int code) {
    if (code == ENODATA) return "no such attribute";
    if (code == ENOTSUP) return "the file system keeps no user attributes here";
    if (code == E2BIG) return "the value is too large for this file system";
    if (code == ENOSPC) return "no room left for attributes on this file";
    return std::strerror(code);
}

std::optional<std::string> read(const std::string &path, const std::string &name,
                                std::string *error) {
    const std::string key = linuxName(name);
    // The value may change between asking for its size and reading it: ask
    // again when it has grown.
    for (;;) {
        ssize_t size = lgetxattr(path.c_str(), key.c_str(), nullptr, 0);
        if (size < 0) {
            *error = describe(errno);
            return std::nullopt;
        }
        std::string value(size_t(size), '\0');
        // An empty value skips the second call, because a size of 0 would ask for the length
        // again: had the value grown to 5 bytes meanwhile, the result would be five zero bytes.
        ssize_t got = size == 0 ? 0 : lgetxattr(path.c_str(), key.c_str(), value.data(), value.size());
        if (got >= 0) {
            // The value may also have shrunk: with 10 bytes expected and 6 read, the last 4 are
            // cut off.
            value.resize(size_t(got));
            return value;
        }
        if (errno != ERANGE) {
            *error = describe(errno);
            return std::nullopt;
        }
    }
}

bool write(const std::string &path, const std::string &name, const std::string &value,
           std::string *error) {
    const std::string key = linuxName(name);
    // Flags of 0 let the call both create and replace.
    if (lsetxattr(path.c_str(), key.c_str(), value.data(), value.size(), 0) != 0) {
        *error = describe(errno);
        return false;
    }
    return true;
}

bool remove(const std::string &path, const std::string &name, std::string *error) {
    const std::string key = linuxName(name);
    if (lremovexattr(path.c_str(), key.c_str()) != 0) {
        *error = describe(errno);
        return false;
    }
    return true;
}

void complain(const char *tool, const std::string &text) {
    std::fprintf(stderr, "%s: %s\n", tool, text.c_str());
}

int usage(const char *text, bool asked) {
    std::fputs(text, asked ? stdout : stderr);
    return asked ? 0 : 2;
}

int readOptions(const char *tool, int argc, char **argv, bool takesType, std::string *type) {
    int index = 1;
    while (index < argc) {
        const std::string word = argv[index];
        if (word == "--") return index + 1;
        if (word == "-h" || word == "--help") return -2;
        if (takesType && word == "-t") {
            if (index + 1 >= argc) {
                complain(tool, "-t needs a type");
                return -1;
            }
            *type = argv[index + 1];
            index += 2;
            continue;
        }
        // The joined form, "-tmime". A lone "-t" was handled above, and without takesType both end
        // as unknown options.
        if (takesType && word.rfind("-t", 0) == 0 && word.size() > 2) {
            *type = word.substr(2);
            index++;
            continue;
        }
        // A single "-" is an operand, not an option.
        if (word.size() > 1 && word[0] == '-') {
            complain(tool, "unknown option " + word);
            return -1;
        }
        return index;
    }
    // No operand is left, as after "-t mime" alone; callers find this by subtracting the index
    // from argc.
    return index;
}

}  // namespace attribute_tool
