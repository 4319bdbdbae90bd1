// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "frm_main.h"

#include <algorithm>

namespace panel {

namespace {
// Index of the bottom screen row, used by the inclusive row loops and bounds below.
constexpr int32_t LastRow = pelmora::ListingRows - 1;
}

// Picks the digit template for d, which must be 0 to 9. h 0 gives the ordinary set and h 1 the set
// select_line draws the lit row with, so d 4 with h 1 reads lcd[14].
const Canvas& frmMain::digit(int32_t d, int32_t h) const {
    return *tmpl_.lcd[10 * h + d];
}

const Canvas& frmMain::tensDigit(int32_t d, int32_t h) const {
    return d == 0 ? *tmpl_.none : digit(d, h);
}

// Blanks every column of the row, the op column included, then gives the op column its own empty
// picture.
void frmMain::clearLine(int32_t row) {
    for (auto& column : listing_)
        column[row]->takePicture(*tmpl_.none);
    imgOp(row)->takePicture(*tmpl_.noOp);
}

// Draws one instruction at screen row row with highlight h. The line number comes from
// ProgPointers[row + Deviation], the program position shown on that row, not from ins. The first
// part of a breakDigits result fills the tens cell and the second part the units cell. Cells the
// opcode does not use are left as they were, so callers draw either onto a cleared row or over the
// same instruction.
void frmMain::drawLine(const Instruction& ins, int32_t row, int32_t h) {
    const pelmora::State& s = machine_.pelmora;
    const Duce line = breakDigits(s.ProgPointers[row + s.Deviation]);
    imgLine0(row)->takePicture(tensDigit(line.first, h));
    imgLine1(row)->takePicture(digit(line.second, h));
    const auto operands = [&](const std::array<Canvas*, 2>& glyph) {
        imgOp(row)->takePicture(*glyph[h]);
        // Only the register's units digit is shown.
        imgReg(row)->takePicture(digit(breakDigits(ins.Register).second, h));
        const Duce target = breakDigits(ins.Line1);
        imgLP0(row)->takePicture(tensDigit(target.first, h));
        imgLP1(row)->takePicture(digit(target.second, h));
    };
    // END shows its op picture alone. INC adds a register and one target line, and DEB also adds a
    // second target in the LN columns. Any other opcode leaves the row untouched.
    switch (ins.OpCode) {
    case opcode::END:
        imgOp(row)->takePicture(*tmpl_.end[h]);
        break;
    case opcode::INC:
        operands(tmpl_.inc);
        break;
    case opcode::DEB: {
        operands(tmpl_.deb);
        const Duce target = breakDigits(ins.Line2);
        imgLN0(row)->takePicture(tensDigit(target.first, h));
        imgLN1(row)->takePicture(digit(target.second, h));
        break;
    }
    default:
        break;
    }
}

// start is the index into ProgPointers shown in row 0. With twelve rows (LastRow 11), 15 pointers
// and start 3, last is min(11, 11) = 11 and rows 0–11 show pointers 3–14. With 5 pointers and
// start 0, last is 4 and rows 5–11 stay blank; with no pointers, last is -1 and nothing is drawn.
void frmMain::drawProgram(int32_t start) {
    const pelmora::State& s = machine_.pelmora;
    // Rows past the program's end stay clear, also when the window was left
    // scrolled down by a longer program.
    const int32_t last = std::min(LastRow, s.lenProgPointers - 1 - start);
    for (int32_t row = 0; row <= LastRow; ++row)
        clearLine(row);
    for (int32_t i = 0; i <= last; ++i)
        drawLine(s.Program[s.ProgPointers[start + i]], i, 0);
    drawBreakpointMarks();
    // A full redraw uses highlight 0 everywhere, so no row stays lit, and litLine_ is cleared to
    // match.
    setLitLine(-1);
}

// The listing line to treat as current: the accessibility cursor's line when it has one, else the
// lit line, else the program line at the top of the window, or -1 when the window starts past the
// program's end.
int32_t frmMain::listingFocusLine() const {
    const pelmora::State& s = machine_.pelmora;
    if (const int32_t line = accessibility_->cursorLine(); line >= 0)
        return line;
    if (litLine_ >= 0)
        return litLine_;
    return s.Deviation < s.lenProgPointers ? s.ProgPointers[s.Deviation] : -1;
}

// litLineChanged is emitted only when the line actually changes.
void frmMain::setLitLine(int32_t line) {
    if (line == litLine_)
        return;
    litLine_ = line;
    emit litLineChanged(line);
}

// Returns the listing to the top. max_dev is set only for a program longer than the window;
// otherwise both scroll buttons are disabled.
void frmMain::initializeDrawProgram() {
    pelmora::State& s = machine_.pelmora;
    s.Deviation = 0;
    if (s.lenProgPointers > pelmora::ListingRows) {
        s.max_dev = s.lenProgPointers - pelmora::ListingRows;
        btnScrollUp_->setEnabled(false);
        btnScrollDown_->setEnabled(true);
    } else {
        btnScrollUp_->setEnabled(false);
        btnScrollDown_->setEnabled(false);
    }
    drawProgram(s.Deviation);
}

void frmMain::drawReloadedProgram() {
    pelmora::State& s = machine_.pelmora;
    s.max_dev = std::max(0, s.lenProgPointers - pelmora::ListingRows);
    // An unchanged program keeps its rows; one that no longer reaches the
    // old position shows its last twelve lines instead of empty rows.
    s.Deviation = std::clamp(s.Deviation, 0, s.max_dev);
    btnScrollUp_->setEnabled(s.Deviation > 0);
    btnScrollDown_->setEnabled(s.Deviation < s.max_dev);
    drawProgram(s.Deviation);
}

// Scrolls one row, and returns without change at the top. Each step redraws the whole listing, so
// any lit row is cleared.
void frmMain::btnScrollUp_Click() {
    pelmora::State& s = machine_.pelmora;
    if (s.Deviation <= 0)
        return;
    --s.Deviation;
    btnScrollDown_->setEnabled(true);
    if (s.Deviation == 0)
        btnScrollUp_->setEnabled(false);
    drawProgram(s.Deviation);
}

void frmMain::btnScrollDown_Click() {
    pelmora::State& s = machine_.pelmora;
    if (s.Deviation >= s.max_dev)
        return;
    ++s.Deviation;
    btnScrollUp_->setEnabled(true);
    if (s.Deviation == s.max_dev)
        btnScrollDown_->setEnabled(false);
    drawProgram(s.Deviation);
}

// Searches ProgPointers in order for line and returns lenProgPointers when line is absent, which
// callers check.
int32_t frmMain::positionOf(int32_t line) const {
    const pelmora::State& s = machine_.pelmora;
    int32_t p = 0;
    while (p < s.lenProgPointers && s.ProgPointers[p] != line)
        ++p;
    return p;
}

// Scrolls by the fewest rows needed to bring line on screen, then draws it lit. With twelve rows,
// Deviation 0 and line at position 14, three scroll-down steps give Deviation 3 and row 11.
// Scrolling redraws every row unlit, so the lit row must be drawn after the last scroll.
void frmMain::select_line(int32_t line) {
    const pelmora::State& s = machine_.pelmora;
    const int32_t p = positionOf(line);
    if (p >= s.lenProgPointers)
        return;
    // A listing last drawn for another program may not reach p: stop as soon
    // as a step does not move.
    while (p < s.Deviation) {
        const int32_t before = s.Deviation;
        btnScrollUp_Click();
        if (s.Deviation == before)
            break;
    }
    while (p > s.Deviation + LastRow) {
        const int32_t before = s.Deviation;
        btnScrollDown_Click();
        if (s.Deviation == before)
            break;
    }
    const int32_t row = p - s.Deviation;
    if (row >= 0 && row <= LastRow) {
        drawLine(s.Program[line], row, 1);
        setLitLine(line);
    }
}

// Redraws line unlit only if it is on screen, and clears litLine_ only if line was the lit one.
void frmMain::deselect_line(int32_t line) {
    const pelmora::State& s = machine_.pelmora;
    const int32_t p = positionOf(line);
    const int32_t row = p - s.Deviation;
    if (p < s.lenProgPointers && row >= 0 && row <= LastRow)
        drawLine(s.Program[line], row, 0);
    if (line == litLine_)
        setLitLine(-1);
}

} // namespace panel
