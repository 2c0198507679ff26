// The test agent's actions on the application object (TestAgent.h):
//
//   dump-registry          one line per registered container, in order
//   dump-events ID         the window's pending event text
//   wait-collected ID      until message$ has collected the window's events
//   dump-picture ID        the operations recorded in a drawing view's picture
//   wait-picture ID COUNT  until a drawing view's picture holds COUNT
//                          operations or more (the program draws on its own
//                          thread, after the views it made are there)
//   expect-picture ID TEXT until one of those operations holds TEXT
#include "Application.h"
#include "QelInterface.h"
#include "QelView.h"
#include "QelWindow.h"
#include "TestAgent.h"
#include "View.h"

using namespace TestAgent;

namespace {

// Registers script actions that inspect a running program: its view registry, the pending events
// of its windows and the pictures of its drawing views. The actions change nothing in the program
// and look their objects up afresh on every call, so no pointer is kept between calls. Control
// leaves through the Result: again while an object or state is not there yet, failed where the
// step gives up at once, done on success.
QelInterface *application() {
    return dynamic_cast<QelInterface *>(be_app);
}

// Null both when no window has the id and when the window found is of another class; callers
// report the two cases alike as "no window".
QelWindow *programWindow(const std::string &id) {
    return dynamic_cast<QelWindow *>(findWindow(id));
}

// A kind outside the three cases yields "?", so the registry dump still prints a line for that
// entry.
const char *kindName(int32 kind) {
    switch (kind) {
    case TYPE_QELVIEW: return "view";
    case TYPE_BOXVIEW: return "box";
    case TYPE_TABVIEW: return "tab";
    }
    return "?";
}

}  // namespace

void TestAgent::addApplicationActions() {
    addAction("dump-registry", 0, 0, "", [](const Step &) {
        QelInterface *app = application();
        // Fails at once, whereas the picture actions treat a missing application like a missing
        // view and answer again.
        if (!app) return Result::failed("no application object");
        for (int32 i = 0; i < app->viewList->CountItems(); i++) {
            BView *view = app->viewList->ItemAt(i);
            // A cast of a null pointer gives null, so a view in no window, or in a window of
            // another class, is printed with "-".
            QelWindow *window = dynamic_cast<QelWindow *>(view->Window());
            print("entry " + std::to_string(i) + " \"" + app->viewList->IdAt(i) + "\" " +
                  kindName(app->viewList->TypeAt(i)) + " " + view->ClassName() + " window=\"" +
                  (window ? window->windowId : std::string("-")) + "\"");
        }
        return Result::done();
    });
    addAction("dump-events", 1, 1, "ID", [](const Step &step) {
        QelWindow *window = programWindow(step.word(1));
        if (!window) return Result::again("no window '" + step.word(1) + "'");
        print("events " + step.word(1) + " \"" + PendingEvents::MessagesText(window->pendingText()) +
              "\" drops \"" + PendingEvents::DropsText(window->pendingText()) + "\"");
        return Result::done();
    });
    addAction("expect-picture", 2, 2, "ID TEXT", [](const Step &step) {
        QelInterface *app = application();
        QelView *view = app ? app->DrawingView(step.word(1).c_str()) : nullptr;
        if (!view) return Result::again("no drawing view '" + step.word(1) + "'");
        // A view without a picture counts as zero operations, which also keeps the loop from
        // touching a null picture.
        int32 count = view->picture ? view->picture->CountOperations() : 0;
        // The match is a case-sensitive substring search, and the first hit ends the step.
        for (int32 i = 0; i < count; i++)
            if (view->picture->OperationAt(i).description.find(step.word(2)) != std::string::npos)
                return Result::done();
        return Result::again("no operation of '" + step.word(1) + "' holds '" + step.word(2) + "'");
    });
    addAction("dump-picture", 1, 1, "ID", [](const Step &step) {
        QelInterface *app = application();
        QelView *view = app ? app->DrawingView(step.word(1).c_str()) : nullptr;
        if (!view) return Result::again("no drawing view '" + step.word(1) + "'");
        int32 count = view->picture ? view->picture->CountOperations() : 0;
        // Prints whatever is there now, even "0 operations"; a script that needs a filled picture
        // runs wait-picture first.
        print("picture " + step.word(1) + ": " + std::to_string(count) + " operations");
        for (int32 i = 0; i < count; i++) print("  " + view->picture->OperationAt(i).description);
        return Result::done();
    });
    addAction("wait-picture", 2, 2, "ID COUNT", [](const Step &step) {
        QelInterface *app = application();
        QelView *view = app ? app->DrawingView(step.word(1).c_str()) : nullptr;
        if (!view) return Result::again("no drawing view '" + step.word(1) + "'");
        double wanted = 0;
        std::string error;
        // COUNT is parsed only once the view exists, so a malformed number goes unreported until
        // then.
        if (!number(step, 2, &wanted, &error)) return Result::failed(error);
        int32 count = view->picture ? view->picture->CountOperations() : 0;
        // The comparison is made in double: a COUNT of 2.5 is met at 3 operations, and 0 is met as
        // soon as the view exists.
        if (count < wanted)
            return Result::again("picture of '" + step.word(1) + "' holds " + std::to_string(count) +
                                 " operations");
        return Result::done();
    });
    addAction("wait-collected", 1, 1, "ID", [](const Step &step) {
        QelWindow *window = programWindow(step.word(1));
        if (!window) return Result::again("no window '" + step.word(1) + "'");
        // The window must still exist when its events are gone; if it has closed, the lookup above
        // answers again.
        if (!PendingEvents::IsEmpty(window->pendingText()))
            return Result::again("events of '" + step.word(1) + "' not collected");
        return Result::done();
    });
}
