// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace grading {

// One scored test of a submission, as the JSON and JUnit reports list them:
// all cases of the input domain together, then each explicit case.
struct TestEntry {
    QString name;
    double score = 0;
    double maxScore = 0;
    bool passed = false;
    QString kind;       // the failure's one-word kind: "wrong", "endless", "fault"...
    QString output;     // what the student reads
    double seconds = 0; // the submission's time, shared by the tests' numbers of cases
    QString visibility; // Gradescope's "hidden" or "after_published"; empty when shown
};

std::vector<TestEntry> testsOf(const Results& r, const SubmissionResult& s);

// The notes shown but not scored: steps, dead lines, INCs on a full register.
// For a student, an input that is hidden from them is left out.
QStringList findingsOf(const Results& r, const SubmissionResult& s, bool forStudent = false);

// What a student reads of their submission: "FILE: VERDICT, passed X of N
// cases", the fault if any, then the findings a student may see.
QString studentSummary(const Results& r, const SubmissionResult& s);

// Whether a student may see the inputs of case i.
bool inputShown(const Results& r, int64_t caseIndex);

// "r0=3 r1=2: expected r1=5, got r1=6"-style lines of a failing submission,
// the input domain's first three first, then the written cases as "case 2:
// r0=1: ...", each followed by the command that replays it.
QStringList counterexampleLines(const Results& r, const SubmissionResult& s);

QByteArray terminalReport(const Results& r, bool colour);
QByteArray jsonReport(const Results& r);
QByteArray junitReport(const Results& r);
QByteArray csvReport(const Results& r);

// One submission's Gradescope results.json (r holds exactly one), the
// whole check having taken seconds.
QByteArray gradescopeReport(const Results& r, double seconds);
// The results.json of a submission with no program to check: score 0 and
// output saying why.
QByteArray gradescopeNoProgram(const QString& output);

// The submission's score as a fraction of the most it can score: its
// hundredths over the exercise's, so that the platform's percentage is exact.
double scoreFraction(const Results& r, const SubmissionResult& s);

// One submission's PrairieLearn results.json (r holds exactly one). A
// program that cannot be loaded is not gradable, so that the student is not
// charged an attempt.
QByteArray prairielearnReport(const Results& r);
// The results.json of a submission that cannot be graded, and why.
QByteArray prairielearnNotGradable(const QString& why);

// What a CodeRunner combinator template grader prints for one submission
// (r holds exactly one): the fraction, the table of tests and the summary.
QByteArray coderunnerReport(const Results& r);
QByteArray coderunnerNoProgram(const QString& why);

} // namespace grading
