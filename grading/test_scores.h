// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results.h"
#include "scores.h"

#include <vector>

namespace grading {

// One scored test: the input domain first, then each written case in order.
struct TestScore {
    Hundredths score = 0;
    Hundredths max = 0;
    bool passed = false;
};

// The exercise's points are shared, as scoreSheet shares them, by the input
// domain and the written cases without points of their own; a weighted case
// is worth its own points, all or nothing. A program with a fault or out of
// time scores nothing. The submission's score is the sum of its tests'.
std::vector<TestScore> testScores(const Results& r, const SubmissionResult& s);

// The exercise's points and the points of its weighted cases.
Hundredths maxHundredths(const Exercise& ex);
Hundredths scoreHundredths(const Results& r, const SubmissionResult& s);

} // namespace grading
