// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace pelmora {

// What keeps a program text from loading: the parser finds the first five on
// a line, the verifier the others in the program as a whole. The numbers are
// the ones the machine has always given them.
enum class Fault : int32_t {
    None = 0,
    LineNumberExpected = 12,
    InvalidOperation = 14,
    ValidRegisterExpected = 15,
    InvalidArgument = 16,
    TooManyArguments = 17,
    EmptyProgram = 18,
    DuplicateLine = 19,
};

// The fault's English name, which is also what its translations are found
// by in the context "Fault"; empty for None.
const char* faultName(Fault f);

} // namespace pelmora
