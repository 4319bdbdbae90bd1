// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results.h"

#include <QString>

namespace grading {

// The program text with comments, blank lines, runs of blanks and letter
// case set aside, numbers read without leading zeros, and lines numbered
// 1, 2, 3... in the order they stand (the line operands of INC and DEB
// following them), and which of them is line 1, where runs begin: two texts
// with the same form are the same program.
QString sameProgramForm(const QString& text);

// Groups the submissions of the same form, as the checker kept it from the
// bytes it read. A file that could not be read is the same as none.
void findSamePrograms(Results& r);

} // namespace grading
