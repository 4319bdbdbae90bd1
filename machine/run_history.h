// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records.h"
#include "state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace pelmora {

// The machine and the listing's view of it after some step: all a window
// needs to show that step again as a run that went straight there shows it.
struct Moment {
    std::array<int32_t, RegisterCount> registers{};
    int32_t pc = 1;
    int32_t lastLine = -1;
    // The listing's first shown position.
    int32_t deviation = 0;
    // Line 0's row still drawn highlighted: the highlight rule never takes
    // it off, only a redraw of the listing does.
    bool zeroLit = false;
    // The step ran END: Step is off.
    bool halted = false;
    // The window's step count, which a halt starts again.
    int64_t count = 0;

    bool operator==(const Moment& o) const;
    bool operator!=(const Moment& o) const { return !(*this == o); }
};

// What one step did, for a table of the run.
struct StepRecord {
    int64_t step = 0;
    int32_t line = 0;
    Instruction instruction;
    // The register the instruction works on and its value after the step;
    // -1 for END and an empty line.
    int32_t reg = -1;
    int32_t value = 0;
    bool changed = false;
};

// The run since the last load, step by step, in bounded memory.
//
// The machine is deterministic, so a step is not stored: every Interval
// steps a checkpoint keeps the whole state, and any step is rebuilt by
// running forward from the checkpoint before it. A checkpoint is 32 bytes:
// 100 million steps keep 12.5 MB. Once MaxBytes of checkpoints are held, the
// oldest are dropped and first() moves on: the earliest steps can no longer
// be reached, the rest can.
//
// A change the run did not make (a register set by hand, a Run that loads
// the same program again) starts a new history from the step it was made at:
// the steps after it are dropped.
class RunHistory {
public:
    static constexpr int64_t Interval = 256;
    static constexpr std::size_t MaxBytes = std::size_t(64) << 20;

    // A new history of the loaded program in s, standing at start as step 0.
    void begin(const State& s, const Moment& start);
    // No history: nothing was loaded, or the load failed.
    void clear();
    bool empty() const { return checkpoints_.empty(); }
    // The program the history runs, as it was loaded.
    bool sameProgram(const State& s) const;

    int64_t first() const { return empty() ? 0 : checkpoints_.front().step; }
    int64_t last() const { return last_; }
    int64_t current() const { return current_; }

    // The window took a step from current(): either the next step of the
    // history, or a new last one whose state moment() answers.
    template <class MomentOf> void stepped(MomentOf moment) {
        if (empty())
            return;
        if (current_ < last_) {
            ++current_;
            return;
        }
        current_ = ++last_;
        if (last_ - checkpoints_.back().step >= Interval)
            keep(moment(), last_);
    }
    // The state at current() changed by other means than a step.
    void changed(const Moment& now);
    // Makes step current; false when the history does not hold it.
    bool moveTo(int64_t step);

    // The state after a step from first() to last().
    Moment at(int64_t step) const;
    // What the steps from..to did, those the history holds.
    std::vector<StepRecord> records(int64_t from, int64_t to) const;

    std::size_t checkpointBytes() const { return checkpoints_.size() * sizeof(Checkpoint); }

private:
    struct Checkpoint {
        int64_t step = 0;
        int64_t count = 0;
        std::array<uint8_t, RegisterCount> registers{};
        int16_t lastLine = -1;
        uint8_t pc = 1;
        uint8_t deviation = 0;
        uint8_t flags = 0;
    };
    static constexpr std::size_t MaxCheckpoints = MaxBytes / sizeof(Checkpoint);

    void keep(const Moment& m, int64_t step);
    const Checkpoint& checkpointBefore(int64_t step) const;
    static Checkpoint pack(const Moment& m, int64_t step);
    static Moment unpack(const Checkpoint& c);

    State program_;
    std::array<int16_t, LineCount> positions_{};
    std::deque<Checkpoint> checkpoints_;
    int64_t last_ = 0;
    int64_t current_ = 0;
};

} // namespace pelmora
