// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_set.h"
#include "run_memo.h"
#include "state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace pelmora {

using Registers = std::array<int32_t, RegisterCount>;

enum class RunEnd { Halted, Endless, StepLimit };

// An endless run keeps at most this many lines of its cycle: a hostile
// program's cycle may run to billions of steps.
constexpr std::size_t CycleLinesKept = 1000;

struct RunResult {
    RunEnd end = RunEnd::Halted;
    // After END; at step M when Endless; at the limit.
    Registers registers{};
    // Steps executed, END's step included; M when Endless; the limit.
    int64_t steps = 0;
    // L when Endless, else 0.
    int64_t cycleLength = 0;
    // Endless: the lines executed by steps M+1 .. M+L, in order; only the
    // first CycleLinesKept of them when the cycle is longer.
    std::vector<int32_t> cycleLines;
    // Lines whose INC met its register already at 15 within the steps the
    // result describes (up to END, M + L or the limit). A set rather than a
    // list: the checker asks only whether there is one, on millions of runs.
    LineSet saturatedIncLines;
};

// Runs to the end: the runner, the checker and an exercise's model solution.
// The rules are exactly those of interpreter::Step_Program, without a
// display: INC adds one to a register below 15 and leaves 15 alone, DEB takes
// one from a register above 0 and goes to its first line, or to its second
// when the register holds 0; a line without an instruction does nothing and
// stays where it is; END counts as a step.
//
// The states are numbered from 0, the start; step n leads to state n. With a
// limit of N steps a run
//  - ends when END runs at some step n <= N (steps is n);
//  - is endless when some state n <= N equals an earlier one. M is the
//    smallest number such that state M recurs and L the number of steps
//    until it first does (so M + L <= N); both are exact;
//  - else stops at the step limit, in state N.
// A repetition is seen with constant memory (Brent's algorithm): the start is
// kept, then the states 1, 3, 7, ..., 2^k - 1, each compared with the next
// 2^k states. It sees every repetition within the limit by step
// P - 1 + N, P the smallest power of two >= N (under 3 N steps); a run
// neither ended nor endless by then stops at the limit. A repetition seen
// after step N counts only when M + L <= N. The states 0, 256, 512, ... are
// each compared with the next 256 states as well, so that a cycle of at most
// 256 steps, such as a line that idles, is seen within 512 steps of where it
// begins rather than up to twice as far into the run.
//
// The machine's state (line and ten registers of 4 bits) is one 64-bit word;
// the program is decoded once into a table that makes a step one load and
// one addition.
class RunEngine {
public:
    // program holds a program that loadProgram or loadProgramText accepted.
    explicit RunEngine(const State& program);

    // Runs from line 1 with the registers start, each 0 to 15.
    RunResult run(const Registers& start, int64_t maxSteps) const;
    // The same run, the same result, from what memo knows of this program's
    // earlier runs where it can, and telling memo what this run learns.
    RunResult run(const Registers& start, int64_t maxSteps, RunMemo& memo) const;

    // Executes the first `steps` steps of that run, calling afterStep with
    // the line of each and the registers it left.
    void replay(const Registers& start, int64_t steps,
                const std::function<void(int32_t line, const Registers& after)>& afterStep) const;

    // The packed state: the registers in bits 0-39, four bits each, and
    // the line in bits 45-52. Bits 53 and above flag a step the run must
    // look at: END ran, or an INC met a full register.
    using Word = uint64_t;

private:
    // A line decoded: the step adds delta[0], or delta[1] when the register
    // the instruction tests is at its limit ((word & mask) == blocked): 15
    // for INC, 0 for DEB. END and a missing line always take delta[1].
    struct Entry {
        Word mask = 0;
        Word blocked = 0;
        std::array<Word, 2> delta{};
    };

    static const Entry& entryAt(const Entry* table, Word w);
    Word step(Word w) const;
    template <bool Marks> int64_t runUntil(Word& w, Word far, Word near, int64_t count) const;
    template <bool Marks>
    RunResult runWith(const Registers& start, int64_t maxSteps, RunMemo* memo) const;

    std::array<Entry, LineCount> table_;
};

} // namespace pelmora
