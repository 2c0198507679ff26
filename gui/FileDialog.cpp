#include "FileDialog.h"

#include <chrono>

#include "DialogLooper.h"

namespace {

// How long one wait for the answer lasts before it is tried again.
constexpr std::chrono::milliseconds kWaitSlice{10};

}  // namespace

BEntry *FileDialog::OpenDialog(const char *title, const char *startPath, uint32 nodeFlavors) {
    return run(B_OPEN_PANEL, title, startPath, nodeFlavors, nullptr);
}

BEntry *FileDialog::SaveDialog(const char *title, const char *startPath, const char *fileName) {
    return run(B_SAVE_PANEL, title, startPath, 0, fileName);
}

BEntry *FileDialog::run(file_panel_mode mode, const char *title, const char *startPath,
                        uint32 nodeFlavors, const char *fileName) {
    dialog_sem = new std::counting_semaphore<>(0);
    DialogLooper *looper = new DialogLooper;

    // The start folder: the path's entry, not following a link; a path that
    // gives none (empty, or its folder does not exist) starts in the home
    // folder. Without a path the panel starts there too.
    entry_ref start;
    bool haveStart = false;
    if (startPath) {
        BEntry entry(startPath, false);
        if (entry.GetRef(&start) != B_OK) {
            BEntry home(user_home_directory().c_str(), false);
            home.GetRef(&start);
        }
        haveStart = true;
    }

    BMessenger target(looper);
    BFilePanel *panel = new BFilePanel(mode, &target, haveStart ? &start : nullptr,
                                       mode == B_OPEN_PANEL ? nodeFlavors : 0, false, nullptr,
                                       nullptr, true, true);
    if (title) panel->SetTitle(title);
    if (mode == B_SAVE_PANEL && fileName) panel->SetSaveText(fileName);
    panel->Show();

    while (!dialog_sem->try_acquire_for(kWaitSlice)) {
    }

    BEntry *chosen = looper->GetEntry();
    looper->Lock();
    looper->Quit();
    delete panel;
    delete dialog_sem;
    dialog_sem = nullptr;
    return chosen;
}
