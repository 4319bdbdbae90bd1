// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>

class QPainter;

// The registers' round lamps and the application's icon. All three pictures
// have pure white surroundings, which the app makes see-through.
namespace lamps {

// A lamp of radius r centred on c, lit or dark; a dark one sits in a metal
// ring `ring` pixels wide, none when 0.
void drawLamp(QPainter& p, QPointF c, qreal r, bool on, qreal ring = 1);

QImage lit();
QImage socket();
// A register's block of lamps, seven of fifteen lit, on a small graphite plate.
QImage icon();

} // namespace lamps
