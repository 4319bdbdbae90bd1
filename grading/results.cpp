// SPDX-License-Identifier: GPL-3.0-or-later
#include "results.h"

#include "test_scores.h"
#include "wording.h"

#include <algorithm>

namespace grading {

bool Results::allPass() const {
    return std::all_of(submissions.begin(), submissions.end(),
                       [this](const SubmissionResult& s) { return passes(s); });
}

bool Results::passes(const SubmissionResult& s) const {
    return s.fault.isEmpty() && !s.timedOut && s.passed == int64_t(cases.size());
}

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
    return pointsOf(scoreHundredths(*this, s));
}

double Results::maxScore() const {
    return pointsOf(maxHundredths(exercise));
}

QString Results::verdict(const SubmissionResult& s) const {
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

QStringList Results::sameAs(size_t i, qsizetype most, qsizetype* more) const {
    QStringList files;
    qsizetype left = 0;
    const int64_t g = submissions[i].sameGroup;
    if (g >= 0)
        for (size_t j : sameGroups[size_t(g)]) {
            if (j == i)
                continue;
            if (files.size() < most)
                files << submissions[j].file;
            else
                ++left;
        }
    if (more)
        *more = left;
    return files;
}

QStringList Results::similarTo(size_t i, qsizetype most, qsizetype* more) const {
    QStringList files;
    qsizetype left = 0;
    for (const SimilarSet& set : similar) {
        if (!std::binary_search(set.members.begin(), set.members.end(), i))
            continue;
        for (size_t j : set.members) {
            if (j == i)
                continue;
            if (files.size() < most)
                files << submissions[j].file;
            else
                ++left;
        }
    }
    if (more)
        *more = left;
    return files;
}

QString Results::describe(const Counterexample& c) const {
    const Case k = cases[c.caseIndex];
    const QString input = describeInput(exercise, k);
    switch (c.outcome) {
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

QString lineList(const std::vector<int32_t>& lines) {
    QStringList parts;
    for (int32_t l : lines)
        parts << QString::number(l);
    return parts.join(QStringLiteral(", "));
}

} // namespace grading
