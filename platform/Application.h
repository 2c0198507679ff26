// The application: the process's one message loop and its list of windows.
//
// Run() turns the calling thread (the main thread) into the GUI thread of
// GuiThread.h: it sleeps until the GUI is first wanted and then runs Qt's event
// loop. Windows register themselves in creation order, which is the order
// WindowAt answers.
//
// The platform's quit shortcut, Command+Q (Ctrl+Q, KeyMap.h), works in every
// window: it posts B_QUIT_REQUESTED, which asks QuitRequested() and, when that
// answers true, ends the loop.
#pragma once

#include <string>
#include <vector>

#include "Message.h"
#include "SupportDefs.h"

class BWindow;

class BApplication {
public:
    explicit BApplication(const char *signature);
    virtual ~BApplication();

    BApplication(const BApplication &) = delete;
    BApplication &operator=(const BApplication &) = delete;

    const char *Signature() const { return signature.c_str(); }

    // Runs the message loop on the calling thread until Quit; answers the
    // loop's exit code.
    virtual int32 Run();
    // Ends the message loop (on the GUI thread).
    virtual void Quit();

    // Hooks.
    virtual bool QuitRequested();
    virtual void MessageReceived(BMessage *message);
    // Queues a message for the application: B_QUIT_REQUESTED asks
    // QuitRequested and quits when it agrees; others go to MessageReceived.
    void PostMessage(uint32 what);

    int32 CountWindows() const { return int32(windows.size()); }
    BWindow *WindowAt(int32 index) const;

    // For BWindow.
    void addWindow(BWindow *window);
    void removeWindow(BWindow *window);

private:
    std::string signature;
    std::vector<BWindow *> windows;
};

extern BApplication *be_app;

// The program name Run() hands to Qt (GuiThread.h).
void set_application_name(const char *programName);
