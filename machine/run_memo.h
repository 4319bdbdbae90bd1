// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_set.h"

#include <QHash>
#include <cstdint>
#include <vector>

namespace pelmora {

// What the runs of one program have learnt of where halting runs go, for a
// RunEngine that runs the program from many starts, as the checker does.
//
// Most of those runs soon join the path of an earlier one: a program that
// first empties its output register, for one, puts every value that
// register started with on the same path. Some states a halting run passed
// through are kept with how it went on from each: the steps to END, END's
// included, the state END left and the INCs that met a full register on the
// way. A later run that reaches one of them knows its end at once.
//
// The states kept and looked up are the marked ones, those whose hash falls
// in one of 16: being marked belongs to the state, not to the step, so two
// runs on one path meet the same marks, and a run that joins a known path
// meets one within a few dozen steps, while only one step in 16 costs a
// look-up. A class's runs mostly join a known path early, so that the
// steps before the first mark cost more than the look-ups; one in 32 would
// make a run that learns nothing cheaper, and the checker slower. At most
// KeptStates states are known, and a run notes at most as many of its own;
// a memo that would hold more forgets what it knew.
//
// A memo belongs to one program and one thread.
class RunMemo {
public:
    static constexpr qsizetype KeptStates = qsizetype(1) << 16;

    static bool marked(uint64_t state) {
        return (state * 0x9e3779b97f4a7c15u) >> (64 - MarkBits) == 0;
    }

    struct Continuation {
        uint64_t end = 0;  // the state END left
        int64_t steps = 0; // from the state to END, END's step included
        LineSet saturated; // lines of the INCs that met a full register
    };

    // What is known from a marked state on, or null.
    const Continuation* find(uint64_t state) const;

    // A run begins: nothing of it is noted yet.
    void begin() { noted_.clear(); }
    // It reached a marked state, state n.
    void note(uint64_t state, int64_t n);
    // Its last step was an INC at line that met a full register.
    void noteSaturated(int32_t line);
    // It ran END at step n, leaving the state end: what it noted is known.
    void halted(uint64_t end, int64_t n) { learn(end, n, {}); }
    // It reached, as state n, a state whose continuation was known.
    void joined(const Continuation& known, int64_t n) {
        learn(known.end, n + known.steps, known.saturated);
    }

private:
    static constexpr int MarkBits = 4;

    struct Noted {
        uint64_t state = 0;
        int64_t n = 0;
        LineSet saturatedBeforeNext; // saturated INCs after state n, before the next noted
    };

    void learn(uint64_t end, int64_t endStep, LineSet after);

    QHash<uint64_t, Continuation> known_;
    std::vector<Noted> noted_;
};

} // namespace pelmora
