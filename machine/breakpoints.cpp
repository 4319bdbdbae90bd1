// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakpoints.h"

namespace pelmora {

// Loops over the vector lines() returned, so flipping bits inside the loop leaves it intact;
// flipping a set line clears it.
void Breakpoints::keepLinesOf(const State& s) {
    for (const int32_t line : lines())
        if (s.Program[line].OpCode == opcode::Empty)
            lines_.flip(line);
}

} // namespace pelmora
