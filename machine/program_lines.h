// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <cstdint>

namespace pelmora {

// The line of the text (counted from 1, as the pane counts) whose
// instruction fills program line `line`, or 0 when none does. The pane may
// have changed since the load: of two lines with that number, the first.
int32_t textLineOfProgramLine(QStringView text, int32_t line);

} // namespace pelmora
