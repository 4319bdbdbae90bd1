#include "reports.h"
#include "wording.h"

namespace grading {

namespace {

QString kindOf(Outcome o) {
    switch (o) {
    case Outcome::Wrong:
        return QStringLiteral("wrong");
    case Outcome::Endless:
        return QStringLiteral("endless");
    case Outcome::StepLimit:
        return QStringLiteral("step limit");
    case Outcome::Pass:
        break;
    }
    return QStringLiteral("pass");
}

QString inputsName(const Results& r) {
    const Exercise& ex = r.exercise;
    if (ex.inputs.empty())
        return QStringLiteral("the start registers");
    QStringList regs;
    for (int32_t reg : ex.inputs)
        regs << QStringLiteral("r%1").arg(reg);
    return QStringLiteral("all %1 (%2)")
        .arg(pelmora::counted(r.domainCases, u"input", u"inputs"), regs.join(QStringLiteral(", ")));
}

TestEntry domainTest(const Results& r, const SubmissionResult& s, const ScoreSheet& sheet) {
    TestEntry t{inputsName(r), 0, pointsOf(sheet.inputsMax), false, {}, {}};
    if (!s.fault.isEmpty()) {
        t.kind = QStringLiteral("fault");
        t.output = r.faultText(s);
        return t;
    }
    const int64_t passed = s.domainPassed;
    // The counterexamples come in case order, the domain's first.
    const Outcome firstFailure =
        !s.counterexamples.empty() && s.counterexamples.front().caseIndex < r.domainCases
            ? s.counterexamples.front().outcome
            : Outcome::Pass;
    t.score = pointsOf(sheet.inputsScore);
    t.seconds = s.seconds * double(r.domainCases) / double(r.cases.size());
    t.passed = passed == r.domainCases;
    t.kind = kindOf(firstFailure);
    t.output = QStringLiteral("passed %1 of %2").arg(passed).arg(r.domainCases);
    for (const Counterexample& c : s.counterexamples)
        if (c.caseIndex < r.domainCases)
            t.output += u'\n' + r.describe(c);
    if (r.domainCases - passed > 3)
        t.output += QStringLiteral("\n(and %1 more)").arg(r.domainCases - passed - 3);
    return t;
}

TestEntry explicitTest(const Results& r, const SubmissionResult& s, const ScoreSheet& sheet,
                       int64_t i) {
    const Case c = r.cases[i];
    TestEntry t{
        QStringLiteral("case %1: %2").arg(i - r.domainCases + 1).arg(describeInput(r.exercise, c)),
        0,
        pointsOf(sheet.caseMax),
        false,
        {},
        {}};
    if (!s.fault.isEmpty()) {
        t.kind = QStringLiteral("fault");
        t.output = r.faultText(s);
        return t;
    }
    const Outcome o = s.explicitOutcomes[size_t(i - r.domainCases)];
    t.seconds = s.seconds / double(r.cases.size());
    t.passed = o == Outcome::Pass;
    t.score = t.passed ? t.maxScore : 0;
    t.kind = kindOf(o);
    t.output = QStringLiteral("expected %1").arg(describeCompared(c.compared, c.expected));
    for (const Counterexample& e : s.counterexamples)
        if (e.caseIndex == i)
            t.output = r.describe(e);
    return t;
}

} // namespace

std::vector<TestEntry> testsOf(const Results& r, const SubmissionResult& s) {
    const ScoreSheet sheet = r.scores(s);
    std::vector<TestEntry> tests{domainTest(r, s, sheet)};
    for (int64_t i = r.domainCases; i < int64_t(r.cases.size()); ++i)
        tests.push_back(explicitTest(r, s, sheet, i));
    return tests;
}

QStringList findingsOf(const Results& r, const SubmissionResult& s) {
    QStringList notes;
    if (!s.fault.isEmpty())
        return notes;
    if (s.haltedCases > 0)
        notes << QStringLiteral("steps: %1 on average, %2 at worst (model solution: %3 and %4)")
                     .arg(QString::number(s.averageSteps, 'f', 1))
                     .arg(s.worstSteps)
                     .arg(QString::number(r.solutionAverageSteps, 'f', 1))
                     .arg(r.solutionWorstSteps);
    if (!s.unreachableLines.empty())
        notes << QStringLiteral("lines that can never run: %1").arg(lineList(s.unreachableLines));
    if (!s.linesThatCannotEnd.empty())
        notes << QStringLiteral("lines from which END can never be reached: %1")
                     .arg(lineList(s.linesThatCannotEnd));
    if (s.saturatedCase >= 0)
        notes << QStringLiteral("INC on a register already at 15 changes nothing: line %1 with %2, "
                                "where the model solution never does that")
                     .arg(lineList(s.saturatedIncLines),
                          describeInput(r.exercise, r.cases[s.saturatedCase]));
    return notes;
}

QStringList counterexampleLines(const Results& r, const SubmissionResult& s) {
    QStringList lines;
    for (const Counterexample& c : s.counterexamples)
        lines << r.describe(c);
    return lines;
}

} // namespace grading
