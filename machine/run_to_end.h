#pragma once

#include "display.h"
#include "state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace pelmora {

enum class RunEnd { Halted, Endless, StepLimit };

// An endless run keeps at most this many lines of its cycle: a hostile
// program's cycle may run to billions of steps.
constexpr std::size_t CycleLinesKept = 1000;

struct RunResult {
    RunEnd end = RunEnd::Halted;
    // After END; at step M when Endless; at the limit.
    std::array<int32_t, RegisterCount> registers{};
    // Steps executed, END's step included; M when Endless.
    int64_t steps = 0;
    // L when Endless, else 0.
    int64_t cycleLength = 0;
    // Endless: the lines executed by steps M+1 .. M+L, in order; only the
    // first CycleLinesKept of them when the cycle is longer.
    std::vector<int32_t> cycleLines;
    // Lines whose INC met its register already at 15, ascending, unique.
    std::vector<int32_t> saturatedIncLines;
};

// Runs the program loaded into m (loadProgram succeeded; registers set by the
// caller) from line 1 until END, a repeated machine state (pc and the ten
// registers), or maxSteps steps. Every step goes through d as a Step press
// would; finding M afterwards replays the run on copies of m, out of d's
// sight. m is left as the result describes it (at step M when Endless).
//
// State 0 is the start and the n-th step leads to state n. An endless run's
// M is the smallest number such that state M recurs, and L the number of
// steps until it first does; both are exact. The repetition is seen with
// constant memory (Brent's algorithm): the start of the run is kept, then
// the states after steps 1, 3, 7, ..., 2^k - 1, each compared with the next
// 2^k states. A run is thus found endless at step 2^k - 1 + L, where 2^k is
// the smallest power of two with 2^k >= M + 1 and 2^k >= L, which is at most
// step 2 * max(M + 1, L) + L - 2. So within a limit of N steps, a run is
// sure to be found endless when M + 1 and L are both at most (N + 2) / 3:
// the longest cycle sure to be found is (N + 2) / 3 steps (333334 for a
// limit of a million). A longer one may end at the limit instead.
RunResult runToEnd(Machine& m, Display& d, int64_t maxSteps);

// As above, calling afterStep with the line of every step just executed
// (m as that step left it), in the order the run executes them; an endless
// run may go on past step M until its repetition is seen.
RunResult runToEnd(Machine& m, Display& d, int64_t maxSteps,
                   const std::function<void(int32_t line)>& afterStep);

} // namespace pelmora
