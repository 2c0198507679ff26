/*
 * Plays a script as a chain of single-shot timers on Qt's event loop. Actions are registered in a
 * table by name; startIfRequested parses the whole script into steps, and a single Runner then
 * looks up and runs one step per timer, moving on, retrying or ending the process according to the
 * Result. The lookup helpers walk the application's windows and views to match script names with
 * widgets in both directions. Reports go through print, which reads the output descriptor from the
 * Runner, so registration has to come before the first step runs.
 */
#include "TestAgent.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "Application.h"
#include "ColorControl.h"
#include "GuiThread.h"
#include "TestAgentScript.h"
#include "View.h"
#include "Window.h"

namespace TestAgent {


namespace {

// How often a waiting action is tried again.
constexpr int kRetryMilliseconds = 20;

struct Entry {
    int minWords;
    int maxWords;
    std::string usage;
    Action action;
};

// The table is built on first use, so it exists whenever addAction is called.
std::map<std::string, Entry> &actions() {
    static std::map<std::string, Entry> table;
    return table;
}

class Runner {
public:
    std::vector<Step> steps;
    size_t next = 0;
    double timeoutSeconds = 10;
    QElapsedTimer stepTimer;
    // Stays true while a step is retried, so that stepTimer measures from the first try and not
    // from the latest one.
    bool stepStarted = false;
    // The agent's output: standard error, or a file opened for appending,
    // which other processes' agents may write to as well.
    int output = STDERR_FILENO;

    // Returns at once; the step runs when control is back in the event loop. Each run of a step
    // schedules at most one successor, so two steps never overlap.
    void schedule(int milliseconds) {
        QTimer::singleShot(milliseconds, [this] { runStep(); });
    }

    [[noreturn]] void fail(const Step &step, const std::string &message) {
        // _exit skips the flushing of stdio buffers, so what the program has printed so far is
        // pushed out by hand first.
        fflush(stdout);
        fprintf(stderr, "qel test agent: %s:%d: %s\n", step.file.c_str(), step.line,
                message.c_str());
        fflush(stderr);
        _exit(kFailureStatus);
    }

    void runStep() {
        if (next >= steps.size()) return;
        const Step &step = steps[next];
        if (!stepStarted) {
            stepStarted = true;
            stepTimer.start();
        }
        Result result = runAction(step);
        switch (result.outcome) {
        case Outcome::Done:
            next++;
            stepStarted = false;
            schedule(0);
            break;
        case Outcome::Again:
            // Checked after the try, so a step runs at least once however short the timeout. With
            // 10 seconds, a try that ends at 10000 ms is still followed by another, and one that
            // ends at 10001 ms fails.
            if (stepTimer.elapsed() > qint64(timeoutSeconds * 1000))
                fail(step, step.word(0) + ": " + result.message);
            schedule(kRetryMilliseconds);
            break;
        case Outcome::Failed:
            fail(step, step.word(0) + ": " + result.message);
        }
    }

    Result runAction(const Step &step) {
        const std::string &name = step.word(0);
        // The names handled here are matched before the table, so an action registered under one
        // of them would never run. A new timeout holds for all later steps until it is changed
        // again.
        if (name == "timeout") {
            if (step.count() != 2) return Result::failed("usage: timeout SECONDS");
            double seconds;
            std::string error;
            if (!number(step, 1, &seconds, &error)) return Result::failed(error);
            timeoutSeconds = seconds;
            return Result::done();
        }
        if (name == "output") {
            if (step.count() != 2) return Result::failed("usage: output FILE|-");
            if (output != STDERR_FILENO) close(output);
            // Reset before opening, so that the closed descriptor is not kept and "-" needs no
            // further work.
            output = STDERR_FILENO;
            if (step.word(1) != "-") {
                // Appending, each line in one write: the lines of several
                // processes that write to the file all stay.
                output = open(step.word(1).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
                if (output < 0) {
                    output = STDERR_FILENO;
                    return Result::failed("cannot write '" + step.word(1) + "'");
                }
            }
            return Result::done();
        }
        // Read by the executable at its start (TestAgentSetting.h).
        if (name == "copies") {
            if (step.count() != 2) return Result::failed("usage: copies FILE");
            return Result::done();
        }
        auto found = actions().find(name);
        if (found == actions().end()) return Result::failed("unknown action");
        const Entry &entry = found->second;
        // The name itself is not counted: "dump-font a" has a count of 2 and 1 word. A negative
        // maxWords lifts the upper limit.
        int words = int(step.count()) - 1;
        if (words < entry.minWords || (entry.maxWords >= 0 && words > entry.maxWords))
            return Result::failed("usage: " + name + " " + entry.usage);
        return entry.action(step);
    }
};

Runner *runner = nullptr;

}  // namespace

// An index past the end gives a shared empty string, so actions can ask for optional words without
// checking the count.
const std::string &Step::word(size_t index) const {
    static const std::string empty;
    return index < words.size() ? words[index] : empty;
}

void addAction(const std::string &name, int minWords, int maxWords, const char *usage,
               Action action) {
    // A second registration under the same name replaces the first.
    actions()[name] = Entry{minWords, maxWords, usage, std::move(action)};
}

void installIfRequested() {
    if (!test_agent_script()) return;
    addWindowActions();
    addControlActions();
    addDialogActions();
    addApplicationActions();
    addDrawingActions();
    addTextActions();
    addTooltipActions();
    addBoxActions();
    GuiThread::addStartHook(startIfRequested);
}

void startIfRequested() {
    const char *path = test_agent_script();
    // A second call does nothing. The Runner is never deleted, because pending timers and print
    // keep using it.
    if (!path || runner) return;
    runner = new Runner;
    std::ifstream file(path);
    Step where;
    where.file = path;
    if (!file) runner->fail(where, "cannot read the script");
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        number++;
        Step step;
        step.file = path;
        step.line = number;
        // Tested before splitting, since an unpaired quote in a comment would otherwise end the
        // process.
        if (is_test_agent_comment(line)) continue;
        if (!split_test_agent_line(line, &step.words)) runner->fail(step, "unterminated quote");
        if (step.words.empty()) continue;
        runner->steps.push_back(std::move(step));
    }
    // Reached only when every line has been split, so an unterminated quote on the last line stops
    // the script before its first action.
    runner->schedule(0);
}

BWindow *findWindow(const std::string &id) {
    if (!be_app) return nullptr;
    for (int32 i = 0; i < be_app->CountWindows(); i++) {
        BWindow *window = be_app->WindowAt(i);
        for (int32 j = 0; j < window->CountChildren(); j++) {
            if (id == window->ChildAt(j)->Name()) return window;
        }
    }
    return nullptr;
}

BView *findView(const std::string &name) {
    if (!be_app) return nullptr;
    for (int32 i = 0; i < be_app->CountWindows(); i++) {
        if (BView *view = be_app->WindowAt(i)->FindView(name.c_str())) return view;
    }
    return nullptr;
}

namespace {

struct Part {
    std::string name;
    QWidget *widget;
};

// The parts a script can name in a view (TestAgent.h).
std::vector<Part> partsOf(BView *view) {
    std::vector<Part> parts;
    if (auto *colors = dynamic_cast<BColorControl *>(view)) {
        const char *names[] = {"red", "green", "blue"};
        for (int i = 0; i < 3; i++) {
            if (QWidget *field = colors->field(i))
                parts.push_back({names[i], field});
        }
    }
    return parts;
}

// The view of the tree whose widget is `widget`.
BView *viewWithWidget(BView *view, const QWidget *widget) {
    // The view itself is compared before its children, depth first.
    if (view->Widget() == widget) return view;
    for (int32 i = 0; i < view->CountChildren(); i++) {
        if (BView *found = viewWithWidget(view->ChildAt(i), widget)) return found;
    }
    return nullptr;
}

BView *viewWithWidget(const QWidget *widget) {
    for (int32 i = 0; be_app && i < be_app->CountWindows(); i++) {
        BWindow *window = be_app->WindowAt(i);
        for (int32 j = 0; j < window->CountChildren(); j++) {
            if (BView *found = viewWithWidget(window->ChildAt(j), widget)) return found;
        }
    }
    return nullptr;
}

}  // namespace

bool findTarget(const std::string &name, Target *target, std::string *why) {
    target->name = name;
    if (BView *view = findView(name)) {
        target->view = view;
        target->widget = view->Widget();
        return true;
    }
    // Splits at the last colon, so a view's name may hold colons too: "a:b:red" is part "red" of
    // view "a:b".
    size_t colon = name.rfind(':');
    BView *view = colon == std::string::npos ? nullptr : findView(name.substr(0, colon));
    if (!view) {
        *why = "no view named '" + name + "'";
        return false;
    }
    for (const Part &part : partsOf(view)) {
        if (part.name == name.substr(colon + 1)) {
            target->view = view;
            target->widget = part.widget;
            return true;
        }
    }
    *why = "'" + name.substr(0, colon) + "' has no part '" + name.substr(colon + 1) + "'";
    return false;
}

std::string nameOfWidget(QWidget *widget) {
    // Climbs from the widget to its ancestors until one is a view's own widget, and stops after
    // the top-level window, so a search never passes into the window's parent.
    for (QWidget *inner = widget; inner; inner = inner->isWindow() ? nullptr : inner->parentWidget()) {
        BView *view = viewWithWidget(inner);
        if (!view) continue;
        for (const Part &part : partsOf(view)) {
            // A part may have inner widgets of its own; these also answer to the part's name.
            if (part.widget == widget || part.widget->isAncestorOf(widget))
                return std::string(view->Name()) + ":" + part.name;
        }
        return view->Name();
    }
    return "";
}

bool number(const Step &step, size_t index, double *value, std::string *error) {
    const std::string &text = step.word(index);
    char *end = nullptr;
    *value = strtod(text.c_str(), &end);
    // strtod stops at the first character it can't use, so "12px" leaves end at "p" and is
    // refused. An empty word would leave end at the terminator and is tested separately. *value is
    // overwritten even on failure.
    if (text.empty() || *end != 0) {
        *error = "'" + text + "' is not a number";
        return false;
    }
    return true;
}

std::string quoted(const std::string &text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (c == '\n') {
            result += "\\n";
        } else {
            result += c;
        }
    }
    return result + "\"";
}

void print(const std::string &line) {
    int output = runner ? runner->output : STDERR_FILENO;
    std::string text = line + "\n";
    const char *rest = text.data();
    size_t left = text.size();
    // write may take only part of the text or be interrupted by a signal, so the loop goes on with
    // the rest. Any other error drops what is left without failing the step.
    while (left > 0) {
        ssize_t written = write(output, rest, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        rest += written;
        left -= size_t(written);
    }
}

double elapsedInStep() {
    // Gives 0 when no step is in progress; retries don't restart the count.
    return runner && runner->stepStarted ? double(runner->stepTimer.elapsed()) : 0;
}

}  // namespace TestAgent
