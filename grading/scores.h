// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace grading {

// Scores are kept in whole hundredths of a point, so that the tests' scores
// add up to the submission's exactly and rounding never gives full marks.
using Hundredths = int64_t;

// An exercise's points, counted to two decimals.
Hundredths hundredthsOf(double points);
double pointsOf(Hundredths h);

// How a submission's score is made up of its tests: the input domain's test
// first, then each case written out.
struct ScoreSheet {
    // points x passed / cases, rounded down: the full points only when every case passes.
    Hundredths total = 0;
    // Each case written out is worth points / cases, rounded down, and scores
    // all of it or nothing; the inputs test is worth the rest of the points
    // and scores the rest of the total.
    Hundredths caseMax = 0;
    Hundredths inputsMax = 0;
    Hundredths inputsScore = 0;
};

// cases counts every case, explicitCases those written out; passed counts
// every case passed, explicitPassed the cases written out that passed.
ScoreSheet scoreSheet(Hundredths points, int64_t cases, int64_t explicitCases, int64_t passed,
                      int64_t explicitPassed);

} // namespace grading
