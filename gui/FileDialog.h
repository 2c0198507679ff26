// File panels as calls that block the calling thread until the user has
// answered.
//
// The panel opens on the GUI thread and answers through a DialogLooper; the
// calling thread (the interpreter's; never the GUI thread, which must not
// wait) sleeps on `dialog_sem` meanwhile, and every window goes on handling
// its events. Each call answers a new entry that the caller owns: the chosen
// one, or an unset entry when the panel was cancelled or closed.
#pragma once

#include "FilePanel.h"
#include "SupportDefs.h"

class FileDialog {
public:
    // An open panel offering the node flavours given.
    static BEntry *OpenDialog(const char *title, const char *startPath, uint32 nodeFlavors);
    // A save panel; `fileName` (may be null) is proposed in its name field.
    static BEntry *SaveDialog(const char *title, const char *startPath, const char *fileName);

private:
    static BEntry *run(file_panel_mode mode, const char *title, const char *startPath,
                       uint32 nodeFlavors, const char *fileName);
};
