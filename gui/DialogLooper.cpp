/*
 * Records what a file panel answers and wakes the waiting dialog: a choice message sets or unsets
 * chosenEntry without waking anyone, and the B_CANCEL that follows releases the semaphore.
 */
#include "DialogLooper.h"

#include <string>

std::counting_semaphore<> *dialog_sem = nullptr;

namespace {

constexpr int32 kDialogPriority = 5;
constexpr int32 kPortCapacity = 100;

}  // namespace

DialogLooper::DialogLooper()
    : BLooper("DialogLooper", kDialogPriority, kPortCapacity), chosenEntry(new BEntry) {
    // Run comes last, after chosenEntry is allocated, so no message can reach the handler before
    // the entry exists.
    Run();
}

DialogLooper::~DialogLooper() = default;

void DialogLooper::MessageReceived(BMessage *message) {
    switch (message->what) {
    case B_REFS_RECEIVED: {
        std::string path;
        if (message->FindRef("refs", &path) == B_OK)
            chosenEntry->SetTo(path.c_str(), false);
        else
            chosenEntry->Unset();
        break;
    }
    case B_SAVE_REQUESTED: {
        std::string name;
        entry_ref directory;
        // A missing field unsets the entry.
        if (message->FindString("name", &name) == B_OK &&
            message->FindRef("directory", &directory.path) == B_OK)
            chosenEntry->SetTo(&directory, name.c_str(), false);
        else
            chosenEntry->Unset();
        break;
    }
    case B_CANCEL:
        if (dialog_sem) dialog_sem->release();
        break;
    default:
        break;
    }
}
