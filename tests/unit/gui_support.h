// Shared set-up of the GUI unit tests: one QApplication on the offscreen
// platform, made on the test thread (which becomes the GUI thread), and one
// application object without an interpreter thread.
#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

#include <QApplication>

#include "GuiThread.h"
#include "QelInterface.h"
#include "QelList.h"
#include "QelWindow.h"

inline QelInterface *gui_test_application() {
    static QelInterface *application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "unit_tests";
        static char *argv[] = {name, nullptr};
        // Qt sets the locale from the environment; the interpreter's tests
        // in the same program expect the C locale.
        std::string locale = setlocale(LC_ALL, nullptr);
        new QApplication(argc, argv);
        setlocale(LC_ALL, locale.c_str());
        QApplication::setQuitOnLastWindowClosed(false);
        QelInterface *made = new QelInterface("application/x-vnd.qel-unit-tests");
        GuiThread::adopt();
        return made;
    }();
    return application;
}

// Lets Qt deliver what is queued (posted events, deferred calls).
inline void gui_process_events() {
    for (int i = 0; i < 3; i++) QCoreApplication::processEvents();
}

// What a test leaves behind goes: every window closed, the registry and the
// pending events emptied.
inline void gui_forget_everything(QelInterface *app) {
    while (app->CountWindows() > 0) {
        QelWindow *window = dynamic_cast<QelWindow *>(app->WindowAt(0));
        if (window && app->viewList->CountItems() > 0 && app->CloseWindow(window->windowId.c_str()))
            continue;
        app->WindowAt(0)->Quit();
    }
    app->viewList->DelAll();
    app->GetMessageString();
}
