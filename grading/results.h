// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cases.h"
#include "exercise.h"
#include "scores.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace grading {

// What one run of a submission on one case came to.
enum class Outcome : uint8_t { Pass, Wrong, Endless, StepLimit };

// A failing case, in enough detail to show the student.
struct Counterexample {
    int64_t caseIndex = 0;
    Outcome outcome = Outcome::Wrong;
    Registers got{};         // at END (Wrong), at step M (Endless), at the limit
    int64_t steps = 0;       // M when Endless
    int64_t cycleLength = 0; // L when Endless
    std::vector<int32_t> cycleLines;
};

// Everything found about one submission.
struct SubmissionResult {
    QString file; // as shown (pelmora::shownFileName)
    // As stored (pelmora::fileNameFromBytes), for commands that open it;
    // empty when the reports name it otherwise (by a student's id).
    QString path;
    // Set when the submission could not be read or loaded: the reason, such
    // as "(Line 3) Error: Invalid Operation". No case ran then.
    QString fault;
    bool timedOut = false; // checking ran past its time limit; no case counts then
    // Cases by outcome, indexed by Outcome; nothing is kept per case.
    std::array<int64_t, 4> counts{};
    int64_t passed = 0;
    int64_t domainPassed = 0;              // of the input domain's cases
    std::vector<Outcome> explicitOutcomes; // one per explicit case, in file order
    // The first failing cases of the input domain, and every failing explicit case.
    std::vector<Counterexample> counterexamples;
    double seconds = 0; // the time its runs took, added up over the threads

    // Shown, not scored.
    int64_t haltedCases = 0; // cases that reached END, for the step figures
    double averageSteps = 0; // over the cases that reached END
    int64_t worstSteps = 0;
    double modelAverageSteps = 0; // the model solution's, over the same cases
    int64_t modelWorstSteps = 0;
    std::vector<int32_t> unreachableLines;
    std::vector<int32_t> linesThatCannotEnd;
    std::vector<int32_t> saturatedIncLines; // on the first case where the solution saturates none
    int64_t saturatedCase = -1;             // that case, or -1
    // Its group in Results::sameGroups, or -1 when no other is the same program.
    int64_t sameGroup = -1;
    QString form; // the program as the same-program search compares it; empty when unreadable

    int64_t count(Outcome o) const { return counts[size_t(o)]; }
};

// Submissions found alike by the similarity review: the same program up to
// renaming and reordering (edits 0), or a pair that far apart.
struct SimilarSet {
    std::vector<size_t> members; // ascending
    int64_t edits = 0;
};

// The results of checking a class against an exercise: what every report is written from.
struct Results {
    Exercise exercise;
    CaseList cases;
    int64_t domainCases = 0; // the first cases; the rest are explicit
    double solutionAverageSteps = 0;
    int64_t solutionWorstSteps = 0;
    std::vector<SubmissionResult> submissions;
    // The submissions that are the same program, a group of two or more
    // each, by index: kept once per group, as a class may hand in one
    // program thousands of times.
    std::vector<std::vector<size_t>> sameGroups;
    std::vector<SimilarSet> similar;
    // How the replay commands name the runner: "pelmora-run" as installed,
    // or the path that runs it from a build tree.
    QString runner = QStringLiteral("pelmora-run");

    bool allPass() const;
    // Loaded, checked in time and right on every case.
    bool passes(const SubmissionResult& s) const;
    // The sum of its tests' scores (see test_scores.h).
    double score(const SubmissionResult& s) const;
    // The exercise's points and the points of its weighted cases.
    double maxScore() const;
    // The submission's one-word verdict: "pass", "fault", "timeout", or its failing kinds.
    QString verdict(const SubmissionResult& s) const;
    QString describe(const Counterexample& c) const;
    // The fault with the file's name before it.
    QString faultText(const SubmissionResult& s) const;
    // The files of the other submissions that are the same program as
    // submission i, at most `most` of them; more tells how many are left out.
    QStringList sameAs(size_t i, qsizetype most, qsizetype* more = nullptr) const;
    // The same for the similarity review's sets that hold submission i.
    QStringList similarTo(size_t i, qsizetype most, qsizetype* more = nullptr) const;
};

// The command that shows the run of case caseIndex step by step:
// "pelmora-run --max-steps N --registers 2,3,0,... --trace FILE".
QString replayCommand(const Results& r, const SubmissionResult& s, int64_t caseIndex);

// "pelmora-run FILE", which shows the fault the checker found.
QString faultReplayCommand(const Results& r, const SubmissionResult& s);

// The runner's path as Results::runner holds it: a word a shell reads back.
QString runnerWord(const QString& path);

// "from step 5 the program repeats every 2 steps (lines 5, 6)", the cycle's
// first lines.
QString repetitionText(const Counterexample& c);
// "endless: " and the repetition.
QString endlessText(const Counterexample& c);

QString lineList(const std::vector<int32_t>& lines);

// "pass", "wrong", "endless" or "step limit".
QString outcomeName(Outcome o);

} // namespace grading
