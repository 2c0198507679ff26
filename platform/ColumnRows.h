// The rows of a column list (ColumnListView.h): a scroll area that paints
// only the rows in sight, cell by cell in the columns' display order, and
// turns clicks and keys into the list's user calls. Above the rows, in the
// area's top margin, sits the header (ColumnHeader.h); it scrolls sideways
// with the rows.
#pragma once

#include <QAbstractScrollArea>

class ColumnHeader;
class ColumnListView;

class ColumnRows : public QAbstractScrollArea {
public:
    ColumnRows();

    // Set once by the list; cleared when it goes.
    ColumnListView *owner = nullptr;

    ColumnHeader *header() const { return headerWidget; }
    // Scroll ranges and the header's place after rows, columns or the size
    // changed: at once, or once the GUI thread is next idle.
    void updateLayout();
    void scheduleLayout();
    // Lays out now when a layout is pending (before reading geometry).
    void flushLayout();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int rowAt(int y) const;

    ColumnHeader *headerWidget;
    bool layoutPending = false;
};
