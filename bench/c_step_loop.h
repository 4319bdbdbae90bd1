// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

// The yardstick for the run engine: the plainest step loop in C style, over
// the program decoded into a table, with no endless detection.
namespace bench {

struct Step {
    int32_t op = 0;
    int32_t reg = 0;
    int32_t next = 0; // INC's line; DEB's when the register held a unit
    int32_t zero = 0; // DEB's line when the register held 0
};

using StepTable = std::array<Step, pelmora::LineCount>;

StepTable stepTable(const pelmora::State& program);

constexpr int64_t UntilEnd = std::numeric_limits<int64_t>::max();

// Runs from line 1 until END or `steps` steps, by the machine's rules;
// answers the steps executed, END's included.
int64_t runSteps(const StepTable& table, int32_t* registers, int64_t steps);

} // namespace bench
