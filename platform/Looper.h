// A looper: an object that handles messages one at a time, and a messenger
// that sends messages to one.
//
// In this layer every window, view and panel lives on the GUI thread, so a
// looper needs no thread of its own: a message sent to it is handled by
// MessageReceived on the GUI thread, in the order sent (at once when sent
// from the GUI thread, as the next unit otherwise). The name, priority and
// port capacity are kept for the shape of the kit. Lock and Unlock exclude
// nothing, since only the GUI thread ever runs a looper's code; they stay so
// that code written against the kit reads as it should.
//
// Quit() ends the looper: the messages sent before it are still handled, then
// the looper is deleted on the GUI thread. A looper is made with new and ended
// with Quit, never deleted directly from another thread.
#pragma once

#include <atomic>
#include <string>

#include "Message.h"
#include "SupportDefs.h"

constexpr int32 B_LOW_PRIORITY = 5;
constexpr int32 B_NORMAL_PRIORITY = 10;
constexpr int32 B_LOOPER_PORT_DEFAULT_CAPACITY = 200;

class BLooper {
public:
    explicit BLooper(const char *name = nullptr, int32 priority = B_NORMAL_PRIORITY,
                     int32 portCapacity = B_LOOPER_PORT_DEFAULT_CAPACITY);
    virtual ~BLooper();

    BLooper(const BLooper &) = delete;
    BLooper &operator=(const BLooper &) = delete;

    const char *Name() const { return name.c_str(); }

    // Marks the looper as running (messages are handled from the start);
    // answers an id for it.
    thread_id Run();
    virtual void MessageReceived(BMessage *message);
    // Any thread.
    status_t PostMessage(const BMessage &message);

    bool Lock() { return true; }
    void Unlock() {}
    // Any thread: stops taking messages and deletes the looper on the GUI
    // thread after the messages sent before.
    virtual void Quit();

private:
    void deliver(const BMessage &message);

    std::string name;
    int32 priority;
    int32 portCapacity;
    std::atomic<bool> running{false};
    std::atomic<bool> quitting{false};
};

class BMessenger {
public:
    BMessenger() = default;
    explicit BMessenger(BLooper *looper) : looper(looper) {}

    bool IsValid() const { return looper != nullptr; }
    status_t SendMessage(const BMessage &message) const {
        return looper ? looper->PostMessage(message) : B_BAD_VALUE;
    }
    status_t SendMessage(uint32 what) const { return SendMessage(BMessage(what)); }

private:
    BLooper *looper = nullptr;
};
