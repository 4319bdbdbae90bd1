#include "canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace panel {

Canvas::Canvas(const QString& name, int index, QWidget* parent) : QWidget(parent), index_(index) {
    setObjectName(name);
}

void Canvas::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Canvas::takePicture(const Canvas& tmpl) {
    shown_ = &tmpl;
    if (picture_.cacheKey() == tmpl.picture_.cacheKey())
        return;
    setPicture(tmpl.picture_);
}

void Canvas::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // Pixel art: on a high-density or scaled screen every pixel becomes a
    // sharp block instead of a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QRect(QPoint(0, 0), picture_.size()), picture_);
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

} // namespace panel
