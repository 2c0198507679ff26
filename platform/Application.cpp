/*
 * Keeps the windows in two lists, by creation and by latest activation, and runs posted messages
 * as units on the GUI thread. A quit key press becomes a posted B_QUIT_REQUESTED, so
 * QuitRequested() runs later from the queue and not inside the event filter. The constructor must
 * run before the loop starts, as it registers the hook that sets up fonts and installs that
 * filter.
 */
#include "Application.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "Font.h"
#include "GuiThread.h"
#include "InterfaceDefs.h"
#include "KeyMap.h"
#include "Pointer.h"
#include "Window.h"

BApplication *be_app = nullptr;

namespace {

const char *programName = "qel";

// Watches every event of the application: key presses for the quit
// shortcut, and mouse events reaching a window for the pointer position
// (before Qt turns them into enter and leave events for the widgets).
class ApplicationFilter : public QObject {
public:
    bool eventFilter(QObject *target, QEvent *event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Qt hands a key press to the native window first and then to a widget; testing for
            // widgets avoids posting the quit twice. Returning true stops the event there.
            if (target->isWidgetType() && is_quit_shortcut(static_cast<QKeyEvent *>(event))) {
                if (be_app) be_app->PostMessage(B_QUIT_REQUESTED);
                return true;
            }
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            if (target->isWindowType())
                note_pointer_position(static_cast<QMouseEvent *>(event)->globalPosition());
            break;
        default:
            break;
        }
        return false;
    }
};

}  // namespace

void set_application_name(const char *name) {
    // Only the pointer is kept, so the string must stay valid until Run() uses it.
    if (name && *name) programName = name;
}

BApplication::BApplication(const char *signature) : signature(signature ? signature : "") {
    be_app = this;
    GuiThread::addStartHook([] {
        set_up_standard_fonts();
        // qApp is null until a QApplication exists, so the filter is installed from the hook.
        qApp->installEventFilter(new ApplicationFilter);
    });
}

BApplication::~BApplication() {
    // An older application's end leaves a newer one registered.
    if (be_app == this) be_app = nullptr;
}

int32 BApplication::Run() {
    return GuiThread::run(programName);
}

void BApplication::Quit() {
    if (GuiThread::started()) QCoreApplication::quit();
}

bool BApplication::QuitRequested() {
    return true;
}

void BApplication::MessageReceived(BMessage *) {}

void BApplication::PostMessage(uint32 what) {
    // The unit holds a bare this, so the application must outlive its queued messages.
    GuiThread::post([this, what] {
        if (what == B_QUIT_REQUESTED) {
            if (QuitRequested()) Quit();
            return;
        }
        // Lives on the stack: MessageReceived() must not keep the pointer.
        BMessage message(what);
        MessageReceived(&message);
    });
}

BWindow *BApplication::WindowAt(int32 index) const {
    if (index < 0 || size_t(index) >= windows.size()) return nullptr;
    return windows[size_t(index)];
}

void BApplication::addWindow(BWindow *window) {
    windows.push_back(window);
}

void BApplication::removeWindow(BWindow *window) {
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
    // A pointer left here would be followed by nextActiveWindow() after the window is gone.
    activated.erase(std::remove(activated.begin(), activated.end(), window), activated.end());
}

void BApplication::windowActivated(BWindow *window) {
    // Removing first keeps each window once: A, B becomes B, A when A is activated again.
    activated.erase(std::remove(activated.begin(), activated.end(), window), activated.end());
    activated.push_back(window);
}

BWindow *BApplication::nextActiveWindow(const BWindow *leaving) const {
    auto candidate = [leaving](const BWindow *window) {
        return window != leaving && !window->IsHidden() && !(window->Flags() & B_AVOID_FOCUS);
    };
    for (auto it = activated.rbegin(); it != activated.rend(); ++it) {
        if (candidate(*it)) return *it;
    }
    // Reached when no activated window qualifies; this also finds windows that were never active.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (candidate(*it)) return *it;
    }
    return nullptr;
}
