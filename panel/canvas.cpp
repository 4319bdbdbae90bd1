// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace panel {

void drawFocusMark(const QWidget& widget, QPainter& painter) {
    painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
}

Canvas::Canvas(const QString& name, int index, QWidget* parent) : QWidget(parent), index_(index) {
    setObjectName(name);
}

void Canvas::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Canvas::takePicture(const Canvas& tmpl) {
    const bool changed = shown_ != &tmpl;
    shown_ = &tmpl;
    if (picture_.cacheKey() != tmpl.picture_.cacheKey())
        setPicture(tmpl.picture_);
    if (watcher_ && changed)
        watcher_->pictureTaken(*this);
}

void Canvas::click() {
    if (!isEnabled())
        return;
    emit mouseDown(index_);
    // A press that disables its own button (a scroll step to the end) is
    // released on a disabled button, which gets no release.
    if (isEnabled())
        emit mouseUp(index_);
}

void Canvas::paintEvent(QPaintEvent*) {
    if (picture_.isNull() && !focusMark_)
        return;
    QPainter painter(this);
    // Pixel art: on a high-density or scaled screen every pixel becomes a
    // sharp block instead of a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QRect(QPoint(0, 0), picture_.size()), picture_);
    if (focusMark_)
        drawFocusMark(*this, painter);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    emit mouseDown(index_);
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    emit mouseUp(index_);
}

void Canvas::keyPressEvent(QKeyEvent* event) {
    const bool activates = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                           event->key() == Qt::Key_Enter;
    if (!activates || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key is one press, as a held mouse button is.
    if (!event->isAutoRepeat())
        click();
}

void Canvas::focusInEvent(QFocusEvent* event) {
    // Picture buttons take focus only from the keyboard (Tab), so a mouse
    // user never sees the mark; a focus that comes back with the window
    // keeps it.
    focusMark_ = event->reason() != Qt::MouseFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void Canvas::focusOutEvent(QFocusEvent* event) {
    focusMark_ = false;
    update();
    QWidget::focusOutEvent(event);
}

} // namespace panel
