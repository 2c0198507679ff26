// The test agent: plays a script of user actions against the running program.
//
// It is switched on only by the environment: QEL_TEST_AGENT=path names a
// script, which the agent starts reading on the GUI thread as soon as Qt runs.
// Nothing a BASIC program does can start it. Each line of the script is one
// action: a name and its words, separated by blanks; "double quotes" keep
// blanks in a word (\" and \\ inside them), and a line starting with '#' is a
// comment. Actions run one after another from Qt's event loop, so everything
// the program and the windows do between two actions happens in between.
//
// Actions that wait (wait-window, sleep, ...) are retried until they are
// satisfied or the timeout runs out (10 seconds unless `timeout` says
// otherwise). A failing action, an unknown action or a timeout prints
// "qel test agent: FILE:LINE: what" on standard error and ends the process
// with status 70, so a test can never pass by accident.
//
// Dumps and other reports go to standard error, or to the file that `output`
// names. The GUI module installs the agent (installIfRequested); each family
// of actions is a file of its own here, which adds its actions with
// addAction.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Rect.h"

class BView;
class BWindow;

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

// Helpers for actions.
// The window whose top view (a view added to the window itself) has the name.
BWindow *findWindow(const std::string &id);
// The first view with the name in the windows' trees, in window order.
BView *findView(const std::string &name);
// A number word; false (and a message in *error) when it is none.
bool number(const Step &step, size_t index, double *value, std::string *error);
// Writes one line to the agent's output.
void print(const std::string &line);
// Milliseconds since the current action first ran (for `sleep`).
double elapsedInStep();

}  // namespace TestAgent
