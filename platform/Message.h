// A message: a code (`what`) and named fields.
//
// Controls send messages to their window, the layer hands key, mouse and drop
// events to views as messages, and the application takes B_QUIT_REQUESTED as
// one. Each field name holds a list of values of one kind; Find* answer
// B_NAME_NOT_FOUND for a missing name or index, or a value of another kind.
// File references ("refs") are held as absolute paths.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "Rect.h"
#include "SupportDefs.h"

class BMessage {
public:
    BMessage() = default;
    explicit BMessage(uint32 what) : what(what) {}

    uint32 what = 0;

    void AddInt32(const char *name, int32 value) { add(name, value); }
    void AddString(const char *name, const std::string &value) { add(name, value); }
    void AddPointer(const char *name, const void *value) { add(name, value); }
    void AddPoint(const char *name, BPoint value) { add(name, value); }
    void AddRef(const char *name, const std::string &path) { add(name, Ref{path}); }

    status_t FindInt32(const char *name, int32 *value, int32 index = 0) const;
    status_t FindString(const char *name, std::string *value, int32 index = 0) const;
    status_t FindPointer(const char *name, const void **value, int32 index = 0) const;
    status_t FindPoint(const char *name, BPoint *value, int32 index = 0) const;
    status_t FindRef(const char *name, std::string *path, int32 index = 0) const;

    // Number of values under the name (0 when it is missing).
    int32 CountValues(const char *name) const;
    bool HasField(const char *name) const { return CountValues(name) > 0; }

private:
    struct Ref {
        std::string path;
    };
    using Value = std::variant<int32, std::string, const void *, BPoint, Ref>;

    void add(const char *name, Value value) { fields[name].push_back(std::move(value)); }
    const Value *find(const char *name, int32 index) const;

    std::map<std::string, std::vector<Value>> fields;
};
