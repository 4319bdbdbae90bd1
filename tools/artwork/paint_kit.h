// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// Drawing helpers shared by the pictures and the backdrop.
namespace paint {

// The bundled DejaVu faces when present, so every machine draws the same.
void loadFonts();
QFont font(int pixelSize, bool bold, qreal letterSpacing = 0);

// Light lettering with a dark edge below it, as if filled into the metal.
void engrave(QPainter& p, const QRect& box, int align, const QString& text, const QFont& f,
             const QColor& ink);

// One-pixel frame just outside `inner`: `topLeft` on the top and left sides,
// `bottomRight` on the bottom and right sides.
void frame(QPainter& p, const QRect& inner, const QColor& topLeft, const QColor& bottomRight);
// A flat recess: `inner` filled, a dark rim, and a lit lower edge outside it.
void recess(QPainter& p, const QRect& inner, const QColor& fill);

// Tiny capitals (3 or 4 by 5 pixels, accents above) for labels too small for
// a typeface.
// Whether the tiny capitals have every letter of `text`.
bool pixelTextCovers(const QString& text);
int pixelTextWidth(const QString& text);
void pixelText(QPainter& p, QPoint topLeft, const QString& text, const QColor& ink);

// Composes a picture drawn on transparency over `matte`, and turns every
// pixel covered less than `minCoverage` into pure white, the colour the app
// makes see-through. No covered pixel comes out pure white.
QImage onTransparentWhite(const QImage& shape, const QColor& matte, double minCoverage);

} // namespace paint
