// Events and polled view state: message$, MOUSE MESSAGE$, ISMOUSEIN,
// keyboard MESSAGE$ and VIEW DROPZONE.
#include <cstdio>

#include "GuiThread.h"
#include "QelInterface.h"
#include "QelList.h"
#include "QelView.h"
#include "QelWindow.h"

const char *QelInterface::GetMessageString() {
    // Whole entries of every program window, in window order, each window's
    // control entries before its drop entries; what does not fit stays
    // pending for the next call. Windows that are not the program's (the
    // tooltip window) have nothing to give. On the interpreter's thread: the
    // pending texts have a lock of their own (EventText.h), and
    // messageBuffer serves this call alone.
    messageBuffer.clear();
    PendingEvents::Collect(&messageBuffer, kMessageLimit);
    return messageBuffer.c_str();
}

// ISMOUSEIN and MOUSE MESSAGE$ run on the interpreter's thread. They read the
// pointer state that the registry keeps for each id (QelList::ReadPointer)
// once every unit the program handed to the GUI thread has run, so that a
// view made just before is found as a drawing statement would find it; while
// units are still on their way the reading is a unit itself, after them.
bool QelInterface::ReadPointer(const char *viewId, PointerState *state) {
    if (!GuiThread::started()) return false;
    if (GuiThread::idle()) return viewList->ReadPointer(viewId, state);
    bool found = false;
    GuiThread::call([&] { found = viewList->ReadPointer(viewId, state); });
    return found;
}

int QelInterface::IsMouseIn(const char *viewId) {
    PointerState state;
    if (!ReadPointer(viewId, &state)) return -1;
    return 1 - state.outside;
}

const char *QelInterface::GetMouseMessages(const char *viewId) {
    mouseMessageBuffer.clear();
    PointerState state;
    if (ReadPointer(viewId, &state)) {
        char text[80];
        snprintf(text, sizeof text, "%d:%d:%d:%d:%d", int(state.x), int(state.y), int(state.primary),
                 int(state.tertiary), int(state.secondary));
        mouseMessageBuffer = text;
    }
    return mouseMessageBuffer.c_str();
}

const char *QelInterface::KeyboardMessages(const char *viewId) {
    keyboardMessageBuffer.clear();
    QelView *view = DrawingView(viewId);
    if (view) {
        // A view sees keys only while it has the focus.
        if (!view->IsFocus()) view->MakeFocus(true);
        keyboardMessageBuffer = view->pressedKeys;
    }
    return keyboardMessageBuffer.c_str();
}

void QelInterface::DropZone(const char *viewId) {
    QelView *view = DrawingView(viewId);
    if (!view) return;
    view->dropEnabled = true;
    view->SetAcceptsDrops(true);
}
