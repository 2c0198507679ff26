// A window of the program: a platform window that turns its controls'
// messages and its close requests into event entries.
//
// The entries wait in the window's pending text (EventText.h: the entries of
// controls, menus and close requests in the order the window handled them,
// and the files of the last drop on a drawing view of the window) until
// message$ collects them. The close
// button adds "<id>:_QuitRequested|" and leaves the window open: only WINDOW
// CLOSE closes it.
//
// Entry builders: each control message code (QelMessages.h) has a function
// that makes its entry from the message; the controls' own parts register
// theirs with setEntryBuilder. A code without a builder goes to the platform
// window's own handling.
//
// The menu and drop-box lists are filled by MENU and DROPBOX; the menus in
// them are views in this window's tree (a menu lies inside its menu bar), so
// that removing a view can forget exactly the menus inside it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EventText.h"
#include "Window.h"

class QelWindow : public BWindow {
public:
    // Builds the entry for a control message; false when the message makes
    // none (a list message with nothing selected).
    using EntryBuilder = std::function<bool(QelWindow &window, BMessage &message, std::string *entry)>;

    QelWindow(BRect frame, const char *title, const char *id, window_look look, window_feel feel,
              uint32 flags);
    ~QelWindow() override;

    const char *ClassName() const override { return "QelWindow"; }

    void MessageReceived(BMessage *message) override;
    bool QuitRequested() override;

    // The window's pending text (EventText.h).
    void addEntry(std::string entry) { PendingEvents::Append(*pending, std::move(entry)); }
    void replaceDrops(std::vector<std::string> entries) {
        PendingEvents::ReplaceDrops(*pending, std::move(entries));
    }
    const PendingEvents::Window &pendingText() const { return *pending; }

    // Forgets the menus and drop boxes that lie inside `view`.
    void forgetMenusInside(const BView *view);
    void forgetAllMenus();

    static void setEntryBuilder(uint32 code, EntryBuilder builder);

    std::string Describe() const override;

    std::vector<BView *> menuList;
    std::vector<std::string> menuNames;
    std::vector<BView *> dropBoxMenus;
    std::vector<std::string> dropBoxNames;
    // The resizing mode LAYOUT gives new views, or kStandardLayout for the
    // standard mode of each kind (Placement.h).
    static constexpr int32 kStandardLayout = -1;
    int32 layout = kStandardLayout;
    int32 updatesEnabled = 1;
    std::string windowId;

private:
    std::shared_ptr<PendingEvents::Window> pending = PendingEvents::Add();
};
