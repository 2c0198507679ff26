#include "QelInterface.h"

#include <cstring>

#include "BubbleHelper.h"
#include "GuiThread.h"
#include "QelProcess.h"
#include "QelView.h"
#include "QelWindow.h"


bool has_word(const char *text, const char *word) {
    return text && word && strcasestr(text, word) != nullptr;
}

QelInterface::QelInterface(const char *signature) : BApplication(signature) {
    setUp();
}

QelInterface::~QelInterface() {
    delete bubbleHelper;
    delete viewList;
}

void QelInterface::setUp() {
    applicationDirectory = executable_folder();
    translatorRoster = nullptr;
    exitStatus = 0;
    drawStroke = false;
    drawPattern.fill(0);
    viewList = new QelList;
    bubbleHelper = new BubbleHelper;
    GuiThread::addStartHook([helper = bubbleHelper] { helper->start(); });
    setUpControls();
    setUpBoxes();
}

bool QelInterface::QuitRequested() {
    // The user or the desktop quits while the BASIC program runs (its own end
    // never gets here: qi_exit ends the process). There is no way to stop a
    // thread from outside, so the process ends now, with the status kept so
    // far, and with what the program wrote into its files.
    if (flushFiles) flushFiles();
    end_process(exitStatus);
}
