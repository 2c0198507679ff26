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
    // The window became the active one.
    void windowActivated(BWindow *window);
    // The window that a window manager makes active when `leaving` goes:
    // of the other shown windows that take the focus, the one active most
    // recently, else the last one made; null when there is none.
    BWindow *nextActiveWindow(const BWindow *leaving) const;

private:
    std::string signature;
    std::vector<BWindow *> windows;
    // The windows that have been active, the most recent last.
    std::vector<BWindow *> activated;
};

extern BApplication *be_app;

// The program name Run() hands to Qt (GuiThread.h).
void set_application_name(const char *programName);
