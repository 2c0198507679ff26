#include "GuiThread.h"

#include <clocale>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <atomic>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

namespace {

// How long one wake-up runs queued units before it lets Qt handle input and
// painting again: a long batch of drawing calls must not freeze the windows.
constexpr qint64 kSliceMilliseconds = 10;

const QEvent::Type kWakeEvent = QEvent::Type(QEvent::User + 1);

// The most units another thread may have waiting: a program that draws faster
// than the GUI records waits at post() until half of them have run, instead
// of piling up its calls (and the memory they hold) without bound. The GUI
// thread itself never waits there.
constexpr size_t kQueueLimit = 32768;

std::mutex mutex;
std::condition_variable condition;
bool startRequested = false;
bool isStarted = false;
std::thread::id guiThreadId;
std::vector<GuiThread::Unit> startHooks;

// Queued units; `wakePending` is true while a wake event is on its way, so
// that a burst of posts costs one Qt event.
std::deque<GuiThread::Unit> queue;
bool wakePending = false;
// Threads waiting in post() for the queue to drain, and the condition they
// wait on.
int posterWaiting = 0;
std::condition_variable drained;
// Units queued and units run to their end, for idle().
std::atomic<unsigned long long> unitsQueued{0};
std::atomic<unsigned long long> unitsDone{0};

class Dispatcher : public QObject {
public:
    bool event(QEvent *event) override {
        if (event->type() != kWakeEvent) return QObject::event(event);
        runSlice();
        return true;
    }

    // Runs queued units until the queue is empty or the slice is used up; in
    // the second case it wakes itself again behind the events now waiting.
    void runSlice() {
        QElapsedTimer timer;
        timer.start();
        // The clock is read every few units: most take far less time than
        // reading it.
        for (unsigned ran = 0;; ran++) {
            if (ran % 16 == 15 && timer.elapsed() >= kSliceMilliseconds) {
                std::lock_guard<std::mutex> lock(mutex);
                if (taken.empty() && queue.empty()) {
                    wakePending = false;
                } else {
                    QCoreApplication::postEvent(this, new QEvent(kWakeEvent));
                }
                return;
            }
            GuiThread::Unit unit;
            if (!nextUnit(&unit, true)) return;
            unit();
            unitsDone.fetch_add(1, std::memory_order_release);
        }
    }

    // Runs everything queued so far, at once (for call() on the GUI thread).
    void runAll() {
        GuiThread::Unit unit;
        while (nextUnit(&unit, false)) {
            unit();
            unitsDone.fetch_add(1, std::memory_order_release);
        }
    }

private:
    // Units taken from the queue in one go and not run yet, the earliest
    // first; only the GUI thread touches them. Taking them by the batch
    // spares the threads a lock of the queue for every unit.
    std::deque<GuiThread::Unit> taken;
    static constexpr size_t kTakenAtOnce = 256;

    // The next unit to run; false when none is waiting, and then, when
    // `endWake`, the wake-up ends (under the same lock that found the queue
    // empty, so that a unit posted just after wakes the thread again).
    bool nextUnit(GuiThread::Unit *unit, bool endWake) {
        if (taken.empty()) {
            std::lock_guard<std::mutex> lock(mutex);
            if (queue.empty()) {
                if (endWake) wakePending = false;
                return false;
            }
            bool full = queue.size() > kQueueLimit / 2;
            for (size_t i = 0; i < kTakenAtOnce && !queue.empty(); i++) {
                taken.push_back(std::move(queue.front()));
                queue.pop_front();
            }
            if (full && posterWaiting > 0 && queue.size() <= kQueueLimit / 2) drained.notify_all();
        }
        *unit = std::move(taken.front());
        taken.pop_front();
        return true;
    }
};

Dispatcher *dispatcher = nullptr;

// True while Qt opens the display, in run().
bool openingDisplay = false;

bool isSet(const char *name) {
    const char *value = getenv(name);
    return value && *value;
}

// Why Qt could not start: the window system or display that the environment
// named and that could not be reached.
std::string displayProblem() {
    auto named = [](const char *what, const char *variable) {
        return std::string("cannot open ") + what + " '" + getenv(variable) + "' named by " + variable;
    };
    if (isSet("QT_QPA_PLATFORM")) return named("the window system", "QT_QPA_PLATFORM");
    if (isSet("DISPLAY")) return named("the display", "DISPLAY");
    if (isSet("WAYLAND_DISPLAY")) return named("the display", "WAYLAND_DISPLAY");
    return "cannot open a display";
}

// Qt's own debug output and warnings would land in the program's standard
// error among the interpreter's messages; only its critical and fatal
// messages get through. A fatal message while the display is being opened
// means that Qt found no display it could use (its own advice, to reinstall
// the application, does not apply): the process ends with a message of ours
// and status 1, as after any fatal error, instead of aborting.
void qtMessageFilter(QtMsgType type, const QMessageLogContext &, const QString &text) {
    if (type == QtFatalMsg && openingDisplay) {
        fprintf(stderr, "---Fatal: %s\n", displayProblem().c_str());
        fflush(stdout);
        fflush(stderr);
        _exit(1);
    }
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        fflush(stderr);
    }
    if (type == QtFatalMsg) abort();
}

// Runs on the GUI thread once Qt exists.
void finishStart() {
    dispatcher = new Dispatcher;
    std::vector<GuiThread::Unit> hooks;
    {
        std::lock_guard<std::mutex> lock(mutex);
        hooks.swap(startHooks);
    }
    for (auto &hook : hooks) hook();
    {
        std::lock_guard<std::mutex> lock(mutex);
        guiThreadId = std::this_thread::get_id();
        isStarted = true;
    }
    condition.notify_all();
}

void wake() {
    // Called with `mutex` held.
    if (!wakePending) {
        wakePending = true;
        QCoreApplication::postEvent(dispatcher, new QEvent(kWakeEvent));
    }
}

}  // namespace

namespace GuiThread {

int run(const char *programName) {
    {
        std::unique_lock<std::mutex> lock(mutex);
        condition.wait(lock, [] { return startRequested; });
    }

    // Without a display, and unless the user chose a platform, windows go to
    // Qt's offscreen platform so that programs run anywhere.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(qtMessageFilter);

    // Qt sets the locale from the environment, which would change how the
    // interpreter writes and reads numbers; the interpreter thread waits in
    // ensureStarted() meanwhile, and gets its locale back before it goes on.
    std::string savedLocale = setlocale(LC_ALL, nullptr);

    // Qt keeps its argument vector for the life of the application.
    static int qtArgc = 1;
    static char *qtArgv[] = {strdup(programName ? programName : "qel"), nullptr};
    openingDisplay = true;
    new QApplication(qtArgc, qtArgv);  // lives until the process ends
    openingDisplay = false;

    setlocale(LC_ALL, savedLocale.c_str());
    QApplication::setQuitOnLastWindowClosed(false);

    finishStart();
    return QApplication::exec();
}

void addStartHook(Unit hook) {
    std::lock_guard<std::mutex> lock(mutex);
    startHooks.push_back(std::move(hook));
}

void adopt() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (isStarted) return;
        startRequested = true;
    }
    finishStart();
}

bool started() {
    std::lock_guard<std::mutex> lock(mutex);
    return isStarted;
}

bool onGuiThread() {
    std::lock_guard<std::mutex> lock(mutex);
    return isStarted && std::this_thread::get_id() == guiThreadId;
}

void ensureStarted() {
    std::unique_lock<std::mutex> lock(mutex);
    if (isStarted) return;
    startRequested = true;
    condition.notify_all();
    condition.wait(lock, [] { return isStarted; });
}

void post(Unit unit) {
    ensureStarted();
    std::unique_lock<std::mutex> lock(mutex);
    if (queue.size() >= kQueueLimit && std::this_thread::get_id() != guiThreadId) {
        posterWaiting++;
        drained.wait(lock, [] { return queue.size() <= kQueueLimit / 2; });
        posterWaiting--;
    }
    queue.push_back(std::move(unit));
    unitsQueued.fetch_add(1, std::memory_order_relaxed);
    wake();
}

bool idle() {
    unsigned long long done = unitsDone.load(std::memory_order_acquire);
    return done == unitsQueued.load(std::memory_order_relaxed);
}

void call(Unit unit) {
    if (onGuiThread()) {
        dispatcher->runAll();
        unit();
        return;
    }
    std::binary_semaphore done(0);
    post([&] {
        unit();
        done.release();
    });
    done.acquire();
}

}  // namespace GuiThread
