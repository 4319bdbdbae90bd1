// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports.h"
#include "test_scores.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace grading {

namespace {

// Text up to the first newline, or the whole text when it has none.
QString firstLine(const QString& text) {
    return text.section(u'\n', 0, 0);
}

// PrairieLearn's test object: points and max_points, a one-line message and the full output.
QJsonObject test(const TestEntry& t) {
    return {{QStringLiteral("name"), t.name},
            {QStringLiteral("points"), t.score},
            {QStringLiteral("max_points"), t.maxScore},
            {QStringLiteral("message"), firstLine(t.output)},
            {QStringLiteral("output"), t.output}};
}

} // namespace

// The ratio of the submission's hundredths to the exercise's, so 2450 of 3000 gives about 0.8167.
// When the maximum is zero or less, it falls back to all or nothing: 1 if the submission passes,
// else 0.
double scoreFraction(const Results& r, const SubmissionResult& s) {
    const Hundredths max = maxHundredths(r.exercise);
    if (max <= 0)
        return r.passes(s) ? 1 : 0;
    return double(scoreHundredths(r, s)) / double(max);
}

// Only the first submission is reported, so at least one is required.
QByteArray prairielearnReport(const Results& r) {
    const SubmissionResult& s = r.submissions.at(0);
    // A program that cannot be read or loaded is not charged an attempt.
    if (!s.fault.isEmpty())
        return prairielearnNotGradable(r.faultText(s));
    QJsonArray tests;
    for (const TestEntry& t : testsOf(r, s))
        tests.append(test(t));
    const QString summary = studentSummary(r, s);
    return QJsonDocument(QJsonObject{{QStringLiteral("gradable"), true},
                                     {QStringLiteral("score"), scoreFraction(r, s)},
                                     {QStringLiteral("message"), firstLine(summary)},
                                     {QStringLiteral("output"), summary},
                                     {QStringLiteral("tests"), tests}})
        .toJson(QJsonDocument::Indented);
}

// gradable false with score 0. The explanation appears as the message's first line, as the full
// output and as the only entry in format_errors.
QByteArray prairielearnNotGradable(const QString& why) {
    return QJsonDocument(QJsonObject{{QStringLiteral("gradable"), false},
                                     {QStringLiteral("score"), 0},
                                     {QStringLiteral("message"), firstLine(why)},
                                     {QStringLiteral("output"), why},
                                     {QStringLiteral("format_errors"), QJsonArray{why}},
                                     {QStringLiteral("tests"), QJsonArray()}})
        .toJson(QJsonDocument::Indented);
}

} // namespace grading
