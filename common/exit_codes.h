// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exit codes of pelmora, pelmora-run and pelmora-check. The codes above
// 63 are the BSD <sysexits.h> ones, which scripts already know.
namespace pelmora::exit_code {

// Every program: it did what was asked.
inline constexpr int Success = 0;

// pelmora-run: how the run ended.
inline constexpr int RunStepLimit = 1;
inline constexpr int RunProgramFault = 2;
inline constexpr int RunNeverHalts = 3;

// pelmora-check: what the class came to.
inline constexpr int CheckSomeFail = 1;
inline constexpr int CheckInvalidExercise = 2;

// Every program: the command line cannot be used (EX_USAGE).
inline constexpr int Usage = 64;
// A file named cannot be read (EX_NOINPUT).
inline constexpr int CannotRead = 66;
// Some output did not reach standard output (EX_IOERR).
inline constexpr int OutputFailed = 74;

} // namespace pelmora::exit_code
