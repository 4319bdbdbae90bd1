// SPDX-License-Identifier: GPL-3.0-or-later
#include "lettering.h"

#include "look.h"
#include "paint_kit.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int headingSize = 9;
constexpr qreal headingSpacing = 1.6;
const QColor columnHeadInk(0x7d, 0x83, 0x8b);

} // namespace

Lettering::Lettering(const panel_words::Language& language) : language_(language) {}

QString Lettering::folder() const {
    return QString::fromUtf8(language_.folder);
}

QString Lettering::word(panel_words::Word w) const {
    return QString::fromUtf8(language_.words[size_t(w)]);
}

void Lettering::heading(QPainter& p, const QRect& box, panel_words::Word w) {
    const QString text = word(w);
    // The room's last column stays clear, as it does for every word.
    const int available = panel_words::room(w).right() - box.left();
    QFont f = paint::font(headingSize, true, headingSpacing);
    const int wide = QFontMetrics(f).horizontalAdvance(text);
    if (wide > available)
        f = paint::font(headingSize, true,
                        qMax<qreal>(headingSpacing - qreal(wide - available) / text.size(), 0));
    if (fits(w, QFontMetrics(f).horizontalAdvance(text), available))
        // An accent rises above the box; the room, not the box, bounds the word.
        paint::engrave(p, box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text, f,
                       look::letteringDim);
}

void Lettering::columnHead(QPainter& p, int centre, int top, panel_words::Word w) {
    const QString text = word(w);
    const int width = paint::pixelTextWidth(text);
    const int left = centre - width / 2;
    const QRect room = panel_words::room(w);
    // Centred on a whole pixel, an even width leans left of the centre.
    const int widest = qMin(2 * (centre - room.left() - 1) + 1, 2 * (room.right() - centre));
    if (covered(w) && fits(w, width, widest))
        paint::pixelText(p, QPoint(left, top), text, columnHeadInk);
}

void Lettering::label(QPainter& p, QPoint topLeft, panel_words::Word w, const QColor& ink) {
    const QString text = word(w);
    const int available = panel_words::room(w).right() - topLeft.x();
    if (covered(w) && fits(w, paint::pixelTextWidth(text), available))
        paint::pixelText(p, topLeft, text, ink);
}

bool Lettering::fitsAcross(panel_words::Word w, int width) {
    return fits(w, width, panel_words::room(w).width() - 2);
}

// A letter the tiny capitals lack would come out as a dot.
bool Lettering::covered(panel_words::Word w) {
    if (paint::pixelTextCovers(word(w)))
        return true;
    note(QStringLiteral("%1 (a letter the tiny capitals lack)").arg(word(w)));
    return false;
}

bool Lettering::fits(panel_words::Word w, int width, int available) {
    if (width <= available)
        return true;
    note(QStringLiteral("%1 (%2 pixels wide, room for %3)").arg(word(w)).arg(width).arg(available));
    return false;
}

// A word drawn on both faces of a key is told once.
void Lettering::note(const QString& misfit) {
    if (!unfit_.contains(misfit))
        unfit_ << misfit;
}
