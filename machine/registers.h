// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state.h"

namespace pelmora {

// The one rule for changing a register by a unit: it never leaves 0 to 15.
// Each answers whether the register changed; the caller adds the bullets
// and the sounds that go with it.
bool incrementRegister(State& s, int32_t r);
bool decrementRegister(State& s, int32_t r);

} // namespace pelmora
