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
