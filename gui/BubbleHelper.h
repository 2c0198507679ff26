// The help bubbles (tooltips) of the whole application: which views have a
// help text, and the small window that shows one under the resting pointer.
//
// One BubbleHelper serves the application; the application object owns it
// and feeds it from TOOLTIP and TOOLTIP COLOUR. The pointer is polled on the
// GUI thread, from a timer, so the help list, the colours and the views are
// only ever touched there and need no lock; nothing in a poll waits.
//
// The polls follow a small state machine:
// - idle, every 100 ms: a poll that finds the pointer where the last one did,
//   with no button down, counts as still; the 7th still poll in a row looks
//   up the view under the pointer and its help (or its container's, and so
//   on up), and shows it 20 pixels below the pointer;
// - shown, every 200 ms: the bubble goes at the first poll that finds the
//   pointer moved or a button down, or once its reading time (one poll per
//   byte of the text, at least 20, and one more) is up; a button pressed in
//   one of the program's windows hides it at once;
// - hidden after a show, every 200 ms: until the pointer has left the point
//   where the bubble showed, so the same tip does not come back there.
//
// The clock is a timer on the GUI thread; a test can take it over
// (setManualClock) and run the polls itself (advance), tick by tick, without
// waiting.
//
// The bubble's window is made at its first show: a borderless tooltip window
// above all others, titled "_TOOLTIPWINDOW", that never takes the focus or
// the keyboard and lets the pointer's clicks through to what lies below it
// (it lies over the next button of a column). message$ leaves it out because
// it is not one of the program's windows, whatever its title. A tip shows
// only while the pointer is over a view of the program that is visible on
// the screen, not where another program's window covers it, and always lies
// wholly on the screen, cut to its size.
//
// A help entry keeps a guard on its view's widget: once the view is deleted
// the entry is dead and is dropped, so no entry outlives its view and a new
// view (with the same id, or even at the same address) never inherits it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "InterfaceDefs.h"
#include "Rect.h"

class BView;
class BWindow;
class BubbleView;
class PressWatcher;

class BubbleHelper {
public:
    // What the bubble is doing, for the test agent.
    enum class State { Idle, Shown, HiddenAfterShow };

    // Polling intervals in milliseconds, and the number of still polls after
    // which a tip shows.
    static constexpr int kIdleInterval = 100;
    static constexpr int kShownInterval = 200;
    static constexpr int kStillPolls = 7;
    // The reading time of a tip counts at least this many polls.
    static constexpr size_t kMinimumReadingPolls = 20;
    // The pointer's distance to the top of the bubble below it.
    static constexpr float kPointerDistance = 20;

    BubbleHelper();
    virtual ~BubbleHelper();

    BubbleHelper(const BubbleHelper &) = delete;
    BubbleHelper &operator=(const BubbleHelper &) = delete;

    // Starts polling with the real clock (GUI thread, once Qt runs).
    void start();

    // Sets, replaces or (text null) removes the help of a view; the entry
    // moves to the end of the list.
    void SetHelp(BView *view, const char *text);
    // The view's own help, or null.
    const char *GetHelp(BView *view);
    // The help shown for a view: its own, else its container's, and so on.
    const char *HelpFor(BView *view);
    int32 CountHelp();
    // The entries in their order (for the test agent).
    BView *HelpViewAt(int32 index);
    const char *HelpTextAt(int32 index);

    // The bubble's colours; both are opaque and take effect at the next show.
    void SetColor(rgb_color color) { bubbleColor = opaque(color); }
    void SetTextColor(rgb_color color) { textColor = opaque(color); }
    rgb_color Color() const { return bubbleColor; }
    rgb_color TextColor() const { return textColor; }

    // One poll of the pointer; answers the milliseconds until the next one.
    int Poll();

    // The test clock: with it the timer stops and only advance polls, each
    // poll when its time on the test clock has come. Switching either way
    // starts the state machine afresh (the next poll sees a movement).
    void setManualClock(bool manual);
    bool manualClock() const { return manual; }
    // Moves the test clock on by that many milliseconds.
    void advance(int milliseconds);

    // The view under a point of the screen: of the application's windows in
    // their order (the bubble's left out), the first one that shows a view
    // there.
    BView *FindView(BPoint where) const;
    // Sizes, places and shows the bubble for a text at the pointer position.
    void DisplayHelp(const char *text, BPoint where);
    void ShowBubble(BPoint where);
    void HideBubble();

    // What the bubble shows, for the test agent.
    State state() const { return current; }
    BWindow *Window() const { return bubbleWindow; }
    bool BubbleShown() const;
    const std::string &BubbleText() const { return shownText; }
    // The colours the bubble was last shown in.
    rgb_color ShownColor() const;
    rgb_color ShownTextColor() const;

    // A mouse button went down in one of the program's windows: a shown
    // bubble goes at once.
    void buttonPressed();

    // For the bubble's window when it goes (it may be closed from outside).
    void windowGone();

private:
    struct HelpEntry {
        BView *view;
        QPointer<QWidget> alive;  // null once the view is gone
        std::string text;
    };

    static rgb_color opaque(rgb_color color) {
        color.alpha = 255;
        return color;
    }
    void dropDeadEntries();
    void buildBubble();
    // The pointer's place on the screen and the buttons held.
    void readPointer(BPoint *where, uint32 *buttons) const;
    int pollIdle(BPoint where, uint32 buttons);
    int pollShown(BPoint where, uint32 buttons);
    int pollHidden(BPoint where);
    void schedule(int milliseconds);

    std::vector<HelpEntry> helpList;
    BWindow *bubbleWindow = nullptr;
    BubbleView *bubbleView = nullptr;
    rgb_color bubbleColor = make_color(255, 255, 130);
    rgb_color textColor = make_color(0, 0, 0);

    std::unique_ptr<QTimer> timer;
    std::unique_ptr<PressWatcher> pressWatcher;
    bool manual = false;
    int manualDue = kIdleInterval;  // test clock: milliseconds to the next poll

    State current = State::Idle;
    bool havePosition = false;
    BPoint lastPosition;
    int stillPolls = 0;
    BPoint shownAt;
    size_t readingPolls = 0;
    size_t shownPolls = 0;
    std::string shownText;
};
