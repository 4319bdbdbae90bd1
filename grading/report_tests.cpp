// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports.h"
#include "test_scores.h"
#include "wording.h"

namespace grading {

namespace {

// The domain test's name. With no input registers, the domain is only the start registers.
// Otherwise it gives the domain's case count with its noun, then the registers, such as "r0, r1"
// for inputs {0, 1}.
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

// Shown, and any value not listed, gives an empty string, which TestEntry reads as a test shown to
// the student.
QString visibilityName(Visibility v) {
    switch (v) {
    case Visibility::Hidden:
        return QStringLiteral("hidden");
    case Visibility::AfterPublished:
        return QStringLiteral("after_published");
    case Visibility::Shown:
        break;
    }
    return {};
}

// What a failing case shows a student: what went wrong and how to see it again.
QString failureText(const Results& r, const SubmissionResult& s, const Counterexample& c) {
    // Replays the case by its index among all cases, so an explicit case's index still counts the
    // domain cases before it.
    return r.describe(c) + QStringLiteral("\nreplay: ") + replayCommand(r, s, c.caseIndex);
}

// A program that did not run: why, and for a fault the command that shows it.
bool notRun(const Results& r, const SubmissionResult& s, TestEntry& t) {
    // A fault is checked before a timeout, so a submission with both is reported as a fault.
    // Returning true makes the caller skip every per-case detail, which leaves seconds at 0.
    if (!s.fault.isEmpty()) {
        t.kind = QStringLiteral("fault");
        t.output = r.faultText(s) + QStringLiteral("\nreplay: ") + faultReplayCommand(r, s);
        return true;
    }
    if (s.timedOut) {
        t.kind = QStringLiteral("timeout");
        t.output = QStringLiteral("timeout: checking this program took longer than allowed");
        return true;
    }
    return false;
}

TestEntry domainTest(const Results& r, const SubmissionResult& s, const TestScore& score) {
    TestEntry t{
        inputsName(r), pointsOf(score.score), pointsOf(score.max), score.passed, {}, {}, {}, {}};
    if (notRun(r, s, t))
        return t;
    // The submission's time is shared out by the test's portion of the cases. For example, 2 s
    // with 90 domain cases out of 100 gives 1.8 s.
    t.seconds = s.seconds * double(r.domainCases) / double(r.cases.size());
    const int64_t passed = s.domainPassed;
    t.output = QStringLiteral("passed %1 of %2").arg(passed).arg(r.domainCases);
    int64_t shown = 0;
    // Counterexamples also hold explicit cases, whose indexes start at domainCases, so they are
    // skipped here. The kind comes from the first domain counterexample kept.
    for (const Counterexample& c : s.counterexamples) {
        if (c.caseIndex >= r.domainCases)
            continue;
        if (t.kind.isEmpty())
            t.kind = outcomeName(c.outcome);
        if (!r.exercise.hideInputs)
            t.output += u'\n' + failureText(r, s, c);
        // Counted even when inputs are hidden, although nothing is added to the output then.
        ++shown;
    }
    if (t.kind.isEmpty())
        t.kind = outcomeName(Outcome::Pass);
    // Failures beyond the counterexamples kept. For example, 256 cases with 250 passed and 3 shown
    // give "(and 3 more)".
    if (!r.exercise.hideInputs && r.domainCases - passed > shown)
        t.output += QStringLiteral("\n(and %1 more)").arg(r.domainCases - passed - shown);
    return t;
}

TestEntry explicitTest(const Results& r, const SubmissionResult& s, int64_t i,
                       const TestScore& score) {
    // i indexes all cases, and the written case is i - domainCases. The case number shown counts
    // from 1.
    const Case& c = r.cases[size_t(i)];
    const ExplicitCase& written = r.exercise.cases[size_t(i - r.domainCases)];
    const bool hidden = written.visibility != Visibility::Shown;
    const QString number = QString::number(i - r.domainCases + 1);
    // A hidden case is named only by its number, so its input is never put in the name.
    TestEntry t{hidden ? QStringLiteral("case %1 (hidden)").arg(number)
                       : QStringLiteral("case %1: %2").arg(number, describeInput(r.exercise, c)),
                pointsOf(score.score),
                pointsOf(score.max),
                score.passed,
                {},
                {},
                {},
                visibilityName(written.visibility)};
    if (notRun(r, s, t))
        return t;
    // Each explicit case gets one case's even share of the submission's time.
    t.seconds = s.seconds / double(r.cases.size());
    t.kind = outcomeName(Outcome::Pass);
    t.output = QStringLiteral("expected %1").arg(describeCompared(c.compared, c.expected));
    // Starts as a pass with the expected values. A counterexample for this index replaces that,
    // and if several match, the last one wins.
    for (const Counterexample& e : s.counterexamples)
        if (e.caseIndex == i) {
            t.kind = outcomeName(e.outcome);
            t.output = failureText(r, s, e);
        }
    // Any non-shown visibility reduces the output to "passed" or "failed" from the score. This
    // drops even a failure's details and replay.
    if (hidden)
        t.output = t.passed ? QStringLiteral("passed") : QStringLiteral("failed");
    return t;
}

// Steps set against the model solution's on the same cases: over those
// the program ended on, when it did not end on all.
QString stepsNote(const Results& r, const SubmissionResult& s) {
    const QString own = QStringLiteral("steps: %1 on average, %2 at worst")
                            .arg(QString::number(s.averageSteps, 'f', 1))
                            .arg(s.worstSteps);
    // When every case ended, both figures cover all cases. Otherwise the model solution's figures
    // are the ones over the same halted cases.
    if (s.haltedCases == int64_t(r.cases.size()))
        return own + QStringLiteral(" (model solution: %1 and %2)")
                         .arg(QString::number(s.modelAverageSteps, 'f', 1))
                         .arg(s.modelWorstSteps);
    return own + QStringLiteral(" over the %1 it ends on (model solution on those: %2 and %3)")
                     .arg(pelmora::counted(s.haltedCases, u"case", u"cases"),
                          QString::number(s.modelAverageSteps, 'f', 1))
                     .arg(s.modelWorstSteps);
}

} // namespace

// Domain cases follow the exercise's hideInputs. A written case shows its input only when its
// visibility is Shown, so after_published counts as hidden.
bool inputShown(const Results& r, int64_t caseIndex) {
    if (caseIndex < r.domainCases)
        return !r.exercise.hideInputs;
    return r.exercise.cases[size_t(caseIndex - r.domainCases)].visibility == Visibility::Shown;
}

std::vector<TestEntry> testsOf(const Results& r, const SubmissionResult& s) {
    const std::vector<TestScore> scores = testScores(r, s);
    // scores[0] is the domain test and scores[k] is written case k, so testScores must return one
    // score more than there are explicit cases.
    std::vector<TestEntry> tests{domainTest(r, s, scores.front())};
    for (int64_t i = r.domainCases; i < int64_t(r.cases.size()); ++i)
        tests.push_back(explicitTest(r, s, i, scores[size_t(i - r.domainCases + 1)]));
    return tests;
}

QStringList findingsOf(const Results& r, const SubmissionResult& s, bool forStudent) {
    QStringList notes;
    // No case ran after a fault or timeout, so there are no findings to give.
    if (!s.fault.isEmpty() || s.timedOut)
        return notes;
    // The step figures are averages over halted cases, so they are left out when none halted.
    if (s.haltedCases > 0)
        notes << stepsNote(r, s);
    if (!s.unreachableLines.empty())
        notes << QStringLiteral("lines that can never run: %1").arg(lineList(s.unreachableLines));
    if (!s.linesThatCannotEnd.empty())
        notes << QStringLiteral("lines from which END can never be reached: %1")
                     .arg(lineList(s.linesThatCannotEnd));
    // For the student, the note is dropped when that case's input is hidden from them. Otherwise
    // the note would show the input.
    if (s.saturatedCase >= 0 && !(forStudent && !inputShown(r, s.saturatedCase)))
        notes << QStringLiteral("INC on a register already at 15 changes nothing: line %1 with %2, "
                                "where the model solution never does that")
                     .arg(lineList(s.saturatedIncLines),
                          describeInput(r.exercise, r.cases[size_t(s.saturatedCase)]));
    return notes;
}

QString studentSummary(const Results& r, const SubmissionResult& s) {
    QStringList lines{QStringLiteral("%1: %2, passed %3 of %4")
                          .arg(s.file, r.verdict(s))
                          .arg(s.passed)
                          .arg(pelmora::counted(qsizetype(r.cases.size()), u"case", u"cases"))};
    // The findings below are empty after a fault, so the fault text is the last line then.
    if (!s.fault.isEmpty())
        lines << r.faultText(s);
    lines += findingsOf(r, s, true);
    return lines.join(u'\n');
}

QStringList counterexampleLines(const Results& r, const SubmissionResult& s) {
    QStringList lines;
    for (const Counterexample& c : s.counterexamples) {
        // A written case is named as the tests name it, so that one that
        // repeats an input of the domain is not taken for it.
        const QString name = c.caseIndex < r.domainCases
                                 ? QString()
                                 : QStringLiteral("case %1: ").arg(c.caseIndex - r.domainCases + 1);
        lines << name + failureText(r, s, c);
    }
    return lines;
}

} // namespace grading
