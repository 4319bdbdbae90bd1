// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_scores.h"

namespace grading {

// The exercise's points are shared by the input domain and the unweighted cases; each weighted
// case adds its own points on top.
Hundredths maxHundredths(const Exercise& ex) {
    Hundredths sum = hundredthsOf(ex.points);
    for (const ExplicitCase& c : ex.cases)
        if (c.weighted())
            sum += hundredthsOf(c.ownPoints);
    return sum;
}

std::vector<TestScore> testScores(const Results& r, const SubmissionResult& s) {
    // A fault or a timeout fails every test, including the input-domain test.
    const bool ran = s.fault.isEmpty() && !s.timedOut;
    const int64_t explicitCount = int64_t(r.exercise.cases.size());
    // Index 0 is the input-domain test, and explicit case k sits at index 1 + k.
    std::vector<TestScore> tests(size_t(1 + explicitCount));
    int64_t unweighted = 0;
    int64_t unweightedPassed = 0;
    int64_t explicitPassed = 0;
    for (int64_t k = 0; k < explicitCount; ++k) {
        const ExplicitCase& c = r.exercise.cases[size_t(k)];
        TestScore& t = tests[size_t(1 + k)];
        t.passed = ran && s.explicitOutcomes[size_t(k)] == Outcome::Pass;
        explicitPassed += t.passed;
        if (c.weighted()) {
            t.max = hundredthsOf(c.ownPoints);
            t.score = t.passed ? t.max : 0;
        } else {
            ++unweighted;
            unweightedPassed += t.passed;
        }
    }
    // Domain passes are not counted separately here: they are the total passes minus the explicit
    // ones. Example: 50 passes with 3 explicit passes give 47.
    const int64_t domainPassed = ran ? s.passed - explicitPassed : 0;
    // Unweighted explicit cases are counted as extra cases next to the domain's, sharing the
    // exercise's points. Each of them then gets sheet.caseMax.
    const ScoreSheet sheet =
        scoreSheet(hundredthsOf(r.exercise.points), r.domainCases + unweighted, unweighted,
                   domainPassed + unweightedPassed, unweightedPassed);
    for (int64_t k = 0; k < explicitCount; ++k)
        if (!r.exercise.cases[size_t(k)].weighted()) {
            TestScore& t = tests[size_t(1 + k)];
            t.max = sheet.caseMax;
            t.score = t.passed ? t.max : 0;
        }
    // The domain test counts as passed only when every domain case passed.
    tests.front() = {sheet.inputsScore, sheet.inputsMax, domainPassed == r.domainCases};
    return tests;
}

// The total is the sum of the per-test scores, so it always agrees with what testScores shows.
Hundredths scoreHundredths(const Results& r, const SubmissionResult& s) {
    Hundredths sum = 0;
    for (const TestScore& t : testScores(r, s))
        sum += t.score;
    return sum;
}

} // namespace grading
