// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace pelmora {

// The one wording of what runs come to, for the runner and the checker alike.

// "1 step", "2 steps": a count with its noun in the number it needs.
QString counted(int64_t n, QStringView one, QStringView many);

// "1 step", "3 steps".
QString stepsText(int64_t n);

// What a run that used up its steps is called: "step limit".
QString stepLimitName();

// "step limit: stopped after 3 steps".
QString stepLimitStopped(int64_t steps);

// "step limit reached after 3 steps".
QString stepLimitReached(int64_t steps);

// "the step limit of 3 steps".
QString theStepLimitOf(int64_t limit);

// "from step 5 the program repeats every 2 steps (lines 5, 6)", "... every
// step (line 3)": the lines given, then ", ..." when the cycle has more.
QString repetitionText(int64_t m, int64_t l, const std::vector<int32_t>& lines);

// "endless: " and the repetition.
QString endlessText(int64_t m, int64_t l, const std::vector<int32_t>& lines);

} // namespace pelmora
