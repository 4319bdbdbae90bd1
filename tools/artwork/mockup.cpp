// SPDX-License-Identifier: GPL-3.0-or-later
#include "mockup.h"

#include "paint_kit.h"
#include "panel_geometry.h"
#include "pelmora_version.h"

#include <QPainter>
#include <array>

namespace mockup {

namespace {

using namespace geometry;

// One line of the demo listing: its line number, operation, register and target lines. An "end"
// row shows only its line number and operation, and `line2` is read only for "deb" rows.
struct Row {
    int line;
    const char* op;
    int reg;
    int line1;
    int line2;
};

// Multiplication: register 2 becomes register 0 times register 1.
const std::array<Row, 9> program{{
    {1, "deb", 2, 1, 2},
    {2, "deb", 3, 2, 3},
    {3, "deb", 0, 4, 12},
    {4, "deb", 1, 5, 7},
    {5, "inc", 2, 6, 0},
    {6, "inc", 3, 4, 0},
    {7, "deb", 3, 8, 3},
    {8, "inc", 1, 7, 0},
    {12, "end", 0, 0, 0},
}};
constexpr int litRow = 4;
// The same program as text for the program pane. It is a separate literal, so editing `program`
// leaves this text unchanged.
const char* const paneText = "# Multiplication:\n# r2 = r0 times r1\n1 DEB 2 1 2\n2 DEB 3 2 3\n"
                             "3 DEB 0 4 12\n4 DEB 1 5 7\n5 INC 2 6\n6 INC 3 4\n7 DEB 3 8 3\n"
                             "8 INC 1 7\n12 END";

// The app shows these pictures with white made see-through.
QImage shown(const Picture& p) {
    // Converting to ARGB32 gives each pixel an alpha channel, so setting a pixel to 0 makes it
    // fully transparent. Only opaque pure white matches 0xffffffff, so 0xfffefefe stays visible.
    QImage img = p.image.convertToFormat(QImage::Format_ARGB32);
    if (p.transparent)
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == 0xffffffff)
                    img.setPixel(x, y, 0);
    return img;
}

// Places pictures by file name. It holds a reference to the vector, so the vector must outlive the
// layout.
class Layout {
public:
    explicit Layout(const std::vector<Picture>& pictures) : pictures_(pictures) {}

    // A linear search that draws every picture with that name. An unknown name draws nothing. In
    // debug builds the assertion demands that the picture's size equal the place's size exactly.
    void put(QPainter& p, const QRect& place, const QString& file) const {
        for (const auto& pic : pictures_)
            if (pic.file == file) {
                Q_ASSERT(pic.image.size() == place.size());
                p.drawImage(place.topLeft(), shown(pic));
            }
    }

    // Picks a file such as "G7.gif" or "R7.gif". With `blankIfZero`, a zero draws the empty
    // "none.gif" instead.
    void putDigit(QPainter& p, const QRect& place, int digit, bool lit, bool blankIfZero) const {
        if (blankIfZero && digit == 0)
            put(p, place, QStringLiteral("none.gif"));
        else
            put(p, place, QStringLiteral("%1%2.gif").arg(lit ? 'G' : 'R').arg(digit));
    }

    // Draws a two-digit number across two columns, blanking the tens digit when it is zero. For
    // example, 7 shows as blank then 7, and 12 as 1 then 2. Hundreds are dropped, so 123 would
    // show as 23.
    void putNumber(QPainter& p, int row, int firstColumn, int value, bool lit) const {
        putDigit(p, listingCell(row, firstColumn), value / 10 % 10, lit, true);
        putDigit(p, listingCell(row, firstColumn + 1), value % 10, lit, false);
    }

private:
    const std::vector<Picture>& pictures_;
};

// Register r gets r bullets of the first kind: bullet k is "bullet.gif" when k < r. So register 3
// shows bullets 0 to 2 that way and the rest as "bullet2.gif".
void drawRegisters(QPainter& p, const Layout& layout) {
    for (int r = 0; r < registerCount; ++r) {
        for (int k = 0; k < bulletsPerRow * bulletRows; ++k)
            layout.put(p, bullet(r, k), k < r ? "bullet.gif" : "bullet2.gif");
        layout.put(p, plusButton(r), "plus_on.gif");
        layout.put(p, minusButton(r), "minus_on.gif");
    }
}

// Column 2 is the operation cell, so it gets the empty-operation picture; every other column gets
// a blank digit.
void clearRow(QPainter& p, const Layout& layout, int row) {
    for (int c = 0; c < columnCount; ++c)
        layout.put(p, listingCell(row, c), c == 2 ? "noOp.gif" : "none.gif");
}

void drawListing(QPainter& p, const Layout& layout) {
    for (int row = 0; row < listingRows; ++row)
        clearRow(p, layout, row);
    for (int row = 0; row < int(program.size()); ++row) {
        const Row& r = program[size_t(row)];
        const bool lit = row == litRow;
        const QString op = QString::fromLatin1(r.op);
        layout.putNumber(p, row, 0, r.line, lit);
        // The operation picture's name is the lower-case operation plus "G.gif" or "R.gif", for
        // example "debR.gif".
        layout.put(p, listingCell(row, 2), op + (lit ? "G.gif" : "R.gif"));
        // "end" has no operands, so the rest of its row keeps the pictures `clearRow` drew.
        if (op == "end")
            continue;
        layout.putDigit(p, listingCell(row, 3), r.reg, lit, false);
        layout.putNumber(p, row, 4, r.line1, lit);
        // Only "deb" has a second target line. The second target columns of "inc" rows stay blank,
        // and their `line2` of 0 is never shown.
        if (op == "deb")
            layout.putNumber(p, row, 6, r.line2, lit);
    }
}

// Each key is drawn from its "_on" picture at the place the panel geometry gives it.
void drawKeys(QPainter& p, const Layout& layout) {
    layout.put(p, runButton, "play_on.gif");
    layout.put(p, stepButton, "step_on.gif");
    layout.put(p, resetButton, "reset_on.gif");
    layout.put(p, scrollUp, "up_on.gif");
    layout.put(p, scrollDown, "down_on.gif");
}

// What the window's own widgets draw over the backdrop.
void drawWidgets(QPainter& p) {
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(paint::font(21, true));
    p.setPen(QColor(0xd1, 0xd1, 0xd1));
    p.drawText(versionLabel, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral(PELMORA_VERSION));
    p.setFont(paint::font(16, false));
    p.setPen(Qt::black);
    p.drawText(statusLine, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Running"));
    p.setFont(paint::font(15, false));
    // The pane's text is inset 4 pixels from the sides and 3 from the top and bottom.
    p.drawText(programPane.adjusted(4, 3, -4, -3), Qt::AlignLeft | Qt::AlignTop,
               QString::fromLatin1(paneText));
}

} // namespace

// Order matters: the backdrop covers the whole window first, then the registers, listing and keys,
// and the widgets' text goes last on top. "bkgrnd.gif" must be exactly the window's size, or the
// assertion fails.
QImage panel(const std::vector<Picture>& pictures) {
    const Layout layout(pictures);
    QImage img(window, QImage::Format_RGB32);
    QPainter p(&img);
    layout.put(p, QRect(QPoint(0, 0), window), "bkgrnd.gif");
    drawRegisters(p, layout);
    drawListing(p, layout);
    drawKeys(p, layout);
    drawWidgets(p);
    return img;
}

namespace {

// A picture as wide as the window, such as the backdrop, is doubled. Pictures wider than 100 or
// taller than 60 are tripled, and the rest are enlarged six times, so a 20 by 30 key becomes 120
// by 180.
int scaleFor(const QImage& img) {
    if (img.width() >= window.width())
        return 2;
    return img.width() > 100 || img.height() > 60 ? 3 : 6;
}

// Alternates 6-pixel squares by their column and row index within `area`. Each square is clipped
// to `area`, so the last ones do not spill past its edge.
void drawChecker(QPainter& p, const QRect& area) {
    constexpr int square = 6;
    for (int y = area.top(); y <= area.bottom(); y += square)
        for (int x = area.left(); x <= area.right(); x += square)
            p.fillRect(QRect(x, y, square, square).intersected(area),
                       ((x - area.left()) / square + (y - area.top()) / square) % 2
                           ? QColor(0xb0, 0xb0, 0xb0)
                           : QColor(0xe0, 0xe0, 0xe0));
}

} // namespace

// Two passes are needed because the sheet's height is known only once every cell has been placed.
QImage contactSheet(const std::vector<Picture>& pictures) {
    constexpr int sheetWidth = 1240, margin = 16, labelHeight = 18;
    // First pass places the cells, second pass draws them.
    std::vector<QRect> cells;
    int x = margin, y = margin, rowHeight = 0;
    for (const auto& pic : pictures) {
        const QSize size = pic.image.size() * scaleFor(pic.image);
        // The cell takes at least 90 pixels across, leaving room for the file name under a narrow
        // picture; the picture itself keeps its scaled size.
        const int width = std::max(size.width(), 90);
        // A cell that would cross the right margin starts a new row, which sits below the tallest
        // cell and label of the row before.
        if (x + width > sheetWidth - margin) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        cells.push_back(QRect(QPoint(x, y), size));
        x += width + margin;
        rowHeight = std::max(rowHeight, size.height() + labelHeight);
    }
    // The sheet's height comes from the last row's top, its tallest cell with label, and a bottom
    // margin.
    QImage sheet(sheetWidth, y + rowHeight + margin, QImage::Format_RGB32);
    sheet.fill(QColor(0x26, 0x28, 0x2b));
    QPainter p(&sheet);
    p.setFont(paint::font(11, false));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QRect cell = cells[i];
        if (pictures[i].transparent)
            drawChecker(p, cell);
        // The cell is the picture's size times its scale, so drawing into it enlarges the picture.
        p.drawImage(cell, shown(pictures[i]));
        p.setPen(QColor(0xd0, 0xd3, 0xd7));
        p.drawText(QRect(cell.left(), cell.bottom() + 3, 200, labelHeight - 4),
                   Qt::AlignLeft | Qt::AlignVCenter, pictures[i].file);
    }
    return sheet;
}

} // namespace mockup
