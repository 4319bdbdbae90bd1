// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_area.h"

#include "canvas.h"

#include <QKeyEvent>
#include <QPainter>

namespace panel {

FocusArea::FocusArea(Kind kind, int index, QRect geometry, QWidget* parent)
    : QWidget(parent), kind_(kind), index_(index) {
    setObjectName(kind == Register ? QStringLiteral("register") : QStringLiteral("listing"));
    setGeometry(geometry);
    // Clicks fall through to the pictures beneath, so the area never takes one from them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

void FocusArea::paintEvent(QPaintEvent*) {
    if (!focusMark_)
        return;
    QPainter painter(this);
    drawFocusMark(*this, painter);
}

// The event starts ignored; only a receiver of keyPressed that accepts it keeps the key, otherwise
// QWidget passes it on to the parent as usual.
void FocusArea::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    emit keyPressed(event);
    if (!event->isAccepted())
        QWidget::keyPressEvent(event);
}

void FocusArea::focusInEvent(QFocusEvent* event) {
    // As on a canvas, the mark shows unless a mouse click brought the focus.
    focusMark_ = event->reason() != Qt::MouseFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void FocusArea::focusOutEvent(QFocusEvent* event) {
    focusMark_ = false;
    update();
    QWidget::focusOutEvent(event);
}

} // namespace panel
