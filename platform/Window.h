// A window: a top-level Qt widget with the views added to it.
//
// The window keeps its frame (the content area on the screen, edges included)
// in floats, its size limits, and its look, feel and flags exactly as they were
// set, so that they can be read back; applyHints() carries them out as far as
// Qt and the window manager allow (a look without a title bar, buttons left
// out, staying on top, modality, fixed width or height). B_NOT_MOVABLE,
// B_WILL_ACCEPT_FIRST_CLICK, B_AVOID_FRONT and B_NO_WORKSPACE_ACTIVATION have
// no Qt counterpart and are only stored.
//
// A window starts hidden. Its close button asks QuitRequested(); the window
// quits (and is deleted) only when that answers true. Where no window manager
// runs (Qt's offscreen platform), the window does its part: when the active
// window is hidden or quits, the program's window that was active before it
// (else its newest shown one) becomes active; alerts and file panels hand
// activation back in the same way when they close (hand_on_activation).
// A message posted to the
// window reaches MessageReceived at once: everything runs on the GUI thread,
// and a control that sends one may be gone by the time a queued message would
// arrive.
//
// Size changes reach the views through the resizing engine of View.h.
#pragma once

#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "InterfaceDefs.h"
#include "Message.h"
#include "Rect.h"

class BView;

class BWindow {
public:
    BWindow(BRect frame, const char *title, window_look look, window_feel feel, uint32 flags,
            uint32 workspace = B_CURRENT_WORKSPACE);
    virtual ~BWindow();

    BWindow(const BWindow &) = delete;
    BWindow &operator=(const BWindow &) = delete;

    virtual const char *ClassName() const { return "BWindow"; }

    void Show();
    void Hide();
    bool IsHidden() const { return hidden; }
    void Activate(bool active = true);
    bool IsActive() const;
    // Hides the window and deletes it with everything in it.
    virtual void Quit();

    // Hooks: a close request (the close button), and messages.
    virtual bool QuitRequested();
    virtual void MessageReceived(BMessage *message);
    // Hands a copy of the message to MessageReceived.
    void PostMessage(const BMessage &message);
    // The message being handled (a key or mouse event while a view's hook
    // runs), else null.
    BMessage *CurrentMessage() const { return currentMessage; }

    // Views at the top of the window, in the order they were added.
    void AddChild(BView *view);
    bool RemoveChild(BView *view);
    int32 CountChildren() const { return int32(children.size()); }
    BView *ChildAt(int32 index) const;
    BView *FindView(const char *name) const;

    // Geometry. Width() of the frame is right - left; the window shows
    // Width() + 1 pixels.
    BRect Frame() const { return frame; }
    BRect Bounds() const { return BRect(0, 0, frame.Width(), frame.Height()); }
    void MoveTo(float x, float y);
    void ResizeTo(float width, float height);
    void SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight);
    void GetSizeLimits(float *minWidth, float *maxWidth, float *minHeight, float *maxHeight) const;

    void SetTitle(const char *newTitle);
    const char *Title() const { return title.c_str(); }
    window_look Look() const { return look; }
    status_t SetLook(window_look newLook);
    window_feel Feel() const { return feel; }
    status_t SetFeel(window_feel newFeel);
    uint32 Flags() const { return flags; }
    status_t SetFlags(uint32 newFlags);

    // A stored switch (the views decide what they draw while it is off).
    void EnableUpdates() { updatesEnabled = true; }
    void DisableUpdates() { updatesEnabled = false; }
    bool UpdatesEnabled() const { return updatesEnabled; }

    QWidget *Widget() const { return widget; }

    // One line about the window for the test agent.
    virtual std::string Describe() const;

    // The layer's event plumbing (WindowWidget, views); not for GUI code.
    void setCurrentMessage(BMessage *message) { currentMessage = message; }
    void widgetResized(int width, int height);
    void widgetMoved(int x, int y);
    void closeRequested();

private:
    void applyHints();
    // Without a window manager: makes the window that one would make active
    // when this one goes (BApplication::nextActiveWindow) the active one.
    void handOnActivation();
    void applySizeConstraints();
    void layoutChildren(float dw, float dh);

    std::string title;
    BRect frame;
    window_look look;
    window_feel feel;
    uint32 flags;
    float minWidth = 0, maxWidth = 32768, minHeight = 0, maxHeight = 32768;
    bool hidden = true;
    bool updatesEnabled = true;
    std::vector<BView *> children;
    BMessage *currentMessage = nullptr;
    QPointer<QWidget> widget;
};

// Where no window manager runs: called when a top-level window that is none
// of the program's windows (an alert's, a file panel's) has been hidden. When
// it was the active window, or no window is active, the program's window that
// was active before it (else its newest shown one) becomes active, as a
// window manager makes it.
void hand_on_activation(QWidget *gone);
