// Entries of the file system, and the file panel that lets the user choose
// one.
//
// An entry_ref names an entry by its absolute path (as the "refs" of a message
// do, Message.h). A BEntry is an entry whose folder exists; the entry itself
// need not (a file about to be saved). Paths are made absolute against the
// current folder and cleaned of ".", ".." and symbolic links in the folder
// part; the last part is followed only when asked to.
//
// The file panel is Qt's own file dialog (never the desktop's native one, so
// that it behaves the same everywhere and the test agent can drive it). It is
// made and set up on any thread; Show() opens it on the GUI thread and returns
// at once. Its answers go as messages to its target: B_REFS_RECEIVED with the
// chosen entries under "refs" (open panel), B_SAVE_REQUESTED with the folder
// under "directory" and the typed name under "name" (save panel); then, when
// the panel closes for any reason (a choice, its cancel button, its window's
// close button), B_CANCEL. So a choice always arrives before B_CANCEL.
//
// A save panel does not ask before an existing file is chosen: the program
// gets the path and decides.
#pragma once

#include <string>
#include <vector>

#include "Looper.h"
#include "Message.h"
#include "SupportDefs.h"

class QFileDialog;

enum : uint32 {
    B_REFS_RECEIVED = four_cc('R', 'R', 'C', 'V'),
    B_SAVE_REQUESTED = four_cc('S', 'A', 'V', 'E'),
    B_CANCEL = four_cc('_', 'C', 'N', 'L'),
};

// Node flavours: what an open panel lets the user choose.
enum : uint32 {
    B_FILE_NODE = 0x01,
    B_SYMLINK_NODE = 0x02,
    B_DIRECTORY_NODE = 0x04,
    B_ANY_NODE = 0x07,
};

enum file_panel_mode : uint32 {
    B_OPEN_PANEL = 0,
    B_SAVE_PANEL = 1,
};

struct entry_ref {
    std::string path;  // absolute
};

// The user's home folder, where file panels start by default: $HOME, else
// the account's home, else "/".
std::string user_home_directory();

class BEntry {
public:
    BEntry() = default;
    explicit BEntry(const char *path, bool traverse = false) { SetTo(path, traverse); }
    explicit BEntry(const entry_ref *ref, bool traverse = false) { SetTo(ref, traverse); }

    // B_BAD_VALUE for an empty path, B_NAME_NOT_FOUND when the folder does not
    // exist; the entry is then unset (InitCheck answers the same; B_ERROR for
    // an entry never set).
    status_t SetTo(const char *path, bool traverse = false);
    status_t SetTo(const entry_ref *ref, bool traverse = false);
    // The entry `name` in the folder `directory`.
    status_t SetTo(const entry_ref *directory, const char *name, bool traverse = false);
    void Unset();

    status_t InitCheck() const { return status; }
    bool Exists() const;
    bool IsFile() const;
    bool IsDirectory() const;
    status_t GetRef(entry_ref *ref) const;
    // The absolute path, of any length.
    status_t GetPath(std::string *path) const;

private:
    std::string path;
    status_t status = B_ERROR;
};

class BFilePanel {
public:
    // The target and the start directory are copied; null directory: the
    // user's home folder. A directory that does not exist gives the nearest
    // folder above it that does, a file the folder that holds it. The filter
    // and the message are not supported (the answers are the standard
    // messages).
    BFilePanel(file_panel_mode mode = B_OPEN_PANEL, BMessenger *target = nullptr,
               const entry_ref *directory = nullptr, uint32 nodeFlavors = 0,
               bool allowMultipleSelection = true, BMessage *message = nullptr,
               void *filter = nullptr, bool modal = false, bool hideWhenDone = true);
    // Any thread: the dialog goes on the GUI thread (waiting for it there
    // when called from elsewhere).
    ~BFilePanel();

    BFilePanel(const BFilePanel &) = delete;
    BFilePanel &operator=(const BFilePanel &) = delete;

    // Set-up, before Show().
    void SetTitle(const char *title);
    void SetSaveText(const char *text);
    void SetPanelDirectory(const entry_ref *directory);
    void SetTarget(BMessenger target) { this->target = target; }

    // Opens the panel on the GUI thread; returns at once.
    void Show();

    file_panel_mode PanelMode() const { return mode; }

    // For the test agent, on the GUI thread: the panels on screen, oldest
    // first, and the dialog each shows.
    static std::vector<BFilePanel *> Shown();
    QFileDialog *Dialog() const { return dialog; }
    const char *Title() const { return title.c_str(); }
    uint32 NodeFlavors() const { return nodeFlavors; }

private:
    void open();
    void finished(bool accepted);

    file_panel_mode mode;
    BMessenger target;
    std::string directory;
    uint32 nodeFlavors;
    bool allowMultipleSelection;
    bool modal;
    bool hideWhenDone;
    std::string title;
    std::string saveText;
    bool answered = false;
    QFileDialog *dialog = nullptr;
};
