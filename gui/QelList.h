// The view registry: the containers the program has made, by the id it gave
// them.
//
// Three parallel lists in registration order: the id (a copy), the view (not
// owned: it belongs to its window) and the kind. Ids may repeat; lookups take
// the first entry, through an index of each id's first entry, so that a
// drawing statement finds its view at once however many there are. The index
// is made again after a removal, at the next lookup. The registry is used
// only inside units on the GUI thread.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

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
    // Appends an entry, also for an id already present.
    void AddView(const char *id, BView *view, int32 kind);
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

    int32 CountItems() const { return int32(views.size()); }
    BView *ItemAt(int32 index) const;
    const char *IdAt(int32 index) const;
    int32 TypeAt(int32 index) const;

private:
    template <typename Predicate>
    void removeIf(Predicate predicate);

    std::vector<std::string> ids;
    std::vector<BView *> views;
    std::vector<int32> kinds;
    // Id -> index of its first entry; made anew when `indexStale`.
    mutable std::unordered_map<std::string, int32> firstEntry;
    mutable bool indexStale = false;
};
