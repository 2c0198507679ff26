/*
 * Keeps four lists in step, so that one index means the same entry in all of them, with two maps
 * from id to first entry derived from them. Additions append to the lists and extend the maps.
 * Removals close the gaps, leave the index map to be rebuilt by the next ViewNum, and rebuild the
 * pointer map at once, since ReadPointer may run on another thread and must not touch the lists.
 * Views are never deleted here.
 */
#include "QelList.h"

#include "View.h"

void QelList::AddView(const char *id, BView *view, int32 kind, std::shared_ptr<PointerCell> pointer) {
    if (kind != TYPE_QELVIEW) pointer = nullptr;
    ids.push_back(id ? id : "");
    views.push_back(view);
    kinds.push_back(kind);
    pointers.push_back(pointer);
    // A stale index is left alone, as its rebuild will take in this entry too.
    if (!indexStale) firstEntry.emplace(ids.back(), int32(ids.size() - 1));  // keeps an earlier one
    std::lock_guard<std::mutex> hold(pointerLock);
    // A null cell is stored as well: if a box "a" is followed by a drawing view "a", the null
    // keeps its place and ReadPointer answers false, in line with DrawingView.
    pointerOf.emplace(ids.back(), std::move(pointer));  // keeps an earlier one
}

void QelList::publishPointers() {
    std::lock_guard<std::mutex> hold(pointerLock);
    pointerOf.clear();
    for (size_t i = 0; i < ids.size(); i++) pointerOf.emplace(ids[i], pointers[i]);
}

bool QelList::ReadPointer(const char *id, PointerState *state) const {
    if (!id) return false;
    std::shared_ptr<PointerCell> cell;
    {
        std::lock_guard<std::mutex> hold(pointerLock);
        auto found = pointerOf.find(id);
        if (found == pointerOf.end() || !found->second) return false;
        // The shared copy keeps the cell alive after the lock is released, even if the entry is
        // removed meanwhile.
        cell = found->second;
    }
    *state = cell->Get();
    return state->inWindow;
}

int32 QelList::ViewNum(const char *id) const {
    if (!id) return -1;
    if (indexStale) {
        firstEntry.clear();
        for (size_t i = 0; i < ids.size(); i++) firstEntry.emplace(ids[i], int32(i));
        indexStale = false;
    }
    auto found = firstEntry.find(id);
    return found == firstEntry.end() ? -1 : found->second;
}

BView *QelList::GetView(const char *id) const {
    int32 index = ViewNum(id);
    return index < 0 ? nullptr : views[size_t(index)];
}

int32 QelList::GetType(const char *id) const {
    int32 index = ViewNum(id);
    return index < 0 ? -1 : kinds[size_t(index)];
}

void QelList::DelView(const char *id) {
    int32 index = ViewNum(id);
    if (index < 0) return;
    // With ids a, b, a, removing "a" leaves b, a, and the former duplicate at index 1 is now the
    // one found.
    ids.erase(ids.begin() + index);
    views.erase(views.begin() + index);
    kinds.erase(kinds.begin() + index);
    pointers.erase(pointers.begin() + index);
    indexStale = true;
    publishPointers();
}

template <typename Predicate>
void QelList::removeIf(Predicate predicate) {
    size_t kept = 0;
    for (size_t i = 0; i < views.size(); i++) {
        if (predicate(views[i])) continue;
        // Survivors move down in their old order, which keeps "first entry" meaningful. The test
        // avoids moving a string onto itself.
        if (kept != i) {
            ids[kept] = std::move(ids[i]);
            views[kept] = views[i];
            kinds[kept] = kinds[i];
            pointers[kept] = std::move(pointers[i]);
        }
        kept++;
    }
    ids.resize(kept);
    views.resize(kept);
    kinds.resize(kept);
    pointers.resize(kept);
    indexStale = true;
    publishPointers();
}

void QelList::DelView(const BView *view) {
    removeIf([view](BView *entry) { return entry == view; });
}

void QelList::DelViewsInside(const BView *view) {
    if (!view) return;
    removeIf([view](BView *entry) { return view->Contains(entry); });
}

void QelList::DelViewsOfWindow(const BWindow *window) {
    if (!window) return;
    // Asks every listed view for its window, so all of them must still exist.
    removeIf([window](BView *entry) { return entry->Window() == window; });
}

void QelList::DelAll() {
    ids.clear();
    views.clear();
    kinds.clear();
    pointers.clear();
    firstEntry.clear();
    indexStale = false;
    std::lock_guard<std::mutex> hold(pointerLock);
    pointerOf.clear();
}

BView *QelList::ItemAt(int32 index) const {
    if (index < 0 || size_t(index) >= views.size()) return nullptr;
    return views[size_t(index)];
}

const char *QelList::IdAt(int32 index) const {
    if (index < 0 || size_t(index) >= ids.size()) return nullptr;
    // The pointer holds only until the registry next changes.
    return ids[size_t(index)].c_str();
}

int32 QelList::TypeAt(int32 index) const {
    if (index < 0 || size_t(index) >= kinds.size()) return -1;
    return kinds[size_t(index)];
}
