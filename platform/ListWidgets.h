// The Qt side that the list and the outline list share: the text a row shows
// for an item, and a widget on which Enter invokes like a double click.
#pragma once

#include <string>

#include <QKeyEvent>
#include <QString>

#include "ListItem.h"

inline QString list_item_text(const BListItem *item) {
    std::string text = item->DisplayText();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Widget: the Qt list widget; List: the platform list, told through
// userInvoked(). `owner` is cleared when the list goes before its widget.
template <typename Widget, typename List>
class EnterInvokes : public Widget {
public:
    List *owner = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (owner && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            owner->userInvoked();
            event->accept();
            return;
        }
        Widget::keyPressEvent(event);
    }
};
