// The selection and invocation messages of a list (BListView,
// BOutlineListView, ColumnListView): the list owns both, and sends a copy of
// one to its window, with itself as "source", when the user selects or
// invokes a row.
#pragma once

#include "SupportDefs.h"

class BMessage;
class BView;

class ListInvoker {
public:
    explicit ListInvoker(BView *list) : list(list) {}
    ListInvoker(const ListInvoker &) = delete;
    ListInvoker &operator=(const ListInvoker &) = delete;
    ~ListInvoker();

    // The list takes the messages.
    void SetSelectionMessage(BMessage *message);
    void SetInvocationMessage(BMessage *message);
    BMessage *SelectionMessage() const { return selectionMessage; }
    BMessage *InvocationMessage() const { return invocationMessage; }
    // Sends a copy of the message to the list's window with the list as
    // "source"; B_BAD_VALUE without a message or a window.
    status_t Invoke(const BMessage *message);

private:
    BView *list;
    BMessage *selectionMessage = nullptr;
    BMessage *invocationMessage = nullptr;
};
