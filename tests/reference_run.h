// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "headless_display.h"
#include "interpreter.h"
#include "run_to_end.h"

#include <QString>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace reference {

// The run's answer worked out the plain way, through Step_Program: every
// state seen is kept with the step that reached it.
inline uint64_t key(const Machine& m) {
    // Packs pc and then each register into 4 bits apiece, pc highest. For example, pc 3 with
    // registers 1 and 2 gives (3 << 4 | 1) << 4 | 2 = 0x312. Distinct states get distinct keys
    // only while every register value fits in 4 bits.
    uint64_t k = static_cast<uint64_t>(m.interpreter.pc);
    for (const int32_t v : m.pelmora.Register)
        k = k << 4 | static_cast<uint64_t>(v);
    return k;
}

inline pelmora::LineSet linesOf(const std::array<bool, pelmora::LineCount>& marked) {
    pelmora::LineSet lines;
    for (int32_t line = 0; line < pelmora::LineCount; ++line)
        if (marked[line])
            lines.mark(line);
    return lines;
}

inline pelmora::RunResult runKeepingEveryState(const pelmora::State& program,
                                               const pelmora::Registers& start, int64_t maxSteps) {
    Machine m;
    m.pelmora = program;
    m.pelmora.Register = start;
    m.interpreter.pc = 1;
    m.interpreter.last_line = -1;
    m.interpreter.running = true;
    pelmora::HeadlessDisplay d(m.pelmora, QString());
    // seen maps each state's key to the step count that first reached it, the start being 0;
    // registers[i] and lines[i] hold the registers and pc after i steps.
    std::unordered_map<uint64_t, int64_t> seen{{key(m), 0}};
    std::vector<pelmora::Registers> registers{m.pelmora.Register};
    std::vector<int32_t> lines{m.interpreter.pc};
    std::array<bool, pelmora::LineCount> saturated{};
    pelmora::RunResult r;
    r.end = pelmora::RunEnd::StepLimit;
    for (r.steps = 1; r.steps <= maxSteps; ++r.steps) {
        const Instruction& ins = m.pelmora.Program[m.interpreter.pc];
        // Checked before Step_Program runs, while the register still holds its old value.
        if (ins.OpCode == opcode::INC && m.pelmora.Register[ins.Register] == pelmora::RegisterMax)
            saturated[m.interpreter.pc] = true;
        interpreter::Step_Program(m, d);
        if (!m.interpreter.running) {
            r.end = pelmora::RunEnd::Halted;
            r.registers = m.pelmora.Register;
            break;
        }
        // A repeated key means the run loops. If a state first reached after 2 steps comes back
        // after 5, then cycleLength is 3, steps becomes 2, and the registers are those after step
        // 2. The cycle lines kept are lines[2..4], cut to CycleLinesKept.
        if (const auto [at, fresh] = seen.try_emplace(key(m), r.steps); !fresh) {
            r.end = pelmora::RunEnd::Endless;
            r.cycleLength = r.steps - at->second;
            r.steps = at->second;
            r.registers = registers[size_t(r.steps)];
            const int64_t kept = std::min<int64_t>(r.cycleLength, pelmora::CycleLinesKept);
            r.cycleLines.assign(lines.begin() + r.steps, lines.begin() + r.steps + kept);
            break;
        }
        registers.push_back(m.pelmora.Register);
        lines.push_back(m.interpreter.pc);
    }
    // The for loop leaves steps at maxSteps + 1, so it is set back here.
    if (r.end == pelmora::RunEnd::StepLimit) {
        r.steps = maxSteps;
        r.registers = m.pelmora.Register;
    }
    r.saturatedIncLines = linesOf(saturated);
    return r;
}

} // namespace reference
