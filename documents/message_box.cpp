// SPDX-License-Identifier: GPL-3.0-or-later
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

// A transparent icon in the widget's screen pixels.
QPixmap blankIcon(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    // The pixmap holds IconSize times the screen's ratio in real pixels, 64 by 64 at ratio 2,
    // while painters still address a 32 by 32 grid.
    QPixmap pixmap(QSize(IconSize, IconSize) * ratio);
    // With the ratio set, the box shows the pixmap at 32 layout pixels; without it a ratio-2
    // screen would show the icon at twice its size.
    pixmap.setDevicePixelRatio(ratio);
    // A pixmap made from a size alone holds undefined contents, so the corners outside the drawn
    // shapes must be cleared.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap cautionIcon(const QWidget& widget) {
    QPixmap pixmap = blankIcon(widget);
    QPainter g(&pixmap);
    g.setRenderHint(QPainter::Antialiasing);

    const QPainterPath triangle = polygon({{16, 2.5}, {30, 28}, {2, 28}});
    // The shadow is the same triangle moved 1.5 pixels right and down in translucent black,
    // painted first so that the sign hides all of it but a lower-right rim.
    g.fillPath(triangle.translated(1.5, 1.5), QColor(0, 0, 0, 70));
    QPen edge(Qt::black, 1.5);
    edge.setJoinStyle(Qt::RoundJoin);
    g.setPen(edge);
    g.setBrush(QColor(255, 232, 0));
    g.drawPath(triangle);

    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    // The exclamation bar narrows from 4 pixels wide at the top (x 14 to 18) to 1.8 at the bottom
    // (15.1 to 16.9); its dot stands below at y 24.
    g.drawPath(polygon({{14, 10}, {18, 10}, {16.9, 20.5}, {15.1, 20.5}}));
    g.drawEllipse(QPointF(16, 24), 1.8, 1.8);
    return pixmap;
}

namespace {

// The sign of the information notices, drawn as the caution sign is.
QPixmap informationIcon(const QWidget& widget) {
    QPixmap pixmap = blankIcon(widget);
    QPainter g(&pixmap);
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16, 15.5);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 0, 0, 70));
    g.drawEllipse(centre + QPointF(1.5, 1.5), 13.5, 13.5);
    g.setPen(QPen(QColor(16, 58, 122), 1.5));
    g.setBrush(QColor(38, 110, 206));
    g.drawEllipse(centre, 13.5, 13.5);

    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    g.drawEllipse(QPointF(16, 9), 2.2, 2.2);
    // The letter's stem as one ten-corner outline: a serif to the left at the top, the stem from x
    // 14.2 to 17.8, and a foot from 12.5 to 19.5 at the bottom.
    g.drawPath(polygon({{12.5, 13},
                        {17.8, 13},
                        {17.8, 22.5},
                        {19.5, 22.5},
                        {19.5, 24.5},
                        {12.5, 24.5},
                        {12.5, 22.5},
                        {14.2, 22.5},
                        {14.2, 15},
                        {12.5, 15}}));
    return pixmap;
}

} // namespace

void showInformation(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    // The icon is painted for the box, so it is drawn at the box's pixel ratio.
    box.setIconPixmap(informationIcon(box));
    // exec() blocks in its own event loop until the box is dismissed; the box lives on the stack
    // and goes when this returns.
    box.exec();
}

void showWarning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent);
    box.setIconPixmap(cautionIcon(box));
    box.exec();
}

} // namespace documents
