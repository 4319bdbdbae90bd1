// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_parts.h"
#include "reports.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace grading {

namespace {

// Rounds to the nearest hundredth, so 12.346 becomes 12.35. The value stays a JSON number rather
// than text.
double twoDecimals(double x) {
    return std::round(x * 100) / 100;
}

// Line numbers as a JSON array of integers, in the vector's order.
QJsonArray numbers(const std::vector<int32_t>& lines) {
    QJsonArray a;
    for (int32_t l : lines)
        a.append(l);
    return a;
}

// visibility is written only when the entry has one. Gradescope's report fills in "visible"
// instead.
QJsonObject test(const TestEntry& t) {
    QJsonObject o{
        {QStringLiteral("name"), t.name},
        {QStringLiteral("score"), t.score},
        {QStringLiteral("max_score"), t.maxScore},
        {QStringLiteral("status"), t.passed ? QStringLiteral("passed") : QStringLiteral("failed")},
        {QStringLiteral("output"), t.output}};
    if (!t.visibility.isEmpty())
        o.insert(QStringLiteral("visibility"), t.visibility);
    return o;
}

// The findings a program's reader may want to sort or count by.
QJsonObject extra(const Results& r, const SubmissionResult& s) {
    // The three outcome counts come from the same count calls that the CSV report uses, so the two
    // formats agree.
    QJsonObject o{{QStringLiteral("file"), s.file},
                  {QStringLiteral("verdict"), r.verdict(s)},
                  {QStringLiteral("passed"), qint64(s.passed)},
                  {QStringLiteral("cases"), qint64(r.cases.size())},
                  {QStringLiteral("wrong"), qint64(s.count(Outcome::Wrong))},
                  {QStringLiteral("endless"), qint64(s.count(Outcome::Endless))},
                  {QStringLiteral("step_limit"), qint64(s.count(Outcome::StepLimit))},
                  {QStringLiteral("unreachable_lines"), numbers(s.unreachableLines)},
                  {QStringLiteral("lines_that_cannot_end"), numbers(s.linesThatCannotEnd)},
                  {QStringLiteral("full_register_inc_lines"), numbers(s.saturatedIncLines)}};
    // A fault is written through faultText rather than as the raw fault field.
    if (!s.fault.isEmpty())
        o.insert(QStringLiteral("fault"), r.faultText(s));
    // Step statistics are omitted when no case halted, so a reader cannot mistake a missing figure
    // for zero steps.
    if (s.haltedCases > 0) {
        o.insert(QStringLiteral("average_steps"), twoDecimals(s.averageSteps));
        o.insert(QStringLiteral("worst_steps"), qint64(s.worstSteps));
    }
    return o;
}

// score and max_score come from Results, so they match what the CSV report shows for the same
// submission.
QJsonObject submission(const Results& r, const SubmissionResult& s) {
    QJsonArray tests;
    for (const TestEntry& t : testsOf(r, s))
        tests.append(test(t));
    return {{QStringLiteral("score"), r.score(s)},
            {QStringLiteral("max_score"), r.maxScore()},
            {QStringLiteral("output"), studentSummary(r, s)},
            {QStringLiteral("tests"), tests},
            {QStringLiteral("extra_data"), extra(r, s)}};
}

} // namespace

// Also the starting object for each exercise in the gradebook's JSON. Similar sets hold indexes
// into submissions, which are turned into file names here.
QJsonObject jsonClass(const Results& r) {
    QJsonArray submissions;
    for (const SubmissionResult& s : r.submissions)
        submissions.append(submission(r, s));
    const QJsonObject exercise{
        {QStringLiteral("title"), r.exercise.title},
        {QStringLiteral("task"), r.exercise.task},
        {QStringLiteral("file"), r.exercise.file},
        {QStringLiteral("points"), r.exercise.points},
        {QStringLiteral("max_score"), r.maxScore()},
        {QStringLiteral("cases"), qint64(r.cases.size())},
        {QStringLiteral("input_cases"), qint64(r.domainCases)},
        {QStringLiteral("solution_average_steps"), twoDecimals(r.solutionAverageSteps)},
        {QStringLiteral("solution_worst_steps"), qint64(r.solutionWorstSteps)}};
    QJsonArray similar;
    for (const SimilarSet& set : r.similar) {
        QJsonArray files;
        for (size_t i : set.members)
            files.append(r.submissions[i].file);
        similar.append(QJsonObject{{QStringLiteral("files"), files},
                                   {QStringLiteral("edits"), qint64(set.edits)}});
    }
    return {{QStringLiteral("exercise"), exercise},
            {QStringLiteral("submissions"), submissions},
            {QStringLiteral("similar"), similar}};
}

// The whole one-exercise report is jsonClass as indented JSON.
QByteArray jsonReport(const Results& r) {
    return QJsonDocument(jsonClass(r)).toJson(QJsonDocument::Indented);
}

} // namespace grading
