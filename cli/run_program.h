// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options.h"
#include "output.h"

#include <cstdio>

namespace cli {

// Loads the program text as Run does and runs it from line 1 until END, a
// repeated state or the step limit; writes the trace and the registers to
// out, a fault, the repetition or the limit to err. Answers the exit code.
int runProgram(const Options& options, const QString& text, Output& out, std::FILE* err);

} // namespace cli
