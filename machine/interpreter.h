// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display.h"
#include "state.h"

namespace interpreter {

// Executes the instruction at line pc of the last loaded program.
void Step_Program(Machine& m, pelmora::Display& d);

} // namespace interpreter
