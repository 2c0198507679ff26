#include "EventText.h"

#include <algorithm>
#include <mutex>

namespace PendingEvents {

namespace {

std::mutex lock;
std::vector<std::shared_ptr<Window>> windows;

}  // namespace

std::shared_ptr<Window> Add() {
    auto window = std::make_shared<Window>();
    std::lock_guard<std::mutex> guard(lock);
    windows.push_back(window);
    return window;
}

void Remove(const std::shared_ptr<Window> &window) {
    std::lock_guard<std::mutex> guard(lock);
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

void Append(Window &window, std::string entry) {
    std::lock_guard<std::mutex> guard(lock);
    window.messages.Append(std::move(entry));
}

void ReplaceDrops(Window &window, std::vector<std::string> entries) {
    std::lock_guard<std::mutex> guard(lock);
    window.drops.MakeEmpty();
    for (std::string &entry : entries) window.drops.Append(std::move(entry));
}

bool IsEmpty(const Window &window) {
    std::lock_guard<std::mutex> guard(lock);
    return window.messages.IsEmpty() && window.drops.IsEmpty();
}

std::string MessagesText(const Window &window) {
    std::lock_guard<std::mutex> guard(lock);
    return window.messages.Text();
}

std::string DropsText(const Window &window) {
    std::lock_guard<std::mutex> guard(lock);
    return window.drops.Text();
}

void Collect(std::string *text, size_t limit) {
    std::lock_guard<std::mutex> guard(lock);
    for (const std::shared_ptr<Window> &window : windows) {
        if (!window->messages.TakeInto(text, limit)) return;
        if (!window->drops.TakeInto(text, limit)) return;
    }
}

}  // namespace PendingEvents
