/*
 * Looks values up by name and index. The typed Find methods share find, then check that the
 * variant holds the wanted type before they write, so a failed call leaves the caller's variable
 * as it was.
 */
#include "Message.h"

// The answer points into the field's own vector, so adding another value under that name may leave
// it dangling.
const BMessage::Value *BMessage::find(const char *name, int32 index) const {
    auto field = fields.find(name);
    if (field == fields.end() || index < 0 || size_t(index) >= field->second.size())
        return nullptr;
    return &field->second[size_t(index)];
}

int32 BMessage::CountValues(const char *name) const {
    auto field = fields.find(name);
    return field == fields.end() ? 0 : int32(field->second.size());
}

status_t BMessage::FindInt32(const char *name, int32 *value, int32 index) const {
    const Value *found = find(name, index);
    // Nothing is converted: after AddString with "5", FindInt32 on that name answers
    // B_NAME_NOT_FOUND.
    if (!found || !std::holds_alternative<int32>(*found)) return B_NAME_NOT_FOUND;
    *value = std::get<int32>(*found);
    return B_OK;
}

status_t BMessage::FindString(const char *name, std::string *value, int32 index) const {
    const Value *found = find(name, index);
    if (!found || !std::holds_alternative<std::string>(*found)) return B_NAME_NOT_FOUND;
    *value = std::get<std::string>(*found);
    return B_OK;
}

status_t BMessage::FindPointer(const char *name, const void **value, int32 index) const {
    const Value *found = find(name, index);
    if (!found || !std::holds_alternative<const void *>(*found)) return B_NAME_NOT_FOUND;
    *value = std::get<const void *>(*found);
    return B_OK;
}

status_t BMessage::FindPoint(const char *name, BPoint *value, int32 index) const {
    const Value *found = find(name, index);
    if (!found || !std::holds_alternative<BPoint>(*found)) return B_NAME_NOT_FOUND;
    *value = std::get<BPoint>(*found);
    return B_OK;
}

status_t BMessage::FindRef(const char *name, std::string *path, int32 index) const {
    const Value *found = find(name, index);
    // Ref is a type apart from std::string, so a path added with AddString is not found here, nor
    // a ref by FindString.
    if (!found || !std::holds_alternative<Ref>(*found)) return B_NAME_NOT_FOUND;
    *path = std::get<Ref>(*found).path;
    return B_OK;
}
