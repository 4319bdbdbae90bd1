#pragma once

#include "options.h"

#include <cstdio>

namespace cli {

enum ExitCode { Halted = 0, StepLimit = 1, ProgramFault = 2, Usage = 64, CannotRead = 66 };

// Loads the program text as Run does and runs it from line 1; writes the
// trace and the result to out, a fault to err. Answers the exit code.
int runProgram(const Options& options, const QString& text, std::FILE* out, std::FILE* err);

} // namespace cli
