// Items of a list view: BListItem is the base, BStringItem shows a text.
//
// An item carries an outline level and an expanded state for lists that show
// items as a tree; a plain list shows every item at level 0.
#pragma once

#include <string>

#include "SupportDefs.h"

class BListItem {
public:
    explicit BListItem(uint32 outlineLevel = 0, bool expanded = true)
        : level(outlineLevel), expanded(expanded) {}
    virtual ~BListItem() = default;

    BListItem(const BListItem &) = delete;
    BListItem &operator=(const BListItem &) = delete;

    uint32 OutlineLevel() const { return level; }
    // For outline lists, which place an item at its level.
    void SetOutlineLevel(uint32 newLevel) { level = newLevel; }
    bool IsExpanded() const { return expanded; }
    void SetExpanded(bool newExpanded) { expanded = newExpanded; }

    // The text the list shows for the item.
    virtual std::string DisplayText() const { return ""; }

private:
    uint32 level;
    bool expanded;
};

class BStringItem : public BListItem {
public:
    explicit BStringItem(const char *text, uint32 outlineLevel = 0, bool expanded = true)
        : BListItem(outlineLevel, expanded), text(text ? text : "") {}

    const char *Text() const { return text.c_str(); }
    void SetText(const char *newText) { text = newText ? newText : ""; }

    std::string DisplayText() const override { return text; }

private:
    std::string text;
};
