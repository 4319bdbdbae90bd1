// SPDX-License-Identifier: GPL-3.0-or-later
#include "lamps.h"

#include "look.h"
#include "paint_kit.h"
#include "panel_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace lamps {

namespace {

QImage transparentCanvas(QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

} // namespace

void drawLamp(QPainter& p, QPointF c, qreal r, bool on, qreal ring) {
    p.setPen(Qt::NoPen);
    if (on) {
        // The gradient's centre is moved up-left by 0.3 r and its radius is 1.3 r, so the bright
        // core sits off-centre and the rim colour falls beyond the lamp's edge.
        QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.3);
        g.setColorAt(0, look::lampCore);
        g.setColorAt(0.45, look::lampLit);
        g.setColorAt(1, look::lampRim);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        return;
    }
    // The whole disc is painted in the rim colour, then the glass is drawn smaller by ring. For
    // example, r 3.6 with ring 1 leaves glass of radius 2.6 inside a one-pixel band.
    if (ring > 0) {
        p.setBrush(look::socketRim);
        p.drawEllipse(c, r, r);
        r -= ring;
    }
    // The gradient radius r + 1 keeps the glass edge short of the full hole colour.
    QRadialGradient g(c + QPointF(-r * 0.25, -r * 0.3), r + 1);
    g.setColorAt(0, look::socketGlass);
    g.setColorAt(1, look::socketHole);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

namespace {

QImage bullet(bool on) {
    QImage img = transparentCanvas({geometry::bulletSize, geometry::bulletSize});
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal half = geometry::bulletSize / 2.0;
    // The lamp has radius 3.6 and, by default, a one-pixel ring.
    drawLamp(p, {half, half}, 3.6, on);
    p.end();
    // The backdrop behind the bullets is the flat well colour, so soft edges
    // composed over it meet the backdrop without a seam.
    return paint::onTransparentWhite(img, look::controlWell, 0.0);
}

} // namespace

QImage lit() {
    return bullet(true);
}
QImage socket() {
    return bullet(false);
}

QImage icon() {
    QImage img = transparentCanvas(geometry::icon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, 32);
    plate.setColorAt(0, look::keyFaceTop);
    plate.setColorAt(1, look::panelBottom);
    p.setPen(QPen(look::keyOutline, 1));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(0.5, 3.5, 31, 25), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(look::controlWell);
    p.drawRoundedRect(QRectF(2.5, 6, 27, 19.5), 2, 2);
    constexpr int litCount = 7;
    // Fifteen lamps form 5 columns on a 5.5-pixel pitch and 3 rows at y 21.5, 15.5 and 9.5,
    // counting up from the bottom. The first seven lit lamps fill the bottom row and two of the
    // middle row.
    for (int k = 0; k < 15; ++k) {
        const QPointF c(5 + 5.5 * (k % 5), 21.5 - 6 * (k / 5));
        drawLamp(p, c, 2.4, k < litCount, 0);
    }
    p.end();
    return paint::onTransparentWhite(img, look::iconMatte, 0.5);
}

} // namespace lamps
