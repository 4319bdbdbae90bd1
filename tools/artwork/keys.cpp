// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

#include "lettering.h"
#include "look.h"
#include "paint_kit.h"
#include "panel_geometry.h"

#include <QPainter>
#include <QPainterPath>

namespace keys {

namespace {

// Plus and Minus fall to the default and share the register key size.
QSize sizeOf(Legend legend) {
    switch (legend) {
    case Legend::Run:
        return geometry::runButton.size();
    case Legend::Step:
        return geometry::stepButton.size();
    case Legend::Reset:
        return geometry::resetButton.size();
    case Legend::Up:
        return geometry::scrollUp.size();
    case Legend::Down:
        return geometry::scrollDown.size();
    default:
        return geometry::registerButton;
    }
}

// The key's rectangle is filled with the well colour first, so the corners outside the rounded
// body match the recess. The body is inset half a pixel so the one-pixel outline lands on whole
// pixels.
void drawBody(QPainter& p, QSize size, bool pressed) {
    p.fillRect(QRect(QPoint(0, 0), size), look::controlWell);
    const QRectF body(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient face(0, 0, 0, size.height());
    face.setColorAt(0, pressed ? look::keyPressedTop : look::keyFaceTop);
    face.setColorAt(1, pressed ? look::keyPressedBottom : look::keyFaceBottom);
    p.setPen(QPen(look::keyOutline, 1));
    p.setBrush(face);
    p.drawRoundedRect(body, 2.5, 2.5);
    // Unpressed keys catch the light on their top edge; pressed ones sit in
    // the shadow of the rim.
    const int w = size.width(), h = size.height();
    // A pressed key gets dark lines along its top and left inside the outline. An unpressed key
    // gets a highlight on top and a dark line one row above its bottom.
    if (pressed) {
        p.fillRect(QRect(2, 1, w - 4, 1), QColor(0x1e, 0x20, 0x23));
        p.fillRect(QRect(1, 2, 1, h - 4), QColor(0x26, 0x28, 0x2c));
    } else {
        p.fillRect(QRect(2, 1, w - 4, 1), look::keyHighlight);
        p.fillRect(QRect(2, h - 2, w - 4, 1), QColor(0x34, 0x37, 0x3c));
    }
}

QPainterPath triangle(QPointF tip, QPointF a, QPointF b) {
    QPainterPath path(tip);
    path.lineTo(a);
    path.lineTo(b);
    path.closeSubpath();
    return path;
}

// Signs drawn in a box 10 pixels wide centred on `c`.
void drawSign(QPainter& p, Legend legend, QPointF c, const QColor& ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (legend) {
    case Legend::Run:
        // The Run sign is a triangle 9 pixels wide and 10 tall, pointing right.
        p.drawPath(triangle(c + QPointF(5, 0), c + QPointF(-4, -5), c + QPointF(-4, 5)));
        break;
    case Legend::Step:
        // The Step sign is a shorter triangle ending 1 pixel before a 2-pixel bar at x + 3 to x +
        // 5.
        p.drawPath(triangle(c + QPointF(2, 0), c + QPointF(-5, -5), c + QPointF(-5, 5)));
        p.drawRect(QRectF(c.x() + 3, c.y() - 5, 2, 10));
        break;
    case Legend::Reset: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::FlatCap));
        const QRectF ring(c.x() - 4.5, c.y() - 4.5, 9, 9);
        // Qt takes angles in sixteenths of a degree. The arc starts at 95°, just left of the top,
        // and sweeps 290° anticlockwise to 25°, leaving a gap at the upper right.
        p.drawArc(ring, 95 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The arrow head at the arc's open end, turning anticlockwise.
        const QPointF end = c + QPointF(-0.4, -4.5);
        // The head's tip points left, 3.6 pixels from the arc's start point.
        p.drawPath(
            triangle(end + QPointF(-3.6, 0), end + QPointF(1.4, -3.8), end + QPointF(1.4, 3.8)));
        break;
    }
    default:
        break;
    }
}

// Any legend other than Run or Step maps to the Reset word. Only the captioned keys call this
// function.
panel_words::Word wordOn(Legend legend) {
    switch (legend) {
    case Legend::Run:
        return panel_words::Run;
    case Legend::Step:
        return panel_words::Step;
    default:
        return panel_words::Reset;
    }
}

// The sign and the word centred together on the face.
void drawCaption(QPainter& p, QSize size, Legend legend, Lettering& words, const QColor& sign,
                 const QColor& ink, QPoint shift) {
    const QFont f = paint::font(11, true, 1.2);
    const QString word = words.word(wordOn(legend));
    const int textWidth = QFontMetrics(f).horizontalAdvance(word);
    constexpr int signWidth = 10, gap = 9;
    // The pressed key's caption sits a pixel further right.
    if (!words.fitsAcross(wordOn(legend), signWidth + gap + textWidth + 1))
        return;
    // The sign and word are centred as one group. For example, a width of 80 and text 30 wide give
    // left = (80 − 10 − 9 − 30) / 2 = 15, the sign's centre at 20 and the text from 34.
    const int left = (size.width() - signWidth - gap - textWidth) / 2;
    // For example, a height of 24 puts the middle at 11.5.
    const qreal middle = size.height() / 2.0 - 0.5;
    p.setRenderHint(QPainter::Antialiasing);
    drawSign(p, legend, QPointF(left + signWidth / 2.0, middle) + shift, sign);
    // The text box is 4 pixels wider than the measured advance and ends one row above the bottom.
    const QRect text(left + signWidth + gap, 0, textWidth + 4, size.height() - 1);
    paint::engrave(p, text.translated(shift), Qt::AlignLeft | Qt::AlignVCenter, word, f, ink);
}

void drawArrow(QPainter& p, QSize size, bool up, const QColor& ink, QPoint shift) {
    const QPointF c = QPointF(size.width() / 2.0, size.height() / 2.0) + shift;
    // dir flips the triangle: for up, the tip is 4 pixels above the centre and the base 3 pixels
    // below it.
    const qreal dir = up ? -1 : 1;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(
        triangle(c + QPointF(0, 4 * dir), c + QPointF(-5, -3 * dir), c + QPointF(5, -3 * dir)));
    // Ridges near both ends, for the fingertip.
    for (int y : {8, 11, size.height() - 12, size.height() - 9})
        p.fillRect(QRect(6, y, 8, 1).translated(shift), QColor(0x30, 0x33, 0x38));
}

// Plus and minus, pixel-exact: two-pixel strokes centred on the face.
void drawPlusMinus(QPainter& p, bool plus, const QColor& ink, QPoint shift) {
    // The minus bar covers rows 6–7 and x 6–13. The plus adds x 9–10 over rows 3–10, crossing the
    // bar's middle.
    p.fillRect(QRect(6, 6, 8, 2).translated(shift), ink);
    if (plus)
        p.fillRect(QRect(9, 3, 2, 8).translated(shift), ink);
}

} // namespace

QImage key(Legend legend, bool pressed, Lettering& words) {
    const QSize size = sizeOf(legend);
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    drawBody(p, size, pressed);
    // Pressing moves both the legend and the sign by (1, 1) and darkens the coloured signs to 135.
    const QPoint shift = pressed ? QPoint(1, 1) : QPoint(0, 0);
    const QColor ink = pressed ? look::keyLegendPressed : look::keyLegend;
    auto signInk = [&](const QColor& c) { return pressed ? c.darker(135) : c; };
    switch (legend) {
    case Legend::Run:
        drawCaption(p, size, legend, words, signInk(look::runSign), ink, shift);
        break;
    case Legend::Step:
        drawCaption(p, size, legend, words, signInk(look::stepSign), ink, shift);
        break;
    case Legend::Reset:
        drawCaption(p, size, legend, words, signInk(look::resetSign), ink, shift);
        break;
    case Legend::Up:
    case Legend::Down:
        drawArrow(p, size, legend == Legend::Up, ink, shift);
        break;
    case Legend::Plus:
    case Legend::Minus:
        drawPlusMinus(p, legend == Legend::Plus, ink, shift);
        break;
    }
    return img;
}

} // namespace keys
