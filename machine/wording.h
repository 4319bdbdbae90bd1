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

// "from step 5 the program repeats every 2 steps (lines 5, 6)", "... every
// step (line 3)": the lines given, then ", ..." when the cycle has more.
QString repetitionText(int64_t m, int64_t l, const std::vector<int32_t>& lines);

// "endless: " and the repetition.
QString endlessText(int64_t m, int64_t l, const std::vector<int32_t>& lines);

} // namespace pelmora
