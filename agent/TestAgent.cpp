#include "TestAgent.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <QElapsedTimer>
#include <QTimer>

#include "Application.h"
#include "GuiThread.h"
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
    bool stepStarted = false;
    FILE *output = stderr;

    void schedule(int milliseconds) {
        QTimer::singleShot(milliseconds, [this] { runStep(); });
    }

    [[noreturn]] void fail(const Step &step, const std::string &message) {
        fflush(stdout);
        fprintf(stderr, "qel test agent: %s:%d: %s\n", step.file.c_str(), step.line,
                message.c_str());
        fflush(stderr);
        if (output != stderr) fflush(output);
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
            if (output != stderr) fclose(output);
            output = stderr;
            if (step.word(1) != "-") {
                output = fopen(step.word(1).c_str(), "w");
                if (!output) {
                    output = stderr;
                    return Result::failed("cannot write '" + step.word(1) + "'");
                }
            }
            return Result::done();
        }
        auto found = actions().find(name);
        if (found == actions().end()) return Result::failed("unknown action");
        const Entry &entry = found->second;
        int words = int(step.count()) - 1;
        if (words < entry.minWords || (entry.maxWords >= 0 && words > entry.maxWords))
            return Result::failed("usage: " + name + " " + entry.usage);
        return entry.action(step);
    }
};

Runner *runner = nullptr;

// Splits a script line into words; false for an unterminated quote.
bool splitLine(const std::string &line, std::vector<std::string> *words) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) i++;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            i++;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) c = line[i++];
                word += c;
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words->push_back(word);
    }
    return true;
}

}  // namespace

const std::string &Step::word(size_t index) const {
    static const std::string empty;
    return index < words.size() ? words[index] : empty;
}

void addAction(const std::string &name, int minWords, int maxWords, const char *usage,
               Action action) {
    actions()[name] = Entry{minWords, maxWords, usage, std::move(action)};
}

void installIfRequested() {
    const char *path = getenv("QEL_TEST_AGENT");
    if (!path || !*path) return;
    addWindowActions();
    addControlActions();
    addDialogActions();
    addApplicationActions();
    addDrawingActions();
    GuiThread::addStartHook(startIfRequested);
}

void startIfRequested() {
    const char *path = getenv("QEL_TEST_AGENT");
    if (!path || !*path || runner) return;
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
        if (!splitLine(line, &step.words)) runner->fail(step, "unterminated quote");
        if (step.words.empty() || step.words[0][0] == '#') continue;
        runner->steps.push_back(std::move(step));
    }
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

bool number(const Step &step, size_t index, double *value, std::string *error) {
    const std::string &text = step.word(index);
    char *end = nullptr;
    *value = strtod(text.c_str(), &end);
    if (text.empty() || *end != 0) {
        *error = "'" + text + "' is not a number";
        return false;
    }
    return true;
}

void print(const std::string &line) {
    FILE *output = runner ? runner->output : stderr;
    fprintf(output, "%s\n", line.c_str());
    fflush(output);
}

double elapsedInStep() {
    return runner && runner->stepStarted ? double(runner->stepTimer.elapsed()) : 0;
}

}  // namespace TestAgent
