// The looper that takes a file panel's answers for FileDialog.
//
// A file panel answers with messages to its target (FilePanel.h). The
// looper keeps the choice in `chosenEntry` and, on B_CANCEL (which the panel
// sends whenever it closes, after a choice too), releases `dialog_sem`, on
// which the thread that opened the panel waits. The choice is recorded before
// the waiting thread wakes, and that thread reads it only after the release.
#pragma once

#include <semaphore>

#include "FilePanel.h"
#include "Looper.h"

// The semaphore of the dialog that is open: made with count 0 before the
// panel is shown, deleted after its answer; null while no dialog runs. There
// is never more than one dialog, since only the interpreter thread opens them.
extern std::counting_semaphore<> *dialog_sem;

class DialogLooper : public BLooper {
public:
    // Starts running at once, with an empty chosenEntry.
    DialogLooper();
    // Leaves chosenEntry to whoever took it with GetEntry.
    ~DialogLooper() override;

    void MessageReceived(BMessage *message) override;

    // The chosen entry (unset when nothing was chosen); the caller owns it.
    BEntry *GetEntry() const { return chosenEntry; }

private:
    BEntry *chosenEntry;
};
