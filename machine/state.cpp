// SPDX-License-Identifier: GPL-3.0-or-later
#include "state.h"

namespace pelmora {

// Only these fields are set; Deviation, max_dev, ProgPointers, lenProgPointers and last_line keep
// their earlier values.
void openMachine(Machine& m) {
    m.pelmora.Dirty = false;
    m.interpreter.pc = 1;
    m.interpreter.running = false;
    m.pelmora.pel_interval = 330;
    m.pelmora.Register = StartRegisters;
    m.pelmora.Program.fill(Instruction{});
}

} // namespace pelmora
