// SPDX-License-Identifier: GPL-3.0-or-later
#include "results.h"

#include "test_scores.h"
#include "wording.h"

#include <algorithm>

namespace grading {

// Also true when there are no submissions.
bool Results::allPass() const {
    return std::all_of(submissions.begin(), submissions.end(),
                       [this](const SubmissionResult& s) { return passes(s); });
}

bool Results::passes(const SubmissionResult& s) const {
    // Passing means every case passed, with no fault and no timeout.
    return s.fault.isEmpty() && !s.timedOut && s.passed == int64_t(cases.size());
}

// Pass, and any value not listed, falls through to "pass".
QString outcomeName(Outcome o) {
    switch (o) {
    case Outcome::Wrong:
        return QStringLiteral("wrong");
    case Outcome::Endless:
        return QStringLiteral("endless");
    case Outcome::StepLimit:
        return pelmora::stepLimitName();
    case Outcome::Pass:
        break;
    }
    return QStringLiteral("pass");
}

double Results::score(const SubmissionResult& s) const {
    // Kept in hundredths until the end, so the tests' scores add up to exactly this.
    return pointsOf(scoreHundredths(*this, s));
}

double Results::maxScore() const {
    return pointsOf(maxHundredths(exercise));
}

QString Results::verdict(const SubmissionResult& s) const {
    // Fault comes before timeout, and timeout before pass. Any other verdict lists each failing
    // kind that has cases with its count, such as "wrong 3, endless 1". It is empty if no failing
    // kind was counted.
    if (!s.fault.isEmpty())
        return QStringLiteral("fault");
    if (s.timedOut)
        return QStringLiteral("timeout");
    if (passes(s))
        return outcomeName(Outcome::Pass);
    QStringList kinds;
    for (const Outcome o : {Outcome::Wrong, Outcome::Endless, Outcome::StepLimit})
        if (const int64_t n = s.count(o))
            kinds << QStringLiteral("%1 %2").arg(outcomeName(o)).arg(n);
    return kinds.join(QStringLiteral(", "));
}

namespace {

// The cycle's first dozen lines: enough to see where a student's program loops.
std::vector<int32_t> shownCycleLines(const Counterexample& c) {
    constexpr size_t Shown = 12;
    // The min keeps a cycle shorter than twelve lines whole.
    return {c.cycleLines.begin(),
            c.cycleLines.begin() + std::ptrdiff_t(std::min(Shown, c.cycleLines.size()))};
}

} // namespace

QString repetitionText(const Counterexample& c) {
    return pelmora::repetitionText(c.steps, c.cycleLength, shownCycleLines(c));
}

QString endlessText(const Counterexample& c) {
    return pelmora::endlessText(c.steps, c.cycleLength, shownCycleLines(c));
}

QString Results::faultText(const SubmissionResult& s) const {
    return s.file + QStringLiteral(": ") + s.fault;
}

namespace {

// The files of the other members of submission i's groups: at most `most`
// of them, the rest counted.
class Others {
public:
    // Keeps up to most files and counts the rest. Submission i itself is skipped in each set.
    explicit Others(qsizetype most) : most_(most) {}

    void add(const std::vector<SubmissionResult>& submissions, const std::vector<size_t>& members,
             size_t i) {
        // Each call adds its members again, so a file in two sets is listed or counted twice.
        for (size_t j : members) {
            if (j == i)
                continue;
            if (files_.size() < most_)
                files_ << submissions[j].file;
            else
                ++left_;
        }
    }

    QStringList files(qsizetype* more) const {
        // more may be null when the caller needs no count.
        if (more)
            *more = left_;
        return files_;
    }

private:
    qsizetype most_;
    QStringList files_;
    qsizetype left_ = 0;
};

} // namespace

QStringList Results::sameAs(size_t i, qsizetype most, qsizetype* more) const {
    Others others{most};
    // sameGroup is -1 when no other submission is the same program, so the list is empty then.
    if (const int64_t g = submissions[i].sameGroup; g >= 0)
        others.add(submissions, sameGroups[size_t(g)], i);
    return others.files(more);
}

QStringList Results::similarTo(size_t i, qsizetype most, qsizetype* more) const {
    Others others{most};
    for (const SimilarSet& set : similar)
        if (std::binary_search(set.members.begin(), set.members.end(), i))
            others.add(submissions, set.members, i);
    return others.files(more);
}

QString Results::describe(const Counterexample& c) const {
    const Case k = cases[c.caseIndex];
    const QString input = describeInput(exercise, k);
    switch (c.outcome) {
    // A wrong run compares only the exercise's compared registers, expected against got.
    case Outcome::Wrong:
        return QStringLiteral("%1: expected %2, got %3")
            .arg(input, describeCompared(k.compared, k.expected),
                 describeCompared(k.compared, c.got));
    case Outcome::Endless:
        return input + QStringLiteral(": ") + endlessText(c);
    case Outcome::StepLimit:
        return input + QStringLiteral(": ") + pelmora::stepLimitReached(c.steps);
    case Outcome::Pass:
        break;
    }
    return input;
}

// For example, lines {5, 6} give "5, 6", and an empty list gives an empty string.
QString lineList(const std::vector<int32_t>& lines) {
    QStringList parts;
    for (int32_t l : lines)
        parts << QString::number(l);
    return parts.join(QStringLiteral(", "));
}

} // namespace grading
