#include "results.h"

#include <algorithm>
#include <cmath>

namespace grading {

int64_t SubmissionResult::count(Outcome o) const {
    return std::count(outcomes.begin(), outcomes.end(), o);
}

bool Results::allPass() const {
    return std::all_of(submissions.begin(), submissions.end(), [this](const SubmissionResult& s) {
        return s.fault.isEmpty() && s.passed == int64_t(cases.size());
    });
}

double Results::score(const SubmissionResult& s) const {
    const double exact = exercise.points * double(s.passed) / double(cases.size());
    return std::round(exact * 100) / 100;
}

QString Results::verdict(const SubmissionResult& s) const {
    if (!s.fault.isEmpty())
        return QStringLiteral("fault");
    if (s.passed == int64_t(cases.size()))
        return QStringLiteral("pass");
    QStringList kinds;
    const std::pair<Outcome, const char*> names[] = {{Outcome::Wrong, "wrong"},
                                                     {Outcome::Endless, "endless"},
                                                     {Outcome::StepLimit, "step limit"}};
    for (const auto& [outcome, name] : names)
        if (const int64_t n = s.count(outcome))
            kinds << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(n);
    return kinds.join(QStringLiteral(", "));
}

QString Results::describe(const Counterexample& c) const {
    const Case& k = cases[size_t(c.caseIndex)];
    const QString input = describeInput(exercise, k);
    switch (c.outcome) {
    case Outcome::Wrong:
        return QStringLiteral("%1: expected %2, got %3")
            .arg(input, describeCompared(k.compared, k.expected),
                 describeCompared(k.compared, c.got));
    case Outcome::Endless:
        return QStringLiteral("%1: endless: from step %2 the program repeats every %3 steps "
                              "(lines %4)")
            .arg(input)
            .arg(c.steps)
            .arg(c.cycleLength)
            .arg(lineList(c.cycleLines));
    case Outcome::StepLimit:
        return QStringLiteral("%1: step limit reached after %2 steps").arg(input).arg(c.steps);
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
