// SPDX-License-Identifier: GPL-3.0-or-later
#include "led_glyphs.h"

#include "look.h"
#include "panel_geometry.h"

#include <QHash>
#include <QPoint>
#include <QStringList>
#include <array>
#include <vector>

namespace led {

namespace {

// Seven segments in a 5 by 11 figure: a top, b top right, c bottom right,
// d bottom, e bottom left, f top left, g middle. Corners stay dark, so the
// segments read as separate bars.
std::vector<QPoint> segment(char name) {
    // Bars are horizontal, x 1 to 3 on one row; posts are vertical, four rows from `from`. Bars
    // use rows 0, 5 and 10, and posts use rows 1–4 and 6–9, which keeps the corners dark.
    std::vector<QPoint> px;
    auto bar = [&](int y) {
        for (int x = 1; x <= 3; ++x)
            px.push_back({x, y});
    };
    auto post = [&](int x, int from) {
        for (int y = from; y < from + 4; ++y)
            px.push_back({x, y});
    };
    switch (name) {
    case 'a':
        bar(0);
        break;
    case 'b':
        post(4, 1);
        break;
    case 'c':
        post(4, 6);
        break;
    case 'd':
        bar(10);
        break;
    case 'e':
        post(0, 6);
        break;
    case 'f':
        post(0, 1);
        break;
    // 'g' and any other character give the middle bar on row 5.
    default:
        bar(5);
        break;
    }
    return px;
}

// Indexed directly by the digit's value, so digit() expects 0 to 9.
const std::array<const char*, 10> digitSegments{"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

// Letters of the operation words, 5 by 11, in the segments' stroke.
const QHash<QChar, QStringList>& letters() {
    // Built once on first use. Each letter has eleven rows of five characters, where '#' marks a
    // lit pixel.
    static const QHash<QChar, QStringList> rows{
        {'I',
         {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..",
          ".###."}},
        {'N',
         {"#...#", "##..#", "##..#", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#..##", "#..##",
          "#...#"}},
        {'C',
         {".###.", "#....", "#....", "#....", "#....", "#....", "#....", "#....", "#....", "#....",
          ".###."}},
        {'D',
         {"###..", "#..#.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#..#.",
          "###.."}},
        {'E',
         {".###.", "#....", "#....", "#....", "#....", "####.", "#....", "#....", "#....", "#....",
          ".###."}},
        {'B',
         {"###..", "#...#", "#...#", "#...#", "#...#", "####.", "#...#", "#...#", "#...#", "#...#",
          "###.."}},
    };
    return rows;
}

constexpr QPoint figureOrigin{1, 1};
// Letters are 5 pixels wide with 2 between them. With wordOrigin, letter i starts at x = 2 + 7 i.
constexpr int letterPitch = 7;
constexpr QPoint wordOrigin{2, 1};

// Scales each channel; the result is opaque.
QColor scaled(const QColor& c, double f) {
    return QColor(int(c.red() * f), int(c.green() * f), int(c.blue() * f));
}

// Paints lit pixels, then a faint glow on their dark neighbours.
QImage light(QSize size, const std::vector<QPoint>& lit, const std::vector<QPoint>& ghost,
             const QColor& colour) {
    // Order matters. Ghost pixels go on first, then glow on the lit pixels' four neighbours,
    // overwriting ghosts there. The lit pixels come last, so a neighbour's glow never covers one
    // of them. The glow is 16% of the lit colour.
    QImage img(size, QImage::Format_RGB32);
    img.fill(look::displayWell);
    const QRect bounds(QPoint(0, 0), size);
    for (QPoint p : ghost)
        img.setPixelColor(p, look::ledGhost);
    const QColor glow = scaled(colour, 0.16);
    for (QPoint p : lit)
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            if (bounds.contains(p + d) && img.pixelColor(p + d) != colour)
                img.setPixelColor(p + d, glow);
    for (QPoint p : lit)
        img.setPixelColor(p, colour);
    return img;
}

std::vector<QPoint> at(const std::vector<QPoint>& pixels, QPoint origin) {
    std::vector<QPoint> out;
    for (QPoint p : pixels)
        out.push_back(p + origin);
    return out;
}

std::vector<QPoint> allSegments() {
    std::vector<QPoint> px;
    // Iterating the QByteArray visits the seven letters a to g.
    for (char s : QByteArray("abcdefg")) {
        const auto seg = segment(s);
        px.insert(px.end(), seg.begin(), seg.end());
    }
    return at(px, figureOrigin);
}

} // namespace

QImage digit(int value, const QColor& lit) {
    std::vector<QPoint> px;
    // Joins the pixels of the digit's segments. For example, 7 is "abc": the top bar and both
    // right posts.
    for (const char* s = digitSegments[size_t(value)]; *s; ++s) {
        const auto seg = segment(*s);
        px.insert(px.end(), seg.begin(), seg.end());
    }
    // Every segment is passed as a ghost, so unlit segments show faintly under the lit ones.
    return light(geometry::digitCell, at(px, figureOrigin), allSegments(), lit);
}

QImage blankDigit() {
    // No pixels are lit, so there is no glow, and all seven segments show in the ghost colour.
    return light(geometry::digitCell, {}, allSegments(), look::ledGhost);
}

QImage word(const QString& text, const QColor& lit) {
    std::vector<QPoint> px;
    for (int i = 0; i < int(text.size()); ++i) {
        // A character missing from the table gives an empty list, which leaves a blank slot while
        // the next letter still advances. For example, "DEB" puts D at x 2–6, E at 9–13 and B at
        // 16–20.
        const QStringList rows = letters().value(text[i]);
        for (int y = 0; y < int(rows.size()); ++y)
            for (int x = 0; x < int(rows[y].size()); ++x)
                if (rows[y][x] == '#')
                    px.push_back(wordOrigin + QPoint(letterPitch * i + x, y));
    }
    // Words have no ghost pixels, so unlit letter cells stay the well colour.
    return light(geometry::opCell, px, {}, lit);
}

QImage blankWord() {
    return light(geometry::opCell, {}, {}, look::ledGhost);
}

QImage breakpointMark() {
    // A 4 by 5 rounded dot, placed at figureOrigin and lit red with its glow.
    const QStringList rows{".##.", "####", "####", "####", ".##."};
    std::vector<QPoint> px;
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x)
            if (rows[y][x] == '#')
                px.push_back(figureOrigin + QPoint(x, y));
    return light(geometry::breakpointMark, px, {}, look::ledRed);
}

} // namespace led
