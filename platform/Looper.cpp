/*
 * Brings every message to MessageReceived on the GUI thread, directly when the sender already runs
 * there and through GuiThread::post otherwise.
 */
#include "Looper.h"

#include "GuiThread.h"

namespace {

std::atomic<thread_id> nextLooperId{1};

}  // namespace

BLooper::BLooper(const char *name, int32 priority, int32 portCapacity)
    : name(name ? name : ""), priority(priority), portCapacity(portCapacity) {}

BLooper::~BLooper() = default;

thread_id BLooper::Run() {
    running = true;
    return nextLooperId++;
}

void BLooper::MessageReceived(BMessage *) {}

status_t BLooper::PostMessage(const BMessage &message) {
    if (quitting) return B_ERROR;
    if (GuiThread::onGuiThread()) {
        deliver(message);
        return B_OK;
    }
    GuiThread::post([this, message] { deliver(message); });
    return B_OK;
}

void BLooper::deliver(const BMessage &message) {
    // The handler gets a copy of its own, which it may change.
    BMessage copy = message;
    MessageReceived(&copy);
}

void BLooper::Quit() {
    // Set before the deletion is posted, so a later PostMessage answers B_ERROR and queues nothing
    // behind it.
    quitting = true;
    GuiThread::post([this] { delete this; });
}
