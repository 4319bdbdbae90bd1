// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint_kit.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>

namespace paint {

namespace {

// A fixed folder; `loadFonts` tries the regular and bold faces there.
const char* const fontDir = "/usr/share/fonts/truetype/dejavu/";
// The family every `font` call uses. It starts as "DejaVu Sans" and is replaced by the family of
// each file that loads, so `loadFonts` must run before fonts are made.
QString family = QStringLiteral("DejaVu Sans");

// The height of a letter without an accent. Taller glyphs grow upward from the same bottom row.
constexpr int pixelTextHeight = 5;

// Rows of the tiny capitals, '#' lit; an accent takes two rows above the
// letter.
const QHash<QChar, QStringList>& pixelGlyphs() {
    // Each string is one row and each character one pixel. A glyph's width is its first row's
    // length. Keys are capitals, and callers upper-case each character before the lookup.
    static const QHash<QChar, QStringList> glyphs{
        {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
        {'B', {"##.", "#.#", "##.", "#.#", "##."}},
        {'C', {".##", "#..", "#..", "#..", ".##"}},
        {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
        {'E', {"###", "#..", "##.", "#..", "###"}},
        {'G', {".##", "#..", "#.#", "#.#", ".##"}},
        {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
        {'I', {"###", ".#.", ".#.", ".#.", "###"}},
        {u'Í', {"..#", "...", "###", ".#.", ".#.", ".#.", "###"}},
        {'L', {"#..", "#..", "#..", "#..", "###"}},
        {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
        {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
        {'P', {"##.", "#.#", "##.", "#..", "#.."}},
        {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
        {'S', {".##", "#..", ".#.", "..#", "##."}},
        {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
        {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
        {'Z', {"###", "..#", ".#.", "#..", "###"}},
        {'.', {".", ".", ".", ".", "#"}},
        {' ', {"..", "..", "..", "..", ".."}},
    };
    return glyphs;
}

} // namespace

// A file that fails to load (negative id) leaves `family` as it was. When both files load, the
// bold file's family, read last, is the one kept.
void loadFonts() {
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(fontDir) + file);
        if (id >= 0)
            family = QFontDatabase::applicationFontFamilies(id).value(0, family);
    }
}

// Absolute spacing adds `letterSpacing` pixels between letters; 0 leaves the typeface's own
// spacing.
QFont font(int pixelSize, bool bold, qreal letterSpacing) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

void engrave(QPainter& p, const QRect& box, int align, const QString& text, const QFont& f,
             const QColor& ink) {
    p.save();
    p.setFont(f);
    // The shadow is drawn first, in translucent black one pixel lower, and the ink goes over it.
    // Save and restore leave the caller's font and pen untouched.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(box.translated(0, 1), align, text);
    p.setPen(ink);
    p.drawText(box, align, text);
    p.restore();
}

void frame(QPainter& p, const QRect& inner, const QColor& topLeft, const QColor& bottomRight) {
    // `o` lies one pixel outside `inner`. The top row and left column take the top-right and
    // bottom-left corners in `topLeft`. The bottom row and right column start one pixel in, so
    // only the bottom-right corner takes `bottomRight`.
    const QRect o = inner.adjusted(-1, -1, 1, 1);
    p.fillRect(QRect(o.left(), o.top(), o.width(), 1), topLeft);
    p.fillRect(QRect(o.left(), o.top(), 1, o.height()), topLeft);
    p.fillRect(QRect(o.left() + 1, o.bottom(), o.width() - 1, 1), bottomRight);
    p.fillRect(QRect(o.right(), o.top() + 1, 1, o.height() - 1), bottomRight);
}

// Two nested frames: the inner one darkest, the outer one lighter on its bottom and right sides.
void recess(QPainter& p, const QRect& inner, const QColor& fill) {
    p.fillRect(inner, fill);
    frame(p, inner, QColor(0x0c, 0x0d, 0x0f), QColor(0x20, 0x22, 0x26));
    frame(p, inner.adjusted(-1, -1, 1, 1), QColor(0x22, 0x24, 0x28), QColor(0x62, 0x67, 0x6f));
}

// The check ignores case, and an empty text counts as covered.
bool pixelTextCovers(const QString& text) {
    for (QChar c : text)
        if (!pixelGlyphs().contains(c.toUpper()))
            return false;
    return true;
}

// Adds each glyph's width plus one blank column, then drops the gap after the last letter. For
// example, "AN" is 3 + 1 + 4 = 8. A letter with no glyph counts as one column, the width of the
// single-dot fallback.
int pixelTextWidth(const QString& text) {
    int width = 0;
    for (QChar c : text)
        width += int(pixelGlyphs().value(c.toUpper(), {"."}).first().size()) + 1;
    return text.isEmpty() ? 0 : width - 1;
}

void pixelText(QPainter& p, QPoint topLeft, const QString& text, const QColor& ink) {
    int x = topLeft.x();
    for (QChar c : text) {
        const QStringList rows = pixelGlyphs().value(c.toUpper(), {"."});
        // A glyph with more than five rows starts above `topLeft`: the seven-row 'Í' begins two
        // rows higher, so its accent rises above the line.
        const int top = topLeft.y() + pixelTextHeight - int(rows.size());
        for (int y = 0; y < int(rows.size()); ++y)
            for (int i = 0; i < int(rows[y].size()); ++i)
                if (rows[y][i] == '#')
                    p.fillRect(x + i, top + y, 1, 1, ink);
        x += int(rows.first().size()) + 1;
    }
}

QImage onTransparentWhite(const QImage& shape, const QColor& matte, double minCoverage) {
    const QImage argb = shape.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb s = argb.pixel(x, y);
            const double a = qAlpha(s) / 255.0;
            // The `a <= 0` test catches uncovered pixels even when `minCoverage` is 0.
            if (a <= 0 || a < minCoverage) {
                out.setPixel(x, y, 0xffffffff);
                continue;
            }
            // Colour channels of ARGB32 are not premultiplied.
            auto mix = [&](int fg, int bg) { return int(fg * a + bg * (1 - a) + 0.5); };
            // This blends each channel by coverage. At a = 0.5, a red of 255 over the matte's 0x9a
            // (154) gives 127.5 + 77 + 0.5, which rounds to 205.
            QRgb c = qRgb(mix(qRed(s), matte.red()), mix(qGreen(s), matte.green()),
                          mix(qBlue(s), matte.blue()));
            // A covered pixel that mixes to pure white is nudged to 0xfefefe so the app does not
            // make it see-through.
            if (c == 0xffffffff)
                c = qRgb(0xfe, 0xfe, 0xfe);
            out.setPixel(x, y, c);
        }
    return out;
}

} // namespace paint
