// SPDX-License-Identifier: GPL-3.0-or-later
#include "backdrop.h"

#include "look.h"
#include "paint_kit.h"
#include "panel_geometry.h"

#include <QPainter>

namespace {

using namespace geometry;

// Room left between a control's place and the rim of the recess around it.
// Section headings share one line, just above the first register's block.
constexpr int headingTop = 55;
constexpr int runBayMargin = 3;
constexpr int registerNumberRight = 40;

void drawFace(QPainter& p) {
    QLinearGradient face(0, 0, 0, window.height());
    face.setColorAt(0, look::panelTop);
    face.setColorAt(1, look::panelBottom);
    p.fillRect(QRect(QPoint(0, 0), window), face);
    paint::frame(p, QRect(QPoint(1, 1), window - QSize(2, 2)), look::edgeLight, look::edgeShade);
}

void drawNameplate(QPainter& p) {
    paint::engrave(p, QRect(16, 9, 200, 26), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("PELMORA"), paint::font(24, true, 3), look::lettering);
    paint::engrave(p, QRect(18, 35, 200, 10), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("REGISTER MACHINE"), paint::font(9, true, 1.6),
                   look::letteringDim);
    const QRect plate = versionLabel.adjusted(-4, -3, 4, 3);
    paint::recess(p, plate, look::versionPlate);
    paint::pixelText(p, QPoint(plate.left() + 4, plate.bottom() - 7), QStringLiteral("VER."),
                     look::letteringDim.darker(140));
}

void drawRegisters(QPainter& p) {
    const QFont numberFont = paint::font(13, true);
    paint::engrave(p, QRect(16, headingTop, 130, 10), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("REGISTERS"), paint::font(9, true, 1.6), look::letteringDim);
    for (int r = 0; r < registerCount; ++r) {
        // One recess holds the register's lamps and its two keys.
        const QRect block = bulletBlock(r);
        paint::recess(p, block.united(plusButton(r)).united(minusButton(r)), look::controlWell);
        const QRect number(16, block.top(), registerNumberRight - 16, block.height());
        paint::engrave(p, number, Qt::AlignRight | Qt::AlignVCenter, QString::number(r), numberFont,
                       look::lettering);
    }
}

void drawListing(QPainter& p) {
    const QRect cells = listingArea();
    const QRect well(cells.left() - 6, cells.top() - 15, cells.width() + 9, cells.height() + 19);
    paint::engrave(p, QRect(well.left() - 1, headingTop, 130, 10), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("PROGRAM"), paint::font(9, true, 1.6), look::letteringDim);
    paint::recess(p, well, look::displayWell);

    // Column headings centred over the columns they name.
    const QColor heading(0x7d, 0x83, 0x8b);
    const int columnHeadTop = well.top() + 4;
    auto label = [&](int firstColumn, int lastColumn, const QString& text) {
        const int left = listingColumns[size_t(firstColumn)].left;
        const auto& last = listingColumns[size_t(lastColumn)];
        const int centre = (left + last.left + last.width) / 2;
        paint::pixelText(p, QPoint(centre - paint::pixelTextWidth(text) / 2, columnHeadTop), text,
                         heading);
    };
    label(0, 1, QStringLiteral("LINE"));
    label(2, 2, QStringLiteral("OP"));
    label(3, 3, QStringLiteral("REG"));
    label(4, 7, QStringLiteral("TARGETS"));
    p.fillRect(QRect(well.left() + 3, columnHeadTop + 7, well.width() - 6, 1),
               QColor(0x24, 0x26, 0x29));
    // Faint rules between the column groups, as printed on a display's glass.
    const QColor rule(0x1c, 0x1e, 0x21);
    for (int right : {1, 2, 3, 5}) {
        const auto& before = listingColumns[size_t(right)];
        const int x = (before.left + before.width + listingColumns[size_t(right) + 1].left) / 2;
        p.fillRect(QRect(x, columnHeadTop + 9, 1, well.bottom() - columnHeadTop - 11), rule);
    }
}

void drawScrollBay(QPainter& p) {
    const QRect bay = scrollUp.united(scrollDown);
    paint::recess(p, bay, look::controlWell);
}

void drawRunBay(QPainter& p) {
    const QRect keys = runButton.united(stepButton).united(resetButton);
    const QRect bay = keys.adjusted(-runBayMargin, -runBayMargin, runBayMargin, runBayMargin);
    paint::engrave(p, QRect(bay.left() - 1, bay.top() - 15, 140, 10),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CONTROL"),
                   paint::font(9, true, 1.6), look::letteringDim);
    paint::recess(p, bay, look::controlWell);
}

// A small speaker grille in the free strip beside the control keys.
void drawGrille(QPainter& p) {
    const QRect keys = runButton.united(resetButton);
    const int left = keys.right() + 10, top = keys.top() + 1;
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 3; ++col) {
            const int x = left + col * 6 + (row % 2) * 3, y = top + row * 6;
            p.fillRect(QRect(x, y, 2, 2), QColor(0x0e, 0x0f, 0x11));
            p.fillRect(QRect(x, y + 2, 2, 1), QColor(0x4a, 0x4e, 0x55));
        }
}

void drawProgramPane(QPainter& p) {
    p.fillRect(programPane, look::paneWhite);
    paint::frame(p, programPane, QColor(0x80, 0x84, 0x8a), QColor(0xc8, 0xcb, 0xcf));
    paint::frame(p, programPane.adjusted(-1, -1, 1, 1), look::edgeShade, look::edgeLight);
    paint::frame(p, programPane.adjusted(-2, -2, 2, 2), QColor(0x26, 0x28, 0x2c),
                 QColor(0x4a, 0x4e, 0x55));
}

void drawStatusStrip(QPainter& p) {
    const QRect strip(2, statusLine.top() - 3, window.width() - 4,
                      window.height() - statusLine.top() + 1);
    QLinearGradient light(0, strip.top(), 0, strip.bottom());
    light.setColorAt(0, look::statusStrip.lighter(103));
    light.setColorAt(1, look::statusStrip.darker(104));
    p.fillRect(strip, light);
    p.fillRect(QRect(strip.left(), strip.top(), strip.width(), 1), look::edgeShade);
    p.fillRect(QRect(strip.left(), strip.top() + 1, strip.width(), 1), QColor(0xf2, 0xf3, 0xf4));
}

} // namespace

QImage backdrop() {
    QImage img(window, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawFace(p);
    drawNameplate(p);
    drawRegisters(p);
    drawListing(p);
    drawScrollBay(p);
    drawRunBay(p);
    drawGrille(p);
    drawProgramPane(p);
    drawStatusStrip(p);
    return img;
}
