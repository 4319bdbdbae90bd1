// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state.h"

#include <cstdint>
#include <vector>

namespace pelmora {

// Over the loaded program's control-flow graph (INC: one edge; DEB: both
// edges; END: none), whatever the register values; ascending line numbers.

// Used lines that no path from line 1 reaches.
std::vector<int32_t> unreachableLines(const State& s);

// Used lines from which no path reaches an END.
std::vector<int32_t> linesThatCannotEnd(const State& s);

} // namespace pelmora
