// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace grading {

// The registers an exercise reads or compares: its inputs, the registers
// it compares and those a case starts other than at 0. The others are free
// for a program to use as it likes.
RegisterMask fixedRegisters(const Exercise& ex);

// A program (in sameProgramForm) as the similarity review compares it: its
// instructions in the order a run from line 1 first reaches them, depth
// first, the branch taken when a DEB's register is not zero before the
// other; lines numbered in that order, lines never reached dropped, and
// free registers named f1, f2... in the order of first use.
QStringList canonicalProgram(const QString& form, RegisterMask fixed);

// The fewest instructions inserted, removed or replaced to make a into b,
// or a number above limit once it is surely more than limit.
int64_t editDistance(const QStringList& a, const QStringList& b, int64_t limit);

// The default of --similar: programs within this percentage of the longer
// one's instructions are close.
inline constexpr int DefaultSimilarPercent = 10;

// Fills in r.similar: the submissions that are not the same program but
// the same up to renaming and reordering, and the pairs within percent of
// the longer program's instructions of each other.
void findSimilarPrograms(Results& r, int percent);

} // namespace grading
