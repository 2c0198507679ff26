/*
 * Translates messages that reach a window into text entries and keeps the window's lists of menus
 * and drop boxes. MessageReceived looks the message code up in a table of builder functions shared
 * by all windows of this class; the builder writes the entry and addEntry appends it to this
 * window's pending text. A close request takes the same last step without a builder. The lists
 * hold plain view pointers with names in parallel vectors, so both halves of a pair must be
 * removed together.
 */
#include "QelWindow.h"

#include <map>

#include "QelMessages.h"
#include "View.h"

namespace {

// Declared ahead because the table below refers to it, while its definition needs sourceName,
// which comes later.
bool plainEntry(QelWindow &, BMessage &message, std::string *entry);

// Push buttons and radio buttons report their id alone; the other codes get
// their builders from the parts that make those controls.
std::map<uint32, QelWindow::EntryBuilder> &builders() {
    // A local static is built on the first call, so setEntryBuilder also works when called during
    // the start-up initialisation of another source file.
    static std::map<uint32, QelWindow::EntryBuilder> table = {
        {QELBUTTON, plainEntry},
        {QELRADIOBUTTON, plainEntry},
    };
    return table;
}

// The id of the control that sent the message (its name).
std::string sourceName(const BMessage &message) {
    // The cast from a void pointer does no adjustment, so a sender must store the address of the
    // BView itself, and the view must still exist when the message is handled. Without a source
    // the name is empty and plainEntry produces just "|".
    const void *source = nullptr;
    if (message.FindPointer("source", &source) != B_OK || !source) return "";
    return static_cast<const BView *>(source)->Name();
}

// A button named "ok" gives the entry "ok|". The result is true in every case, so these controls
// always add an entry.
bool plainEntry(QelWindow &, BMessage &message, std::string *entry) {
    *entry = sourceName(message) + "|";
    return true;
}

}  // namespace

// The id is copied into windowId, so the caller's text need not outlive the call; a null id
// becomes an empty one.
QelWindow::QelWindow(BRect frame, const char *title, const char *id, window_look look,
                     window_feel feel, uint32 flags)
    : BWindow(frame, title, look, feel, flags), windowId(id ? id : "") {}

QelWindow::~QelWindow() {
    // Counterpart of PendingEvents::Add(), which the initialiser of the pending member calls for
    // each window.
    PendingEvents::Remove(pending);
}

void QelWindow::setEntryBuilder(uint32 code, EntryBuilder builder) {
    // Assignment through the index replaces a builder already registered for the code, so the last
    // registration wins, for existing windows as well.
    builders()[code] = std::move(builder);
}

void QelWindow::MessageReceived(BMessage *message) {
    auto found = builders().find(message->what);
    if (found == builders().end()) {
        BWindow::MessageReceived(message);
        return;
    }
    std::string entry;
    // When the builder returns false the message is dropped: no entry is added and the base class
    // does not see it.
    if (found->second(*this, *message, &entry)) addEntry(std::move(entry));
}

bool QelWindow::QuitRequested() {
    addEntry(windowId + ":_QuitRequested|");
    return false;
}

// Call this while the views are still in the tree, because Contains is asked about each stored
// pointer. The view itself is not changed, and no menu is deleted here.
void QelWindow::forgetMenusInside(const BView *view) {
    // Runs from the back so that an erase moves only elements already visited; with three menus i
    // takes 2, 1, 0, and an empty list skips the loop. The name at the same index goes too, or
    // later names would belong to the wrong menus.
    for (size_t i = menuList.size(); i-- > 0;) {
        if (view->Contains(menuList[i])) {
            menuList.erase(menuList.begin() + long(i));
            menuNames.erase(menuNames.begin() + long(i));
        }
    }
    // The drop boxes have their own pair of lists and need the same backward walk.
    for (size_t i = dropBoxMenus.size(); i-- > 0;) {
        if (view->Contains(dropBoxMenus[i])) {
            dropBoxMenus.erase(dropBoxMenus.begin() + long(i));
            dropBoxNames.erase(dropBoxNames.begin() + long(i));
        }
    }
}

// Empties all four lists together, so that no name is left without its menu. No view is touched,
// so the pointers may already be stale when this is called.
void QelWindow::forgetAllMenus() {
    menuList.clear();
    menuNames.clear();
    dropBoxMenus.clear();
    dropBoxNames.clear();
}

std::string QelWindow::Describe() const {
    // The standard layout has to be tested before the conversion: its value is -1, which as uint32
    // would become 4294967295 and be taken for a resizing mode.
    return BWindow::Describe() + " id=\"" + windowId + "\" layout=" +
           (layout == kStandardLayout ? std::string("standard") : resizing_mode_name(uint32(layout))) +
           " updates=" + std::to_string(updatesEnabled);
}
