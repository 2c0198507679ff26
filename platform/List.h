// An ordered list of untyped pointers, as the kits pass lists around (the
// interpreter thread's start list, for one).
#pragma once

#include <cstddef>
#include <vector>

#include "SupportDefs.h"

class BList {
public:
    BList() = default;

    bool AddItem(void *item) {
        items.push_back(item);
        return true;
    }
    void *ItemAt(int32 index) const {
        if (index < 0 || size_t(index) >= items.size()) return nullptr;
        return items[size_t(index)];
    }
    int32 CountItems() const { return int32(items.size()); }
    void MakeEmpty() { items.clear(); }

private:
    std::vector<void *> items;
};
