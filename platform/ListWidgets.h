// The Qt side that the list and the outline list share: the text a row shows
// for an item, how a row is drawn, and a widget on which Enter invokes like a
// double click.
//
// Rows are drawn as the platform's lists draw them: every row one text line
// high, whatever its item holds; an item's text on that one line, its line
// breaks shown as blanks; a text too long for the row cut at the row's edge,
// never shortened with an ellipsis. The frame Qt draws around the current row
// shows only once the user has moved through the list with the keyboard, so
// that a list the program fills shows no mark that looks like a selection.
#pragma once

#include <string>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QString>
#include <QStyledItemDelegate>

#include "ListItem.h"

inline QString list_item_text(const BListItem *item) {
    std::string text = item->DisplayText();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The text as one line: each line break (CR LF, LF, CR and Unicode's line
// and paragraph separators) becomes one blank.
inline QString one_line_text(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &character : text) {
        char16_t code = character.unicode();
        if (code == '\n' || code == '\r' || code == 0x2028 || code == 0x2029) character = QLatin1Char(' ');
    }
    return text;
}

// The height of a row: one line of the font.
inline int list_row_height(const QFont &font) {
    return QFontMetrics(font).lineSpacing();
}

// Draws the rows of a list view as the header says. `movedByKeyboard` is the
// widget's flag (EnterInvokes below).
class OneLineRows : public QStyledItemDelegate {
public:
    OneLineRows(QObject *parent, const bool *movedByKeyboard)
        : QStyledItemDelegate(parent), movedByKeyboard(movedByKeyboard) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(list_row_height(option.font));
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem row = option;
        if (!*movedByKeyboard) row.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, row, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = one_line_text(option->text);
        option->textElideMode = Qt::ElideNone;
        option->features &= ~QStyleOptionViewItem::WrapText;
    }

private:
    const bool *movedByKeyboard;
};

// Widget: the Qt list widget; List: the platform list, told through
// userInvoked(). `owner` is cleared when the list goes before its widget.
// The widget draws its rows with OneLineRows; call useOneLineRows() once.
template <typename Widget, typename List>
class EnterInvokes : public Widget {
public:
    List *owner = nullptr;
    // Set once the user has moved the current row with a key.
    bool movedByKeyboard = false;

    void useOneLineRows() {
        this->setItemDelegate(new OneLineRows(this, &movedByKeyboard));
        this->setTextElideMode(Qt::ElideNone);
        this->setWordWrap(false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (owner && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            owner->userInvoked();
            event->accept();
            return;
        }
        // Qt makes the first row current, unseen, when the list takes the
        // focus; with nothing selected the user's first move starts from the
        // top instead of from that row.  Later moves go on from where the
        // keyboard left the current row, selected or not.
        if (!movedByKeyboard && this->selectionModel() && !this->selectionModel()->hasSelection())
            this->selectionModel()->clearCurrentIndex();
        QModelIndex before = this->currentIndex();
        Widget::keyPressEvent(event);
        if (this->currentIndex() != before && !movedByKeyboard) {
            movedByKeyboard = true;
            this->viewport()->update();
        }
    }
};
