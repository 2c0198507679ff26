/*
 * Holds a list's two owned messages and posts copies of them to its window.
 */
#include "ListInvoker.h"

#include "Message.h"
#include "View.h"
#include "Window.h"

ListInvoker::~ListInvoker() {
    delete selectionMessage;
    delete invocationMessage;
}

void ListInvoker::SetSelectionMessage(BMessage *message) {
    // Setting the message already held must not delete it, or the pointer kept would dangle.
    if (message == selectionMessage) return;
    delete selectionMessage;
    selectionMessage = message;
}

void ListInvoker::SetInvocationMessage(BMessage *message) {
    if (message == invocationMessage) return;
    delete invocationMessage;
    invocationMessage = message;
}

status_t ListInvoker::Invoke(const BMessage *message) {
    BWindow *window = list->Window();
    if (!message || !window) return B_BAD_VALUE;
    // "source" goes into the copy, so the stored message stays unchanged for the next send.
    BMessage copy = *message;
    copy.AddPointer("source", list);
    window->PostMessage(copy);
    return B_OK;
}
