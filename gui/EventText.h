// Pending event entries of a window, each a whole text ending in "|".
//
// Entries are kept one by one so that message$ can hand out whole entries up
// to its limit and leave the rest for its next call: no entry is ever cut.
#pragma once

#include <deque>
#include <string>

class EventText {
public:
    void Append(std::string entry) { entries.push_back(std::move(entry)); }
    void MakeEmpty() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }
    size_t CountEntries() const { return entries.size(); }

    // Moves whole entries, oldest first, to the end of *text while it stays
    // within `limit` bytes. An entry longer than the limit on its own is moved
    // when *text is still empty, so that it cannot block the rest for ever.
    // Answers true when every entry was moved.
    bool TakeInto(std::string *text, size_t limit) {
        while (!entries.empty()) {
            const std::string &entry = entries.front();
            if (text->size() + entry.size() > limit && !text->empty()) return false;
            text->append(entry);
            entries.pop_front();
            if (text->size() > limit) return entries.empty();
        }
        return true;
    }

    // All entries joined, for dumps.
    std::string Text() const {
        std::string text;
        for (const std::string &entry : entries) text += entry;
        return text;
    }

private:
    std::deque<std::string> entries;
};
