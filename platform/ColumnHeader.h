// The labels of a column list (ColumnListView.h), one per column in display
// order, and what the user does with them:
// - a click on a label sorts by that column (again: the other way round);
// - a drag of a label moves the column, with the columns locked to it;
// - a drag of the divider at a label's right edge changes that column's
//   width.
// The list decides what each flag allows; the header only reads the mouse
// and shows where a dragged column would go.
#pragma once

#include <vector>

#include <QWidget>

class ColumnListView;

class ColumnHeader : public QWidget {
public:
    explicit ColumnHeader(QWidget *parent);

    ColumnListView *owner = nullptr;
    // The horizontal scroll of the rows below.
    void setOffset(int pixels);
    int offset() const { return scrolled; }

    // The column whose right-edge divider lies at x (header coordinates); -1
    // for none.
    int dividerAt(int x) const;
    // The column whose label lies at x; -1 for none.
    int columnAt(int x) const;
    // The place among the other columns where a column dragged to x goes.
    int dropPosition(int column, int x) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Drag { None, Pressed, Moving, Resizing };

    Drag drag = Drag::None;
    int pressedColumn = -1;
    int pressX = 0;
    int dropX = 0;
    std::vector<float> startWidths;
    int scrolled = 0;
};
