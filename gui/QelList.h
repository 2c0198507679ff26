// The view registry: the containers the program has made, by the id it gave
// them.
//
// Three parallel lists in registration order: the id (a copy), the view (not
// owned: it belongs to its window) and the kind. Ids may repeat; lookups take
// the first entry, through an index of each id's first entry, so that a
// drawing statement finds its view at once however many there are. The index
// is made again after a removal, at the next lookup. The registry is used
// only inside units on the GUI thread, but for ReadPointer.
//
// Beside it the registry keeps, for each id, the pointer cell of the view
// that DrawingView would find (the first entry, when it is a drawing view),
// under a lock of its own, so that MOUSE MESSAGE$ and ISMOUSEIN can read the
// pointer on the interpreter's thread (PointerState.h).
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "PointerState.h"
#include "SupportDefs.h"

class BView;
class BWindow;

enum : int32 {
    TYPE_QELVIEW = 1,  // a drawing view: a window's top view, a VIEW, a tab page
    TYPE_BOXVIEW = 3,  // a BOXVIEW
    TYPE_TABVIEW = 4,  // a TAB container
};

class QelList {
public:
    // Appends an entry, also for an id already present; a drawing view
    // comes with its pointer cell.
    void AddView(const char *id, BView *view, int32 kind, std::shared_ptr<PointerCell> pointer = nullptr);
    // Index of the first entry with the id; -1 for none or a null id.
    int32 ViewNum(const char *id) const;
    BView *GetView(const char *id) const;
    int32 GetType(const char *id) const;  // -1 when there is none
    // Removes the first entry with the id.
    void DelView(const char *id);
    // Removes the entries that hold the view itself.
    void DelView(const BView *view);
    // Removes the entries of the view and of every view inside it.
    void DelViewsInside(const BView *view);
    // Removes the entries of every view in the window.
    void DelViewsOfWindow(const BWindow *window);
    void DelAll();

    // Any thread: the pointer state of the drawing view that the first entry
    // with the id holds; false when there is none or it is in no window.
    bool ReadPointer(const char *id, PointerState *state) const;

    int32 CountItems() const { return int32(views.size()); }
    BView *ItemAt(int32 index) const;
    const char *IdAt(int32 index) const;
    int32 TypeAt(int32 index) const;

private:
    template <typename Predicate>
    void removeIf(Predicate predicate);
    // The pointer cells by id made anew from the entries (after removals).
    void publishPointers();

    std::vector<std::string> ids;
    std::vector<BView *> views;
    std::vector<int32> kinds;
    std::vector<std::shared_ptr<PointerCell>> pointers;
    // Id -> index of its first entry; made anew when `indexStale`.
    mutable std::unordered_map<std::string, int32> firstEntry;
    mutable bool indexStale = false;
    // Id -> pointer cell of its first entry's drawing view (null: the first
    // entry is no drawing view); guarded by pointerLock.
    mutable std::mutex pointerLock;
    std::unordered_map<std::string, std::shared_ptr<PointerCell>> pointerOf;
};
