// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace grading {

// Failing cases of the input domain shown per submission.
inline constexpr size_t DomainCounterexamples = 3;

// The steps a case took, and the model solution's on it.
struct CaseSteps {
    int64_t steps = 0;
    int64_t model = 0;
};

// A failing case: its number and what it came to.
using Failure = std::pair<int64_t, Outcome>;

// What the runs of one program came to, added up as they finish, in any
// order and on any thread: the counts and step figures the reports show and
// the few failing cases worth showing, never a record per case, so that
// memory stays the same whatever the number of cases.
class Tally {
public:
    Tally() = default;
    Tally(int64_t domainCases, int64_t explicitCases)
        : domainCases_(domainCases), explicitCases_(explicitCases) {}

    // Case i came to outcome after steps; saturated: some INC of it met a
    // full register where the model solution's never does.
    void add(int64_t i, Outcome outcome, CaseSteps steps, bool saturated);
    // Adds the tally of other cases of the same program.
    void merge(const Tally& other);

    // The figures of a submission: counts, passes, explicit cases' outcomes,
    // step figures and the first case with a full-register INC.
    void fill(SubmissionResult& out) const;
    // The first failing cases of the input domain and every failing explicit
    // one, by case.
    const std::vector<Failure>& failures() const { return failures_; }

private:
    int64_t domainFailuresKept() const;

    int64_t domainCases_ = 0;
    int64_t explicitCases_ = 0;
    std::array<int64_t, 4> counts_{};
    int64_t domainPassed_ = 0;
    int64_t halted_ = 0;
    int64_t stepSum_ = 0;
    int64_t worstSteps_ = 0;
    int64_t modelStepSum_ = 0; // over the same halted cases
    int64_t modelWorstSteps_ = 0;
    int64_t saturatedCase_ = -1;
    std::vector<Failure> failures_;
};

} // namespace grading
