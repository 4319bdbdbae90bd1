// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel_words.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QColor;
class QPainter;

// One language's words as the pictures letter them, each kept inside its
// room. A word its room cannot hold is noted instead of drawn, and the
// artwork writes nothing for that language.
class Lettering {
public:
    explicit Lettering(const panel_words::Language& language);

    QString folder() const;
    QString word(panel_words::Word w) const;

    // A group heading engraved from `box`'s left. A word wider than its room
    // at the headings' wide spacing is spaced more tightly, down to the
    // typeface's own spacing, never smaller.
    void heading(QPainter& p, const QRect& box, panel_words::Word w);
    // A column head in the tiny capitals, centred on `centre`.
    void columnHead(QPainter& p, int centre, int top, panel_words::Word w);
    // A label in the tiny capitals from `topLeft`.
    void label(QPainter& p, QPoint topLeft, panel_words::Word w, const QColor& ink);
    // Whether `width` pixels of a word fit across its room; notes it if not.
    bool fitsAcross(panel_words::Word w, int width);

    // The words that did not fit, with the room each needed.
    const QStringList& unfit() const { return unfit_; }

private:
    bool fits(panel_words::Word w, int width, int available);
    bool covered(panel_words::Word w);
    void note(const QString& misfit);

    const panel_words::Language& language_;
    QStringList unfit_;
};
