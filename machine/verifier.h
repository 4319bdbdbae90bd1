// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state.h"

namespace parser {

// Rebuilds ProgPointers from the store, then checks that the program is not
// empty, that every jump lands on a used line and every register is 0 to 9.
error VerifyProg(pelmora::State& s);

} // namespace parser
