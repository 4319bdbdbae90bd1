// SPDX-License-Identifier: GPL-3.0-or-later
#include "tally.h"

#include <algorithm>

namespace grading {

// Cases numbered below domainCases_ belong to the input domain; explicit case k is numbered
// domainCases_ + k.
int64_t Tally::domainFailuresKept() const {
    return std::count_if(failures_.begin(), failures_.end(),
                         [this](const Failure& f) { return f.first < domainCases_; });
}

// counts_ is indexed by Outcome. Only Pass and Wrong count as halted, so step figures cover just
// those runs.
void Tally::add(int64_t i, Outcome outcome, CaseSteps steps, bool saturated) {
    ++counts_[size_t(outcome)];
    if (outcome == Outcome::Pass && i < domainCases_)
        ++domainPassed_;
    if (outcome == Outcome::Pass || outcome == Outcome::Wrong) {
        ++halted_;
        stepSum_ += steps.steps;
        worstSteps_ = std::max(worstSteps_, steps.steps);
        modelStepSum_ += steps.model;
        modelWorstSteps_ = std::max(modelWorstSteps_, steps.model);
    }
    // Keeps the lowest-numbered saturated case, so the result does not depend on the order cases
    // finish in.
    if (saturated && (saturatedCase_ < 0 || i < saturatedCase_))
        saturatedCase_ = i;
    if (outcome == Outcome::Pass)
        return;
    // Every explicit failure is kept, but domain failures only until DomainCounterexamples (3) are
    // held, in the order they arrive.
    if (i >= domainCases_ || domainFailuresKept() < int64_t(DomainCounterexamples))
        failures_.emplace_back(i, outcome);
}

void Tally::merge(const Tally& other) {
    for (size_t o = 0; o < counts_.size(); ++o)
        counts_[o] += other.counts_[o];
    domainPassed_ += other.domainPassed_;
    halted_ += other.halted_;
    stepSum_ += other.stepSum_;
    worstSteps_ = std::max(worstSteps_, other.worstSteps_);
    modelStepSum_ += other.modelStepSum_;
    modelWorstSteps_ = std::max(modelWorstSteps_, other.modelWorstSteps_);
    if (other.saturatedCase_ >= 0 && (saturatedCase_ < 0 || other.saturatedCase_ < saturatedCase_))
        saturatedCase_ = other.saturatedCase_;
    // The combined failures are sorted by case and filtered again. Example: this tally kept domain
    // cases 5, 9 and 20 and the other kept 2 and 7; the merged tally keeps 2, 5 and 7.
    std::vector<Failure> all = failures_;
    all.insert(all.end(), other.failures_.begin(), other.failures_.end());
    std::sort(all.begin(), all.end());
    failures_.clear();
    for (const Failure& f : all)
        if (f.first >= domainCases_ || domainFailuresKept() < int64_t(DomainCounterexamples))
            failures_.push_back(f);
}

void Tally::fill(SubmissionResult& out) const {
    out.counts = counts_;
    out.passed = counts_[size_t(Outcome::Pass)];
    out.domainPassed = domainPassed_;
    // Explicit cases start as Pass and are overwritten from failures_, which holds every explicit
    // failure.
    out.explicitOutcomes.assign(size_t(explicitCases_), Outcome::Pass);
    for (const Failure& f : failures_)
        if (f.first >= domainCases_)
            out.explicitOutcomes[size_t(f.first - domainCases_)] = f.second;
    out.haltedCases = halted_;
    out.worstSteps = worstSteps_;
    // Averages are taken over halted cases only; with none halted they are 0 rather than a
    // division by zero.
    out.averageSteps = halted_ > 0 ? double(stepSum_) / double(halted_) : 0;
    out.modelAverageSteps = halted_ > 0 ? double(modelStepSum_) / double(halted_) : 0;
    out.modelWorstSteps = modelWorstSteps_;
    out.saturatedCase = saturatedCase_;
}

} // namespace grading
