// Events and polled view state: message$, MOUSE MESSAGE$, ISMOUSEIN,
// keyboard MESSAGE$ and VIEW DROPZONE.
#include <cstdio>

#include "QelInterface.h"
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

int QelInterface::IsMouseIn(const char *viewId) {
    QelView *view = DrawingView(viewId);
    if (!view) return -1;
    return 1 - view->mouseOutside;
}

const char *QelInterface::GetMouseMessages(const char *viewId) {
    mouseMessageBuffer.clear();
    QelView *view = DrawingView(viewId);
    if (view) {
        char text[80];
        snprintf(text, sizeof text, "%d:%d:%d:%d:%d", int(view->mouseX), int(view->mouseY),
                 int(view->mouseLButton), int(view->mouseMButton), int(view->mouseRButton));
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
