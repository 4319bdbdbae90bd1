// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fault.h"

#include <cstdint>

// One decoded program line. OpCode: 0 empty slot, 1 INC, 2 DEB, 3 END.
// Fields an opcode does not use keep whatever an earlier load left there.
struct Instruction {
    int32_t OpCode = 0;
    int32_t Register = 0;
    int32_t Line1 = 0;
    int32_t Line2 = 0;
};

// Result of parsing or verifying; Fault::None means success.
struct error {
    pelmora::Fault error_code = pelmora::Fault::None;
    int32_t line = 0;
};

// A number's last two decimal digits: first is the tens, second the units.
struct Duce {
    int32_t first = 0;
    int32_t second = 0;
};

Duce breakDigits(int32_t n);

namespace opcode {
constexpr int32_t Empty = 0;
constexpr int32_t INC = 1;
constexpr int32_t DEB = 2;
constexpr int32_t END = 3;
} // namespace opcode
