// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <array>

// Where the window's canvases sit, in window pixels: the window lays them out
// here and the artwork draws the backdrop around these places, so every mark
// lines up with the pictures laid on top.
namespace geometry {

constexpr QSize window{600, 435};

constexpr int registerCount = 10;
constexpr int bulletSize = 9;
constexpr int bulletsPerRow = 5;
constexpr int bulletRows = 3;
constexpr int bulletLeft = 49;
// Top of each register's bottom bullet row.
constexpr std::array<int, registerCount> bulletBottomTop{89,  121, 154, 186, 218,
                                                         250, 282, 314, 346, 378};
// Top of each register's plus and minus buttons; these follow no rule.
constexpr std::array<int, registerCount> registerButtonTop{79,  110, 142, 178, 205,
                                                           238, 272, 303, 334, 362};
constexpr int plusLeft = 97;
constexpr int minusLeft = 117;
constexpr QSize registerButton{20, 15};

// Bullet k (0..14) of register r: left to right, bottom row first.
constexpr QRect bullet(int r, int k) {
    return {bulletLeft + bulletSize * (k % bulletsPerRow),
            bulletBottomTop[r] - bulletSize * (k / bulletsPerRow), bulletSize, bulletSize};
}
constexpr QRect bulletBlock(int r) {
    return {bulletLeft, bulletBottomTop[r] - bulletSize * (bulletRows - 1),
            bulletSize * bulletsPerRow, bulletSize * bulletRows};
}
constexpr QRect plusButton(int r) {
    return {QPoint{plusLeft, registerButtonTop[r]}, registerButton};
}
constexpr QRect minusButton(int r) {
    return {QPoint{minusLeft, registerButtonTop[r]}, registerButton};
}

constexpr int listingRows = 12;
constexpr int listingTop = 89;
constexpr int listingPitch = 15;
constexpr int cellHeight = 13;
constexpr QSize digitCell{7, cellHeight};
constexpr QSize opCell{23, cellHeight};
// The breakpoint mark sits in the dark strip between the listing's rim and
// its first column, centred on the row.
constexpr QSize breakpointMark{6, 7};

enum class Column { Line0, Line1, Op, Reg, LP0, LP1, LN0, LN1 };
constexpr int columnCount = 8;
struct ColumnPlace {
    Column column;
    int left;
    int width;
};
constexpr std::array<ColumnPlace, columnCount> listingColumns{{
    {Column::Line0, 167, 7},
    {Column::Line1, 175, 7},
    {Column::Op, 189, 23},
    {Column::Reg, 219, 7},
    {Column::LP0, 234, 7},
    {Column::LP1, 242, 7},
    {Column::LN0, 257, 7},
    {Column::LN1, 265, 7},
}};
constexpr QRect listingCell(int row, int column) {
    return {listingColumns[column].left, listingTop + listingPitch * row,
            listingColumns[column].width, cellHeight};
}
// Everything the listing's cells cover.
constexpr QRect listingArea() {
    const QRect first = listingCell(0, 0);
    const QRect last = listingCell(listingRows - 1, columnCount - 1);
    return {first.topLeft(), last.bottomRight()};
}

constexpr QRect scrollUp{279, 89, 20, 88};
constexpr QRect scrollDown{279, 184, 20, 83};

constexpr QRect runButton{159, 299, 147, 26};
constexpr QRect stepButton{159, 330, 147, 25};
constexpr QRect resetButton{159, 360, 147, 27};

constexpr QRect versionLabel{237, 30, 60, 23};
constexpr QRect statusLine{5, 414, 570, 20};
constexpr QRect programPane{337, 17, 248, 377};

constexpr QSize icon{32, 32};

} // namespace geometry
