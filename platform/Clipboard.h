// The system clipboard.
//
// Between Lock() and Unlock() the clipboard's contents are a message, Data():
// each field name is a data type, and the "text/plain" field holds a text's
// bytes exactly as given (any bytes, no terminating zero), as one string
// value. Lock() reads what the system clipboard holds now (text that another
// program put there shows as "text/plain" too); Commit() replaces the system
// clipboard's contents, also those of other programs, with Data(); Clear()
// empties Data().
//
// The system clipboard is Qt's, so these are for the GUI thread only: off it,
// Lock() fails.
#pragma once

#include <string>

#include "Message.h"
#include "SupportDefs.h"

class BClipboard {
public:
    explicit BClipboard(const char *name) : name(name ? name : "") {}

    BClipboard(const BClipboard &) = delete;
    BClipboard &operator=(const BClipboard &) = delete;

    const char *Name() const { return name.c_str(); }

    bool Lock();
    void Unlock();
    bool IsLocked() const { return locked; }

    status_t Clear();
    status_t Commit();
    // Null while the clipboard is not locked.
    BMessage *Data() { return locked ? &data : nullptr; }

private:
    std::string name;
    bool locked = false;
    BMessage data;
};

extern BClipboard *be_clipboard;
