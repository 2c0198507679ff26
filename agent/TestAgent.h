// The test agent: plays a script of user actions against the running program.
//
// It is switched on only by the environment: QEL_TEST_AGENT=path names a
// script, which the agent starts reading on the GUI thread as soon as Qt runs.
// Nothing a BASIC program does can start it. The script is for the process
// the test started alone: the copies of itself that a program starts do not
// play it. A line "copies FILE" names the script that they play instead
// (FILE relative to the naming script's folder; the copies' script may name
// one for its own copies); without it they play nothing. The executable sorts
// this out at its start (TestAgentSetting.h).
//
// Each line of the script is one action: a name and its words, separated by
// blanks; "double quotes" keep blanks in a word (\" and \\ inside them). A
// line whose first non-blank character is '#' is a comment, whatever follows
// (its quotes need no pairing). Actions run one after another from Qt's
// event loop, so everything the program and the windows do between two
// actions happens in between.
//
// Actions that wait (wait-window, sleep, ...) are retried until they are
// satisfied or the timeout runs out (10 seconds unless `timeout` says
// otherwise). A failing action, an unknown action or a timeout prints
// "qel test agent: FILE:LINE: what" on standard error and ends the process
// with status 70, so a test can never pass by accident.
//
// Dumps and other reports go to standard error, or to the file that `output
// FILE` names (`output -` goes back to standard error). The file is appended
// to, one whole line at a time, so that the agents of several processes
// (the first and its copies) can share one file and every line stays.
//
// The pointer actions (move, click, doubleclick, press, release) and
// expect-focus also take a part of a view, named NAME:PART (see Target
// below), e.g. "cc:red" for the red field of the colour control cc;
// dump-focus names parts the same way.
//
// The GUI module installs the agent (installIfRequested); each family of
// actions is a file of its own here, which adds its actions with addAction.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Rect.h"
#include "View.h"

class BWindow;
class QWidget;

namespace TestAgent {

// Exit status of the process when the agent fails.
constexpr int kFailureStatus = 70;

// One line of the script: words[0] is the action's name.
struct Step {
    std::string file;
    int line = 0;
    std::vector<std::string> words;

    size_t count() const { return words.size(); }
    const std::string &word(size_t index) const;
};

enum class Outcome { Done, Again, Failed };

struct Result {
    Outcome outcome;
    std::string message;

    static Result done() { return {Outcome::Done, {}}; }
    // Not yet: run the same action again a little later, until the timeout.
    static Result again(std::string why = "timed out") { return {Outcome::Again, std::move(why)}; }
    static Result failed(std::string why) { return {Outcome::Failed, std::move(why)}; }
};

using Action = std::function<Result(const Step &)>;

// Adds an action; `usage` shows in the message for a wrong word count.
// minWords and maxWords count the words after the name (maxWords -1: any).
void addAction(const std::string &name, int minWords, int maxWords, const char *usage, Action action);

// When QEL_TEST_AGENT is set: adds every action and has the agent start on
// the GUI thread once Qt runs (GuiThread::addStartHook). Call before Qt
// starts, after the application object exists.
void installIfRequested();

// Starts the agent when QEL_TEST_AGENT is set, on the GUI thread.
void startIfRequested();

// The actions, each family in a file of its own.
void addWindowActions();       // WindowActions.cpp: windows, views, mouse, keyboard
void addControlActions();      // ControlActions.cpp: controls, lists, menus
void addDialogActions();       // DialogActions.cpp: alerts and file panels
void addApplicationActions();  // ApplicationActions.cpp: registry, events, pictures
void addDrawingActions();      // DrawingActions.cpp: fonts and pixels
void addTextActions();         // TextActions.cpp: typing into text views, their colours
void addTooltipActions();      // TooltipActions.cpp: help bubbles and their clock
void addBoxActions();          // BoxActions.cpp: tree and column boxes

// Helpers for actions.
// The window whose top view (a view added to the window itself) has the name.
BWindow *findWindow(const std::string &id);
// The first view with the name in the windows' trees, in window order.
BView *findView(const std::string &name);

// The first view with the name (as findView), when it is of the kind the
// action works on: again while no view has the name, failed at once when
// the view found is of another kind, so that an action aimed at the wrong
// kind of view never passes by doing nothing. `kind` names the kind in the
// messages ("list", "tree box").
template <class T>
Result findViewOfKind(const std::string &name, const char *kind, T **view) {
    BView *found = findView(name);
    *view = dynamic_cast<T *>(found);
    if (*view) return Result::done();
    if (!found) return Result::again("no " + std::string(kind) + " named '" + name + "'");
    return Result::failed("'" + name + "' is a " + found->ClassName() + ", not a " + kind);
}

// What a script can point at: a view by its name, or a part of a view,
// written NAME:PART. Parts: a colour control's number fields "red", "green"
// and "blue". A view whose own name holds ':' is found by that name first.
struct Target {
    BView *view = nullptr;
    QWidget *widget = nullptr;  // the view's widget, or the part's
    std::string name;           // as the script wrote it
};
// False when nothing answers the name yet (*why says what is missing).
bool findTarget(const std::string &name, Target *target, std::string *why);
// The name a script gives the widget: the view it belongs to (the inner
// widgets of a view, such as a text control's field, count as the view),
// with ":PART" for a part; empty when it belongs to no view.
std::string nameOfWidget(QWidget *widget);
// A number word; false (and a message in *error) when it is none.
bool number(const Step &step, size_t index, double *value, std::string *error);
// The text in double quotes, with backslashes, double quotes and line breaks
// escaped.
std::string quoted(const std::string &text);
// Writes one line to the agent's output.
void print(const std::string &line);
// Milliseconds since the current action first ran (for `sleep`).
double elapsedInStep();

}  // namespace TestAgent
