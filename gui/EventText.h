// Pending event entries of a window, each a whole text ending in "|".
//
// Entries are kept one by one so that message$ can hand out whole entries up
// to its limit and leave the rest for its next call: no entry is ever cut.
//
// The windows add entries on the GUI thread; message$ collects them on the
// interpreter's thread without waiting for the GUI thread (a poll loop would
// otherwise pay a round trip per call). So every window's pending text lives
// in PendingEvents, whose one lock is what "the window's lock" means for the
// pending text of each.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

class EventText {
public:
    void Append(std::string entry) { entries.push_back(std::move(entry)); }
    void MakeEmpty() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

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

// The pending texts of the program's windows, in the order the windows were
// made (the application's window order). Any thread.
namespace PendingEvents {

// One window's pending text: the entries of its controls, menus and close
// requests, and those of the last file drop on one of its drawing views.
struct Window {
    EventText messages;
    EventText drops;
};

// A new window's pending text, last in the order; Remove takes it out (what
// was pending goes with the window).
std::shared_ptr<Window> Add();
void Remove(const std::shared_ptr<Window> &window);

void Append(Window &window, std::string entry);
// The files of a drop replace those of an earlier one not yet collected.
void ReplaceDrops(Window &window, std::vector<std::string> entries);

bool IsEmpty(const Window &window);
std::string MessagesText(const Window &window);
std::string DropsText(const Window &window);

// Moves whole entries of every window, in order, each window's messages
// before its drops, to the end of *text up to `limit` bytes
// (EventText::TakeInto); what does not fit stays pending.
void Collect(std::string *text, size_t limit);

}  // namespace PendingEvents
