/*
 * Starts detached threads by handing body, data and name to `run` in one heap record, which the
 * new thread frees.
 */
#include "Thread.h"

#include <pthread.h>

#include <string>

namespace {

// The interpreter recurses (nested calls, deep expressions); give every thread
// the room a main thread usually has.
constexpr size_t kStackSize = size_t(64) << 20;

struct Start {
    thread_func body;
    void *data;
    std::string name;
};

void *run(void *argument) {
    Start *start = static_cast<Start *>(argument);
    // Linux refuses a longer name outright instead of cutting it; "QelInterpreter", at 14
    // characters, fits whole.
    pthread_setname_np(pthread_self(), start->name.substr(0, 15).c_str());
    thread_func body = start->body;
    void *data = start->data;
    // Freed before the body runs, since a body may never return.
    delete start;
    body(data);
    return nullptr;
}

}  // namespace

bool spawn_thread(thread_func body, const char *name, void *data) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_attr_setstacksize(&attributes, kStackSize);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    Start *start = new Start{body, data, name ? name : ""};
    pthread_t thread;
    int result = pthread_create(&thread, &attributes, run, start);
    pthread_attr_destroy(&attributes);
    if (result != 0) {
        // No thread took the record over, so it is still owned here.
        delete start;
        return false;
    }
    return true;
}
