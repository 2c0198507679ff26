// What the five attribute tools (catattr, addattr, rmattr, settype, query)
// share: the mapping of an attribute name onto a Linux extended attribute,
// reading, writing and removing one, and the form of their messages.
//
// An attribute NAME of a file is the extended attribute "user.NAME" in the
// user namespace; a file's type is the attribute BEOS:TYPE. Values are kept
// as the bytes given: no terminator is added, nothing is translated. Links
// are never followed: an attribute belongs to the link itself.
#pragma once

#include <optional>
#include <string>

namespace attribute_tool {

// The attribute that holds a file's type.
inline constexpr const char *kTypeAttribute = "BEOS:TYPE";

// "user." + name.
std::string linuxName(const std::string &name);

// The value, or nothing when the file has no such attribute or cannot be
// read; *error then holds why.
std::optional<std::string> read(const std::string &path, const std::string &name,
                                std::string *error);

// Sets the value in one step: an existing value is replaced, never removed
// first, so a failed write leaves the old value as it was.
bool write(const std::string &path, const std::string &name, const std::string &value,
           std::string *error);

bool remove(const std::string &path, const std::string &name, std::string *error);

// Writes "TOOL: TEXT" and a newline to standard error.
void complain(const char *tool, const std::string &text);

// Writes the usage text to standard error, or to standard output when it was
// asked for, and answers the exit status that goes with it.
int usage(const char *text, bool asked);

// Reads the options of a command line: "-h"/"--help" asks for the usage text,
// "--" ends the options; `takesType` lets "-t TYPE" through into *type.
// Answers the index of the first operand, or -1 after a bad option (with a
// message), or -2 when the usage text was asked for.
int readOptions(const char *tool, int argc, char **argv, bool takesType, std::string *type);

}  // namespace attribute_tool
