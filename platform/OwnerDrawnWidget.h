// The widget of a control that draws itself (slider, colour control): it
// hands painting and the left mouse button's press, drag and release to its
// owner, in the owner's own pixels, antialiasing off.  The owner clears
// `owner` before it goes away.
#pragma once

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "Rect.h"

template <typename Owner>
class OwnerDrawnWidget : public QWidget {
public:
    Owner *owner = nullptr;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (owner) owner->paint(painter);
    }
    void mousePressEvent(QMouseEvent *event) override {
        if (owner && event->button() == Qt::LeftButton) owner->mousePressed(from_qpointf(event->position()));
    }
    void mouseMoveEvent(QMouseEvent *event) override {
        if (owner && (event->buttons() & Qt::LeftButton)) owner->mouseDragged(from_qpointf(event->position()));
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (owner && event->button() == Qt::LeftButton) owner->mouseReleased(from_qpointf(event->position()));
    }
};
