// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace pelmora {

constexpr int32_t RegisterCount = 10;
constexpr int32_t RegisterMax = 15;
constexpr int32_t LineCount = 256;
constexpr int32_t ListingRows = 12;

// Where a fresh machine, and a run given no start values, begin: register r
// holds r, so that a first program shows its effect on every register.
constexpr std::array<int32_t, RegisterCount> StartRegisters = [] {
    std::array<int32_t, RegisterCount> r{};
    for (int32_t i = 0; i < RegisterCount; ++i)
        r[size_t(i)] = i;
    return r;
}();

// The machine's registers and program store, the listing's scroll state,
// the run delay and the unsaved-changes flag.
struct State {
    std::array<int32_t, RegisterCount> Register{};
    std::array<Instruction, LineCount> Program{};
    std::array<int32_t, LineCount> ProgPointers{};
    int32_t lenProgPointers = 0;
    int32_t Deviation = 0;
    int32_t max_dev = 0;
    int32_t pel_interval = 0;
    bool Dirty = false;
};

} // namespace pelmora

namespace interpreter {

struct State {
    int32_t pc = 0;
    int32_t last_line = 0;
    bool running = false;
};

} // namespace interpreter

// The one register machine of a process: what the window, the runner and the
// tests all hand to the core's procedures.
struct Machine {
    pelmora::State pelmora;
    interpreter::State interpreter;
};

namespace pelmora {

// The machine as the main window's open step leaves it: register r holds r,
// pc 1, the run delay 330 ms and every program slot empty.
void openMachine(Machine& m);

} // namespace pelmora
