// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_icons.h"

#include "lamps.h"
#include "look.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace desktop_icons {

namespace {

// The register block at one size, in whole pixels: lamp diameter, the
// distance between lamp centres across and down, and the room between the
// lamps and the edge of their well.
struct Block {
    int size;
    int lamp;
    int pitchX;
    int pitchY;
    int margin;
};

constexpr Block Blocks[] = {
    {16, 2, 3, 3, 0}, {22, 3, 4, 4, 1},   {24, 3, 4, 5, 1},     {32, 4, 5, 6, 2},
    {48, 6, 8, 9, 3}, {64, 8, 11, 12, 3}, {128, 17, 22, 24, 7}, {256, 34, 44, 48, 14},
};

constexpr int Columns = 5;
constexpr int Rows = 3;
// As on the panel's icon: seven of fifteen lit, filling from the bottom row.
constexpr int LitCount = 7;

const Block& blockFor(int size) {
    for (const Block& b : Blocks)
        if (b.size == size)
            return b;
    return Blocks[0];
}

QImage transparent(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// Draws the lamps of `b` with the block's top-left lamp corner at `origin`.
void drawLamps(QPainter& p, const Block& b, QPoint origin) {
    const qreal r = b.lamp / 2.0;
    const qreal ring = b.lamp >= 6 ? std::max(1, b.lamp / 8) : 0;
    for (int k = 0; k < Columns * Rows; ++k) {
        const int column = k % Columns, row = Rows - 1 - k / Columns;
        const QPointF c(origin.x() + column * b.pitchX + r, origin.y() + row * b.pitchY + r);
        lamps::drawLamp(p, c, r, k < LitCount, ring);
    }
}

QSize blockSize(const Block& b) {
    return {(Columns - 1) * b.pitchX + b.lamp, (Rows - 1) * b.pitchY + b.lamp};
}

} // namespace

const std::vector<int>& sizes() {
    static const std::vector<int> all{16, 22, 24, 32, 48, 64, 128, 256};
    return all;
}

QImage application(int size) {
    QImage img = transparent(size);
    QPainter p(&img);
    paintApplication(p, size);
    return img;
}

void paintApplication(QPainter& p, int size) {
    const Block& b = blockFor(size);
    p.setRenderHint(QPainter::Antialiasing);
    const int outline = std::max(1, size / 64);
    const int plateHeight = (size * 26 + 16) / 32;
    const QRect plate(0, (size - plateHeight) / 2, size, plateHeight);
    const QSize grid = blockSize(b);
    const QSize wellSize = grid + QSize(2 * b.margin, 2 * b.margin);
    const QRect well(plate.x() + (plate.width() - wellSize.width()) / 2,
                     plate.y() + (plate.height() - wellSize.height()) / 2, wellSize.width(),
                     wellSize.height());

    QLinearGradient face(0, plate.top(), 0, plate.bottom());
    face.setColorAt(0, look::keyFaceTop);
    face.setColorAt(1, look::panelBottom);
    const qreal half = outline / 2.0;
    p.setPen(QPen(look::keyOutline, outline));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(plate).adjusted(half, half, -half, -half), size / 8.0, size / 8.0);
    if (size >= 32) {
        // A lit bevel along the top edge, as the panel's keys have.
        p.setPen(QPen(look::keyHighlight, outline));
        const qreal y = plate.top() + outline + half;
        p.drawLine(QPointF(size / 8.0, y), QPointF(size - size / 8.0, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(look::controlWell);
    p.drawRoundedRect(well, size / 16.0, size / 16.0);
    drawLamps(p, b, well.topLeft() + QPoint(b.margin, b.margin));
}

QImage programFile(int size) {
    QImage img = transparent(size);
    QPainter p(&img);
    paintProgramFile(p, size);
    return img;
}

void paintProgramFile(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    // Laid out on a 16 by 16 grid, each edge rounded to a whole pixel.
    const qreal unit = size / 16.0;
    const auto px = [unit](qreal units) { return qRound(units * unit); };
    const int outline = std::max(1, size / 64);
    const qreal half = outline / 2.0;
    // A sheet of paper with its top right corner folded over.
    const QRectF sheet =
        QRectF(QPointF(px(1.5), 0), QPointF(px(14.5), size)).adjusted(half, half, -half, -half);
    const qreal fold = px(4);
    const QPointF foldTop(sheet.right() - fold, sheet.top());
    const QPointF foldSide(sheet.right(), sheet.top() + fold);
    p.setPen(QPen(look::letteringDim, outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(look::paneWhite);
    p.drawPolygon(
        QPolygonF{sheet.topLeft(), foldTop, foldSide, sheet.bottomRight(), sheet.bottomLeft()});
    p.setBrush(look::statusStrip);
    p.drawPolygon(QPolygonF{foldTop, QPointF(foldTop.x(), foldSide.y()), foldSide});

    // Numbered program lines: an amber line number, then the instruction.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const int thickness = size <= 16 ? 1 : px(1.5);
    const int widths[] = {5, 7, 4, 6};
    // Evenly spaced in whole pixels, below the fold.
    const int top = px(5), spacing = px(2.7);
    for (int i = 0; i < 4; ++i) {
        const int y = top + i * spacing;
        p.fillRect(px(3.5), y, px(1), thickness, look::lampLit);
        p.fillRect(px(5.5), y, px(widths[i]), thickness, look::panelTop);
    }
}

} // namespace desktop_icons
