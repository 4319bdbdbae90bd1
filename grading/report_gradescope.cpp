// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace grading {

namespace {

// number is written as a string counting from 1. Only a failed test gets a tag, its kind. An entry
// with no visibility is sent as "visible".
QJsonObject test(const TestEntry& t, int number) {
    return {
        {QStringLiteral("score"), t.score},
        {QStringLiteral("max_score"), t.maxScore},
        {QStringLiteral("status"), t.passed ? QStringLiteral("passed") : QStringLiteral("failed")},
        {QStringLiteral("name"), t.name},
        {QStringLiteral("number"), QString::number(number)},
        {QStringLiteral("output"), t.output},
        {QStringLiteral("tags"), t.passed ? QJsonArray() : QJsonArray{t.kind}},
        {QStringLiteral("visibility"),
         t.visibility.isEmpty() ? QStringLiteral("visible") : t.visibility}};
}

// Only the keys Gradescope's results.json defines; output is what the student reads.
QJsonObject results(double score, double seconds, const QString& output, const QJsonArray& tests,
                    const QJsonObject& extra) {
    // execution_time is a whole number of seconds from std::lround, which rounds halves away from
    // zero, so 2.5 seconds is written as 3. The program's stdout is kept hidden from students.
    return {{QStringLiteral("score"), score},
            {QStringLiteral("execution_time"), qint64(std::lround(seconds))},
            {QStringLiteral("output"), output},
            {QStringLiteral("output_format"), QStringLiteral("text")},
            {QStringLiteral("visibility"), QStringLiteral("visible")},
            {QStringLiteral("stdout_visibility"), QStringLiteral("hidden")},
            {QStringLiteral("extra_data"), extra},
            {QStringLiteral("tests"), tests}};
}

} // namespace

// Only the first submission is reported, so at least one is required. Tests are numbered in the
// order testsOf returns them.
QByteArray gradescopeReport(const Results& r, double seconds) {
    const SubmissionResult& s = r.submissions.at(0);
    QJsonArray tests;
    int number = 0;
    for (const TestEntry& t : testsOf(r, s))
        tests.append(test(t, ++number));
    // extra_data carries a short machine-readable summary beside the score, with counts as
    // integers.
    const QJsonObject extra{{QStringLiteral("file"), s.file},
                            {QStringLiteral("verdict"), r.verdict(s)},
                            {QStringLiteral("passed"), qint64(s.passed)},
                            {QStringLiteral("cases"), qint64(r.cases.size())}};
    return QJsonDocument(results(r.score(s), seconds, studentSummary(r, s), tests, extra))
        .toJson(QJsonDocument::Indented);
}

// Used when there is no program to grade. The score and time are 0, the tests and extra_data are
// empty, and output carries the explanation.
QByteArray gradescopeNoProgram(const QString& output) {
    return QJsonDocument(results(0, 0, output, {}, {})).toJson(QJsonDocument::Indented);
}

} // namespace grading
