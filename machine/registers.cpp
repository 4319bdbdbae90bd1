// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers.h"

namespace pelmora {

bool incrementRegister(State& s, int32_t r) {
    // At RegisterMax the register stays as it is and false is answered; decrement does the same at
    // 0.
    if (s.Register[r] >= RegisterMax)
        return false;
    ++s.Register[r];
    return true;
}

bool decrementRegister(State& s, int32_t r) {
    if (s.Register[r] <= 0)
        return false;
    --s.Register[r];
    return true;
}

} // namespace pelmora
