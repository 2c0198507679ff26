/*
 * Shows a column list through a scroll area whose scroll bars are hidden but still hold the
 * position, in pixels. updateLayout derives their ranges from the owner's row count, row height
 * and total width; painting and hit testing then turn pixels into rows with the same row height
 * and vertical value. Mouse and key handlers store no selection here: they work out a row and pass
 * it to the owner's userPicked or userInvoked. Without an owner the layout, hit testing and input
 * do nothing, and painting leaves a white area.
 */
#include "ColumnRows.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "Bitmap.h"
#include "CLVColumn.h"
#include "CLVEasyItem.h"
#include "Colors.h"
#include "ColumnHeader.h"
#include "ColumnListView.h"
#include "ListWidgets.h"

ColumnRows::ColumnRows() {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the exposed area itself, so Qt need not erase it first.
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    headerWidget = new ColumnHeader(this);
}

void ColumnRows::scheduleLayout() {
    // Several requests made before the event loop runs again share one timer.
    if (layoutPending) return;
    layoutPending = true;
    // With `this` as context the timer is dropped if the widget is destroyed first.
    QTimer::singleShot(0, this, [this] { flushLayout(); });
}

void ColumnRows::flushLayout() {
    // An updateLayout that ran in the meantime has cleared the flag, and the timer then finds
    // nothing to do.
    if (layoutPending) updateLayout();
}

void ColumnRows::updateLayout() {
    layoutPending = false;
    if (!owner) return;
    int headerHeight = int(owner->HeaderHeight());
    // The margins shrink the viewport, so they are set before its size is read below.
    setViewportMargins(0, headerHeight, 0, 0);
    headerWidget->setGeometry(0, 0, width(), headerHeight);
    int rowHeight = int(owner->RowHeight());
    int content = owner->CountItems() * rowHeight;
    QSize area = viewport()->size();
    // 100 rows of 20 pixels in a 300 pixel viewport give the range 0 to 1700; content that fits
    // gives 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, content - area.height()));
    verticalScrollBar()->setPageStep(std::max(1, area.height()));
    verticalScrollBar()->setSingleStep(rowHeight);
    // Many columns at the widest still give a range that fits an int.
    int wide = int(std::min(std::ceil(owner->TotalWidth()), 1e9f));
    horizontalScrollBar()->setRange(0, std::max(0, wide - area.width()));
    horizontalScrollBar()->setPageStep(std::max(1, area.width()));
    horizontalScrollBar()->setSingleStep(16);
    // A smaller range can pull the scroll value back, so the offset is read after setRange.
    headerWidget->setOffset(horizontalScrollBar()->value());
    headerWidget->update();
    viewport()->update();
}

void ColumnRows::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    updateLayout();
}

void ColumnRows::changeEvent(QEvent *event) {
    // The selected rows take the colour for an active or inactive window.
    if (event->type() == QEvent::ActivationChange) viewport()->update();
    QAbstractScrollArea::changeEvent(event);
}

void ColumnRows::scrollContentsBy(int, int) {
    headerWidget->setOffset(horizontalScrollBar()->value());
    viewport()->update();
}

int ColumnRows::rowAt(int y) const {
    // A negative y has to be turned away first: integer division rounds towards zero, so -5 / 20
    // would give row 0.
    if (!owner || y < 0) return -1;
    int row = (y + verticalScrollBar()->value()) / int(owner->RowHeight());
    return row < owner->CountItems() ? row : -1;
}

void ColumnRows::paintEvent(QPaintEvent *event) {
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    if (!owner) return;
    int rowHeight = int(owner->RowHeight());
    int top = verticalScrollBar()->value();
    // Scrolled to 50 with rows of 20 pixels, an exposed strip from y 0 to 99 needs rows 2 to 7. An
    // empty list gives last = -1 and the loop does not run.
    int first = std::max(0, (top + area.top()) / rowHeight);
    int last = std::min(owner->CountItems() - 1, (top + area.bottom()) / rowHeight);
    QColor selection = to_qcolor(owner->ItemSelectColor(owner->WindowIsActive()));
    const std::vector<int32> &order = owner->DisplayOrder();
    QFontMetrics metrics(painter.font());
    for (int row = first; row <= last; row++) {
        CLVEasyItem *item = owner->ItemAt(row);
        QRect line(0, row * rowHeight - top, viewport()->width(), rowHeight);
        if (owner->IsItemSelected(row)) painter.fillRect(line, selection);
        for (int32 column : order) {
            CLVColumn *info = owner->ColumnAt(column);
            int left = int(std::lround(owner->ColumnLeft(column)));
            int width = int(std::lround(info->Width()));
            QRect cell(left, line.top(), width, rowHeight);
            // The cell is compared with the exposed area, so ColumnLeft has to give viewport
            // coordinates.
            if (!cell.intersects(area)) continue;
            const CLVCell *content = item->Cell(column);
            // The clip keeps a wide image inside its column; save and restore stop it from
            // applying to the next cell.
            painter.save();
            painter.setClipRect(cell);
            if (content->bitmap) {
                const QImage &image = content->bitmap->Image();
                painter.drawImage(QPoint(cell.left() + 2, cell.top() + (rowHeight - image.height()) / 2), image);
            } else if (content->kind == CellKind::Text && !content->text.empty()) {
                // One line per row, as in the other lists; a text too long
                // for its cell is truncated with an ellipsis.
                QString text = one_line_text(
                    QString::fromUtf8(content->text.data(), qsizetype(content->text.size())));
                QRect room = cell.adjusted(2, 0, -2, 0);
                // A column narrower than 4 pixels leaves a negative room, which is raised to 0.
                text = metrics.elidedText(text, Qt::ElideRight, std::max(room.width(), 0));
                painter.setPen(Qt::black);
                painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            }
            painter.restore();
        }
    }
}

void ColumnRows::mousePressEvent(QMouseEvent *event) {
    if (!owner || event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    int row = rowAt(int(event->position().y()));
    if (row >= 0) owner->userPicked(row);
}

void ColumnRows::mouseDoubleClickEvent(QMouseEvent *event) {
    if (!owner || event->button() != Qt::LeftButton) return;
    int row = rowAt(int(event->position().y()));
    if (row < 0) return;
    // The row is picked before the invocation, so that userInvoked follows a pick of the row under
    // the pointer.
    owner->userPicked(row);
    owner->userInvoked();
}

void ColumnRows::keyPressEvent(QKeyEvent *event) {
    if (!owner) return;
    int count = owner->CountItems();
    int current = owner->CurrentSelection();
    int page = std::max(1, viewport()->height() / int(owner->RowHeight()));
    int next = current;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        owner->userInvoked();
        return;
    // A negative current means no selection: Up then starts at the last row, Down at row 0 and
    // Page Down at the last row of the first page.
    case Qt::Key_Up: next = current < 0 ? count - 1 : current - 1; break;
    case Qt::Key_Down: next = current + 1; break;
    case Qt::Key_PageUp: next = current - page; break;
    case Qt::Key_PageDown: next = current < 0 ? page - 1 : current + page; break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = count - 1; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    // std::clamp needs its lower bound not above the upper one, which an empty list would break
    // with 0 and -1.
    if (count == 0) return;
    next = std::clamp(next, 0, count - 1);
    // At either end of the list the row stays the same and is not picked again, but it is still
    // scrolled to.
    if (next != current) owner->userPicked(next);
    owner->ScrollToRow(next);
}
