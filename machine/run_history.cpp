// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_history.h"

#include "display.h"
#include "interpreter.h"
#include "registers.h"

#include <algorithm>

namespace pelmora {

bool Moment::operator==(const Moment& o) const {
    return registers == o.registers && pc == o.pc && lastLine == o.lastLine &&
           deviation == o.deviation && zeroLit == o.zeroLit && halted == o.halted &&
           count == o.count;
}

namespace {

// Bits of Checkpoint::flags.
constexpr uint8_t ZeroLit = 1;
constexpr uint8_t Halted = 2;

// Runs the program from a moment as the window would, keeping of the
// listing only what decides its picture: where it is scrolled to and
// whether line 0's row stays highlighted.
class Replay final : public Display {
public:
    // maxDev_ is the largest first shown position: ListingRows short of the listing's length,
    // never below 0. The program is copied, then its registers, pc and last line are replaced by
    // the moment's.
    Replay(const State& program, const std::array<int16_t, LineCount>& positions,
           const Moment& from)
        : positions_(positions), maxDev_(std::max(0, program.lenProgPointers - ListingRows)),
          deviation_(from.deviation), zeroLit_(from.zeroLit), halted_(from.halted),
          count_(from.count) {
        machine_.pelmora = program;
        machine_.pelmora.Register = from.registers;
        machine_.interpreter.pc = from.pc;
        machine_.interpreter.last_line = from.lastLine;
    }

    Moment moment() const {
        Moment m;
        m.registers = machine_.pelmora.Register;
        m.pc = machine_.interpreter.pc;
        m.lastLine = machine_.interpreter.last_line;
        m.deviation = deviation_;
        m.zeroLit = zeroLit_;
        m.halted = halted_;
        m.count = count_;
        return m;
    }

    StepRecord step() {
        StepRecord r;
        r.line = machine_.interpreter.pc;
        r.instruction = machine_.pelmora.Program[size_t(r.line)];
        // END and an empty slot touch no register, so their record keeps reg at -1.
        const bool works =
            r.instruction.OpCode == opcode::INC || r.instruction.OpCode == opcode::DEB;
        const int32_t before =
            works ? machine_.pelmora.Register[size_t(r.instruction.Register)] : 0;
        ++count_;
        interpreter::Step_Program(machine_, *this);
        // A halt restarts the count, as the window's does.
        if (halted_)
            count_ = 0;
        if (works) {
            r.reg = r.instruction.Register;
            r.value = machine_.pelmora.Register[size_t(r.reg)];
            // An INC at the maximum or a DEB at 0 leaves the value, so changed is false.
            r.changed = r.value != before;
        }
        return r;
    }

    // Brings the line's row into view as the listing's scroll keys would,
    // one redraw of the whole listing if it moves.
    void select_line(int32_t line) override {
        // Lines the listing does not show have position -1 and never scroll it.
        const int32_t p = positions_[size_t(line)];
        if (p < 0)
            return;
        int32_t d = deviation_;
        // A row above the view becomes the first shown; a row below it becomes the last, capped at
        // maxDev_. A row one past the last shown moves the view down by one.
        if (p < d)
            d = p;
        else if (p > d + ListingRows - 1)
            d = std::min(maxDev_, p - (ListingRows - 1));
        if (d != deviation_) {
            deviation_ = d;
            zeroLit_ = false;
        }
        if (line == 0)
            zeroLit_ = true;
    }
    void deselect_line(int32_t line) override {
        if (line == 0)
            zeroLit_ = false;
    }
    void Play_Sound(int32_t) override {}
    // Goes through the same bounded rule as the window, so a replayed INC at the maximum leaves
    // the register unchanged.
    void btnInc_Click(int32_t r) override { incrementRegister(machine_.pelmora, r); }
    void btnDec_Click(int32_t r) override { decrementRegister(machine_.pelmora, r); }
    void setRunTimerPeriod(int32_t) override {}
    // Step being turned off is what marks the moment halted.
    void setStepEnabled(bool enabled) override { halted_ = !enabled; }
    void setStatus(const QString&) override {}
    QString programText() const override { return {}; }
    void focusProgram() override {}
    void GoLineProc(int32_t) override {}

private:
    Machine machine_;
    const std::array<int16_t, LineCount>& positions_;
    int32_t maxDev_;
    int32_t deviation_;
    bool zeroLit_;
    bool halted_;
    int64_t count_;
};

} // namespace

void RunHistory::begin(const State& s, const Moment& start) {
    program_ = s;
    // positions_ maps each program line to its row in the listing, -1 for lines that are not
    // listed.
    positions_.fill(-1);
    for (int32_t p = 0; p < s.lenProgPointers; ++p)
        positions_[size_t(s.ProgPointers[size_t(p)])] = int16_t(p);
    checkpoints_.clear();
    last_ = current_ = 0;
    // The start becomes the checkpoint of step 0, so first() is 0 until old checkpoints are
    // dropped.
    keep(start, 0);
}

void RunHistory::clear() {
    checkpoints_.clear();
    last_ = current_ = 0;
}

bool RunHistory::sameProgram(const State& s) const {
    // Only listed lines are compared, in listing order; slots the listing does not hold are not.
    if (empty() || s.lenProgPointers != program_.lenProgPointers)
        return false;
    for (int32_t p = 0; p < s.lenProgPointers; ++p) {
        const int32_t line = s.ProgPointers[size_t(p)];
        const Instruction& a = s.Program[size_t(line)];
        const Instruction& b = program_.Program[size_t(line)];
        if (line != program_.ProgPointers[size_t(p)] || a.OpCode != b.OpCode ||
            a.Register != b.Register || a.Line1 != b.Line1 || a.Line2 != b.Line2)
            return false;
    }
    return true;
}

void RunHistory::changed(const Moment& now) {
    if (empty())
        return;
    // Checkpoints at or past current() are dropped, but never the first one; if that one stands at
    // current() it is overwritten, otherwise the new state is appended. Setting last_ drops every
    // later step.
    while (checkpoints_.size() > 1 && checkpoints_.back().step >= current_)
        checkpoints_.pop_back();
    if (checkpoints_.back().step == current_)
        checkpoints_.back() = pack(now, current_);
    else
        keep(now, current_);
    last_ = current_;
}

bool RunHistory::moveTo(int64_t step) {
    // Steps before first() can no longer be rebuilt.
    if (empty() || step < first() || step > last_)
        return false;
    current_ = step;
    return true;
}

Moment RunHistory::at(int64_t step) const {
    // Expects a non-empty history. Checkpoints are at most Interval steps apart, so a step up to
    // last() replays fewer than Interval steps.
    const Checkpoint& c = checkpointBefore(step);
    Replay replay(program_, positions_, unpack(c));
    for (int64_t n = c.step; n < step; ++n)
        replay.step();
    return replay.moment();
}

std::vector<StepRecord> RunHistory::records(int64_t from, int64_t to) const {
    std::vector<StepRecord> rows;
    // Record n is the step from state n-1 to state n, so the first record held is first()+1; a
    // request from 0 starts there.
    from = std::max(from, first() + 1);
    to = std::min(to, last_);
    if (empty() || from > to)
        return rows;
    // Replays up to state from-1; each further step then yields one record.
    const Checkpoint& c = checkpointBefore(from - 1);
    Replay replay(program_, positions_, unpack(c));
    for (int64_t n = c.step; n < from - 1; ++n)
        replay.step();
    for (int64_t n = from; n <= to; ++n) {
        rows.push_back(replay.step());
        rows.back().step = n;
    }
    return rows;
}

void RunHistory::keep(const Moment& m, int64_t step) {
    checkpoints_.push_back(pack(m, step));
    // When full, the oldest checkpoint is dropped and current() is raised to the new first() so
    // that it stays reachable.
    if (checkpoints_.size() > MaxCheckpoints) {
        checkpoints_.pop_front();
        current_ = std::max(current_, first());
    }
}

const RunHistory::Checkpoint& RunHistory::checkpointBefore(int64_t step) const {
    // upper_bound finds the first checkpoint past step, and the one before it is the last at or
    // before step. With checkpoints at 0, 256 and 512, step 300 gives 256; a step before every
    // checkpoint gets the first.
    const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), step,
                                        [](int64_t s, const Checkpoint& c) { return s < c.step; });
    return after == checkpoints_.begin() ? *after : *std::prev(after);
}

RunHistory::Checkpoint RunHistory::pack(const Moment& m, int64_t step) {
    Checkpoint c;
    c.step = step;
    c.count = m.count;
    // Each field is narrowed to the width that keeps a checkpoint at 32 bytes; registers never
    // exceed RegisterMax, so a byte holds each.
    for (size_t r = 0; r < c.registers.size(); ++r)
        c.registers[r] = uint8_t(m.registers[r]);
    c.lastLine = int16_t(m.lastLine);
    c.pc = uint8_t(m.pc);
    c.deviation = uint8_t(m.deviation);
    // The two flags share one byte.
    c.flags = uint8_t((m.zeroLit ? ZeroLit : 0) | (m.halted ? Halted : 0));
    return c;
}

Moment RunHistory::unpack(const Checkpoint& c) {
    Moment m;
    for (size_t r = 0; r < c.registers.size(); ++r)
        m.registers[r] = c.registers[r];
    m.pc = c.pc;
    m.lastLine = c.lastLine;
    m.deviation = c.deviation;
    m.zeroLit = (c.flags & ZeroLit) != 0;
    m.halted = (c.flags & Halted) != 0;
    m.count = c.count;
    return m;
}

} // namespace pelmora
