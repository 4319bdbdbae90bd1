// SPDX-License-Identifier: GPL-3.0-or-later
#include "backdrop.h"

#include "lettering.h"
#include "look.h"
#include "paint_kit.h"
#include "panel_geometry.h"
#include "panel_words.h"

#include <QPainter>

namespace {

using namespace geometry;
using panel_words::Word;

// Room left between a control's place and the rim of the recess around it.
// Section headings share one line, just above the first register's block.
constexpr int headingTop = 55;
// The run, step and reset keys' recess extends this many pixels past the keys on every side.
constexpr int runBayMargin = 3;
// Register numbers are right-aligned in a box from x 16 to this edge, which makes the box 24
// pixels wide.
constexpr int registerNumberRight = 40;

// The vertical gradient covers the whole window, so every later part paints over a filled face.
// The one-pixel frame is inset by 1 on each side.
void drawFace(QPainter& p) {
    QLinearGradient face(0, 0, 0, window.height());
    face.setColorAt(0, look::panelTop);
    face.setColorAt(1, look::panelBottom);
    p.fillRect(QRect(QPoint(0, 0), window), face);
    paint::frame(p, QRect(QPoint(1, 1), window - QSize(2, 2)), look::edgeLight, look::edgeShade);
}

void drawNameplate(QPainter& p, Lettering& words) {
    paint::engrave(p, QRect(16, 9, 200, 26), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("PELMORA"), paint::font(24, true, 3), look::lettering);
    words.heading(p, QRect(18, 35, 200, 10), Word::Machine);
    // The version plate is the version label widened by 4 pixels on each side and heightened by 3
    // pixels above and below.
    const QRect plate = versionLabel.adjusted(-4, -3, 4, 3);
    paint::recess(p, plate, look::versionPlate);
    words.label(p, QPoint(plate.left() + 4, plate.bottom() - 7), Word::Version,
                look::letteringDim.darker(140));
}

void drawRegisters(QPainter& p, Lettering& words) {
    const QFont numberFont = paint::font(13, true);
    words.heading(p, QRect(16, headingTop, 130, 10), Word::Registers);
    for (int r = 0; r < registerCount; ++r) {
        // One recess holds the register's lamps and its two keys.
        const QRect block = bulletBlock(r);
        // The well is the union of the lamp block and both keys, giving one recess per register.
        paint::recess(p, block.united(plusButton(r)).united(minusButton(r)), look::controlWell);
        const QRect number(16, block.top(), registerNumberRight - 16, block.height());
        paint::engrave(p, number, Qt::AlignRight | Qt::AlignVCenter, QString::number(r), numberFont,
                       look::lettering);
    }
}

void drawListing(QPainter& p, Lettering& words) {
    const QRect well = panel_words::listingWell();
    words.heading(p, QRect(well.left() - 1, headingTop, 130, 10), Word::Program);
    paint::recess(p, well, look::displayWell);

    // Column headings centred over the columns they name.
    const int columnHeadTop = well.top() + 4;
    // Centres a heading between the first column's left edge and the last column's right edge. For
    // example, with left 100 and a last column at 150 that is 20 wide, the centre is (100 + 170) /
    // 2 = 135.
    auto label = [&](int firstColumn, int lastColumn, Word word) {
        const int left = listingColumns[size_t(firstColumn)].left;
        const auto& last = listingColumns[size_t(lastColumn)];
        words.columnHead(p, (left + last.left + last.width) / 2, columnHeadTop, word);
    };
    label(0, 1, Word::LineColumn);
    label(2, 2, Word::OperationColumn);
    label(3, 3, Word::RegisterColumn);
    label(4, 7, Word::TargetsColumn);
    // A one-pixel line sits 7 pixels below the headings' top, inset 3 pixels from each side of the
    // well.
    p.fillRect(QRect(well.left() + 3, columnHeadTop + 7, well.width() - 6, 1),
               QColor(0x24, 0x26, 0x29));
    // Faint rules between the column groups, as printed on a display's glass.
    const QColor rule(0x1c, 0x1e, 0x21);
    // Each rule starts 9 pixels below the headings' top and has height bottom − top − 11, so its
    // last row is well.bottom() − 3, short of the recess rim.
    for (int left : {1, 2, 3, 5})
        p.fillRect(QRect(panel_words::columnRule(left), columnHeadTop + 9, 1,
                         well.bottom() - columnHeadTop - 11),
                   rule);
}

void drawScrollBay(QPainter& p) {
    const QRect bay = scrollUp.united(scrollDown);
    paint::recess(p, bay, look::controlWell);
}

void drawRunBay(QPainter& p, Lettering& words) {
    const QRect keys = runButton.united(stepButton).united(resetButton);
    // The heading sits 15 pixels above the grown bay.
    const QRect bay = keys.adjusted(-runBayMargin, -runBayMargin, runBayMargin, runBayMargin);
    words.heading(p, QRect(bay.left() - 1, bay.top() - 15, 140, 10), Word::Control);
    paint::recess(p, bay, look::controlWell);
}

// A small speaker grille in the free strip beside the control keys.
void drawGrille(QPainter& p) {
    const QRect keys = runButton.united(resetButton);
    const int left = keys.right() + 10, top = keys.top() + 1;
    // Fifteen rows of three holes on a 6-pixel pitch, starting 10 pixels right of the keys. Odd
    // rows shift 3 pixels to stagger the holes. Each hole is a dark 2×2 square with a lighter
    // one-pixel line under it.
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 3; ++col) {
            const int x = left + col * 6 + (row % 2) * 3, y = top + row * 6;
            p.fillRect(QRect(x, y, 2, 2), QColor(0x0e, 0x0f, 0x11));
            p.fillRect(QRect(x, y + 2, 2, 1), QColor(0x4a, 0x4e, 0x55));
        }
}

void drawProgramPane(QPainter& p) {
    p.fillRect(programPane, look::paneWhite);
    // The program pane gets three nested frames, each one pixel larger than the last. The middle
    // frame passes edgeShade and edgeLight in the opposite order to the face's frame.
    paint::frame(p, programPane, QColor(0x80, 0x84, 0x8a), QColor(0xc8, 0xcb, 0xcf));
    paint::frame(p, programPane.adjusted(-1, -1, 1, 1), look::edgeShade, look::edgeLight);
    paint::frame(p, programPane.adjusted(-2, -2, 2, 2), QColor(0x26, 0x28, 0x2c),
                 QColor(0x4a, 0x4e, 0x55));
}

void drawStatusStrip(QPainter& p) {
    // For a window height H, the strip runs from statusLine.top() − 3 down to row H − 3. This
    // leaves the face's frame at row H − 2 visible. For example, with H 600 and top 570 the strip
    // covers rows 567 to 597.
    const QRect strip(2, statusLine.top() - 3, window.width() - 4,
                      window.height() - statusLine.top() + 1);
    QLinearGradient light(0, strip.top(), 0, strip.bottom());
    light.setColorAt(0, look::statusStrip.lighter(103));
    light.setColorAt(1, look::statusStrip.darker(104));
    p.fillRect(strip, light);
    // A dark line with a light line under it edges the strip's top.
    p.fillRect(QRect(strip.left(), strip.top(), strip.width(), 1), look::edgeShade);
    p.fillRect(QRect(strip.left(), strip.top() + 1, strip.width(), 1), QColor(0xf2, 0xf3, 0xf4));
}

} // namespace

// The image is RGB32 with no alpha, and drawFace fills all of it. Later parts paint over earlier
// ones, so the status strip, drawn last, covers anything that reaches below its top.
QImage backdrop(Lettering& words) {
    QImage img(window, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawFace(p);
    drawNameplate(p, words);
    drawRegisters(p, words);
    drawListing(p, words);
    drawScrollBay(p);
    drawRunBay(p, words);
    drawGrille(p);
    drawProgramPane(p);
    drawStatusStrip(p);
    return img;
}
