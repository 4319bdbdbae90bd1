#include "message_box.h"

#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>

namespace documents {

namespace {

constexpr int IconSize = 32;

QPainterPath polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

} // namespace

QPixmap cautionIcon(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    QPixmap pixmap(QSize(IconSize, IconSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter g(&pixmap);
    g.setRenderHint(QPainter::Antialiasing);

    const QPainterPath triangle = polygon({{16, 2.5}, {30, 28}, {2, 28}});
    g.fillPath(triangle.translated(1.5, 1.5), QColor(0, 0, 0, 70));
    QPen edge(Qt::black, 1.5);
    edge.setJoinStyle(Qt::RoundJoin);
    g.setPen(edge);
    g.setBrush(QColor(255, 232, 0));
    g.drawPath(triangle);

    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    g.drawPath(polygon({{14, 10}, {18, 10}, {16.9, 20.5}, {15.1, 20.5}}));
    g.drawEllipse(QPointF(16, 24), 1.8, 1.8);
    return pixmap;
}

void showWarning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent);
    box.setIconPixmap(cautionIcon(box));
    box.exec();
}

} // namespace documents
