// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise.h"

#include <QString>

namespace grading {

// Why the model solution cannot be loaded, at its place: for a solution
// written in the exercise file, "FILE:LINE:COLUMN: ..." with the line of
// the file that holds the faulty program line. programLine counts from 1,
// 0 for a fault of the whole program.
QString solutionFaultText(const Exercise& ex, const QString& fault, int32_t programLine);

} // namespace grading
