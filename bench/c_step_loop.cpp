// SPDX-License-Identifier: GPL-3.0-or-later
#include "c_step_loop.h"

namespace bench {

// Copies each line's opcode, register and two targets into a flat table indexed by line number, so
// runSteps reads one small Step per step instead of a whole Instruction.
StepTable stepTable(const pelmora::State& program) {
    StepTable table{};
    for (int32_t line = 0; line < pelmora::LineCount; ++line) {
        const Instruction& ins = program.Program[line];
        table[std::size_t(line)] = {ins.OpCode, ins.Register, ins.Line1, ins.Line2};
    }
    return table;
}

int64_t runSteps(const StepTable& table, int32_t* registers, int64_t steps) {
    const Step* t = table.data();
    int32_t pc = 1;
    for (int64_t n = 0; n < steps;) {
        const Step s = t[pc];
        ++n;
        switch (s.op) {
        case opcode::INC:
            // INC stops at RegisterMax rather than wrapping; the step still counts and still jumps
            // to next.
            if (registers[s.reg] < pelmora::RegisterMax)
                ++registers[s.reg];
            pc = s.next;
            break;
        case opcode::DEB:
            if (registers[s.reg] > 0) {
                --registers[s.reg];
                pc = s.next;
            } else {
                pc = s.zero;
            }
            break;
        case opcode::END:
            return n;
        default:
            break;
        }
    }
    return steps;
}

} // namespace bench
