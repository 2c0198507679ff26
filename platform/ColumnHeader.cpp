#include "ColumnHeader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QMouseEvent>
#include <QPainter>

#include "CLVColumn.h"
#include "Colors.h"
#include "ColumnListView.h"

namespace {

// How near the pointer must be to a divider to grab it, and how far a label
// must be dragged before it moves.
constexpr int kDividerReach = 3;
constexpr int kDragThreshold = 4;

}  // namespace

ColumnHeader::ColumnHeader(QWidget *parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ColumnHeader::setOffset(int pixels) {
    scrolled = pixels;
    update();
}

int ColumnHeader::dividerAt(int x) const {
    if (!owner) return -1;
    // The right-most divider within reach wins, so that a column shrunk to
    // nothing can still be widened again.
    int found = -1;
    for (int32 column : owner->DisplayOrder()) {
        float right = owner->ColumnLeft(column) + owner->ColumnAt(column)->Width();
        if (std::abs(x - int(std::lround(right))) <= kDividerReach) found = column;
    }
    return found;
}

int ColumnHeader::columnAt(int x) const {
    if (!owner) return -1;
    for (int32 column : owner->DisplayOrder()) {
        float left = owner->ColumnLeft(column);
        if (x >= left && x < left + owner->ColumnAt(column)->Width()) return column;
    }
    return -1;
}

int ColumnHeader::dropPosition(int column, int x) const {
    if (!owner) return 0;
    // Count the columns outside the dragged group whose middle lies left of x.
    std::vector<int32> group = owner->LockedGroup(column);
    int position = 0;
    for (int32 other : owner->DisplayOrder()) {
        if (std::find(group.begin(), group.end(), other) != group.end()) continue;
        float middle = owner->ColumnLeft(other) + owner->ColumnAt(other)->Width() / 2;
        if (x > middle) position++;
    }
    return position;
}

void ColumnHeader::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), to_qcolor(kPanelColor));
    if (!owner) return;
    painter.setFont(owner->LabelFont());
    const std::vector<int32> &order = owner->DisplayOrder();
    int h = height();
    for (size_t i = 0; i < order.size(); i++) {
        CLVColumn *column = owner->ColumnAt(order[i]);
        int left = int(std::lround(owner->ColumnLeft(order[i])));
        int width = int(std::lround(column->Width()));
        // A merged label spans the columns it merges with.
        size_t last = i;
        while (owner->ColumnAt(order[last])->Has(kColumnMergeWithRight) && last + 1 < order.size()) {
            last++;
            width += int(std::lround(owner->ColumnAt(order[last])->Width()));
        }
        QRect cell(left, 0, width, h);
        painter.setPen(to_qcolor(kLightColor));
        painter.drawLine(cell.left(), 0, cell.right(), 0);
        painter.drawLine(cell.left(), 0, cell.left(), h - 1);
        painter.setPen(to_qcolor(kShadowColor));
        painter.drawLine(cell.left(), h - 1, cell.right(), h - 1);
        painter.drawLine(cell.right(), 0, cell.right(), h - 1);
        QRect text = cell.adjusted(4, 0, -4, 0);
        if (owner->SortKey() == order[i]) {
            // A small triangle at the right: up for ascending.
            int x = cell.right() - 10, y = h / 2;
            QPolygon arrow;
            if (owner->SortAscending())
                arrow << QPoint(x, y + 2) << QPoint(x + 6, y + 2) << QPoint(x + 3, y - 2);
            else
                arrow << QPoint(x, y - 2) << QPoint(x + 6, y - 2) << QPoint(x + 3, y + 2);
            painter.setBrush(Qt::black);
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(arrow);
            painter.setBrush(Qt::NoBrush);
            text.setRight(x - 3);
        }
        QString label = QString::fromUtf8(column->GetLabel());
        if (column->Has(kColumnHeaderTruncate))
            label = painter.fontMetrics().elidedText(label, Qt::ElideRight, std::max(text.width(), 0));
        painter.setPen(Qt::black);
        painter.save();
        painter.setClipRect(text);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label);
        painter.restore();
        i = last;
    }
    if (drag == Drag::Moving) {
        CLVColumn *column = owner->ColumnAt(pressedColumn);
        if (column) {
            int left = int(std::lround(owner->ColumnLeft(pressedColumn))) + dropX - pressX;
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawRect(left, 0, int(std::lround(column->Width())) - 1, h - 1);
        }
    }
}

void ColumnHeader::mousePressEvent(QMouseEvent *event) {
    if (!owner || event->button() != Qt::LeftButton) return;
    int x = int(event->position().x());
    pressX = dropX = x;
    int divider = dividerAt(x);
    if (divider >= 0) {
        // A divider that cannot move holds still: the press moves no label.
        if (owner->ColumnAt(divider)->Has(kColumnNotResizable)) {
            drag = Drag::None;
            return;
        }
        drag = Drag::Resizing;
        pressedColumn = divider;
        startWidths = owner->Widths();
        return;
    }
    pressedColumn = columnAt(x);
    drag = pressedColumn >= 0 ? Drag::Pressed : Drag::None;
}

void ColumnHeader::mouseMoveEvent(QMouseEvent *event) {
    int x = int(event->position().x());
    if (!owner || !(event->buttons() & Qt::LeftButton)) {
        int divider = owner ? dividerAt(x) : -1;
        bool resizable = divider >= 0 && !owner->ColumnAt(divider)->Has(kColumnNotResizable);
        setCursor(resizable ? Qt::SplitHCursor : Qt::ArrowCursor);
        return;
    }
    if (drag == Drag::Resizing) {
        owner->SetWidths(startWidths);
        owner->userResizedColumn(pressedColumn, startWidths[size_t(pressedColumn)] + float(x - pressX));
        return;
    }
    if (drag == Drag::Pressed && std::abs(x - pressX) > kDragThreshold &&
        !owner->ColumnAt(pressedColumn)->Has(kColumnNotMovable))
        drag = Drag::Moving;
    if (drag == Drag::Moving) {
        dropX = x;
        update();
    }
}

void ColumnHeader::mouseReleaseEvent(QMouseEvent *event) {
    if (!owner || event->button() != Qt::LeftButton) return;
    int x = int(event->position().x());
    Drag was = drag;
    drag = Drag::None;
    if (was == Drag::Moving) {
        owner->userMovedColumn(pressedColumn, dropPosition(pressedColumn, x));
    } else if (was == Drag::Pressed && columnAt(x) == pressedColumn) {
        owner->userClickedLabel(pressedColumn);
    }
    pressedColumn = -1;
    update();
}
