// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores.h"

#include <cmath>

namespace grading {

Hundredths hundredthsOf(double points) {
    return std::llround(points * 100);
}

double pointsOf(Hundredths h) {
    return double(h) / 100;
}

ScoreSheet scoreSheet(Hundredths points, int64_t cases, int64_t explicitCases, int64_t passed,
                      int64_t explicitPassed) {
    ScoreSheet s;
    if (cases <= 0)
        return s;
    // In 128 bits, so that points x passed is exact for any class.
    s.total = Hundredths(static_cast<__int128>(points) * passed / cases);
    s.caseMax = points / cases;
    s.inputsMax = points - explicitCases * s.caseMax;
    // Never below nothing, since rounding down a sum loses no more than
    // rounding down each part; never the whole when an input fails.
    s.inputsScore = s.total - explicitPassed * s.caseMax;
    return s;
}

} // namespace grading
