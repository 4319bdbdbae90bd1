// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradebook.h"
#include "report_parts.h"
#include "reports.h"

#include <algorithm>
#include <cmath>

namespace grading {

namespace {

// How the students came out in one exercise: each counted in exactly one of
// passed, failing, endless, faults and not submitted, so that a row adds up
// to the class.
struct ExerciseCounts {
    int64_t passed = 0;
    int64_t failing = 0; // wrong, at the step limit or out of time, never endless
    int64_t endless = 0; // some case runs for ever
    int64_t faults = 0;
    int64_t notSubmitted = 0;
    double meanScore = 0; // over every student, 0 for one who handed nothing in
};

// The order of the tests picks the category: fault first, then pass, then endless only if the run
// did not time out, else failing. So a timed-out program with an endless case counts as failing.
// The score is summed for every student, submitted or not.
ExerciseCounts countsOf(const Gradebook& book, size_t e) {
    const Results& r = book.exercises[e];
    ExerciseCounts c;
    double sum = 0;
    for (size_t k = 0; k < size_t(book.students.size()); ++k) {
        sum += book.score(e, k);
        const int64_t i = book.rows[e][k];
        if (i < 0) {
            ++c.notSubmitted;
            continue;
        }
        const SubmissionResult& s = r.submissions[size_t(i)];
        if (!s.fault.isEmpty())
            ++c.faults;
        else if (r.passes(s))
            ++c.passed;
        else if (!s.timedOut && s.count(Outcome::Endless) > 0)
            ++c.endless;
        else
            ++c.failing;
    }
    // With no students the mean stays 0 instead of dividing by zero.
    if (!book.students.isEmpty())
        c.meanScore = sum / double(book.students.size());
    return c;
}

// The first column is as wide as the longest stem or the word "exercise". The field widths 6, 7,
// 7, 6, 13 and 10 are the lengths of the header words, so each number lines up right under its
// heading.
QString exerciseTable(const Gradebook& book) {
    qsizetype width = QStringLiteral("exercise").size();
    for (const QString& stem : book.stems)
        width = std::max(width, stem.size());
    QString out = QStringLiteral("exercise").leftJustified(width) +
                  QStringLiteral("  passed  failing  endless  faults  not submitted  mean score\n");
    for (size_t e = 0; e < book.exercises.size(); ++e) {
        const ExerciseCounts c = countsOf(book, e);
        // The mean is floored to hundredths, not rounded, so 7.666 shows as 7.66 and the mean
        // shown is never above the true one.
        out += book.stems[qsizetype(e)].leftJustified(width) +
               QStringLiteral("  %1  %2  %3  %4  %5  %6 of %7\n")
                   .arg(c.passed, 6)
                   .arg(c.failing, 7)
                   .arg(c.endless, 7)
                   .arg(c.faults, 6)
                   .arg(c.notSubmitted, 13)
                   .arg(csvDecimal(std::floor(c.meanScore * 100) / 100), 10)
                   .arg(csvDecimal(book.exercises[e].maxScore()));
    }
    return out;
}

// "anna: 24.5 of 30 (addition 10, copy not submitted, ...)".
QString studentLine(const Gradebook& book, size_t k) {
    // A passing exercise shows only its score. Any other verdict follows the score in brackets,
    // and an exercise not handed in shows "not submitted" instead of a score.
    QStringList parts;
    for (size_t e = 0; e < book.exercises.size(); ++e) {
        const int64_t i = book.rows[e][k];
        const Results& r = book.exercises[e];
        QString part = book.stems[qsizetype(e)] + u' ';
        if (i < 0)
            part += QStringLiteral("not submitted");
        else if (const SubmissionResult& s = r.submissions[size_t(i)]; r.verdict(s) == u"pass")
            part += csvDecimal(book.score(e, k));
        else
            part += csvDecimal(book.score(e, k)) + QStringLiteral(" (") + r.verdict(s) + u')';
        parts << part;
    }
    QString line = QStringLiteral("%1: %2 of %3 (%4)")
                       .arg(book.students[qsizetype(k)], csvDecimal(book.total(k)),
                            csvDecimal(book.maxTotal()), parts.join(QStringLiteral(", ")));
    // Names in found[k] are listed after the exercises as not graded.
    if (!book.found[k].isEmpty())
        line += QStringLiteral("; not graded: ") + book.found[k].join(QStringLiteral(", "));
    return line + u'\n';
}

} // namespace

// Each exercise's own terminal report comes first, followed by its not-submitted line when there
// is one and a blank line. Then comes the gradebook summary. Colour reaches only the per-exercise
// reports; the summary is plain text.
QByteArray gradebookTerminalReport(const Gradebook& book, bool colour) {
    QByteArray out;
    for (size_t e = 0; e < book.exercises.size(); ++e) {
        out += terminalReport(book.exercises[e], colour);
        QStringList missing;
        for (size_t k = 0; k < size_t(book.students.size()); ++k)
            if (book.rows[e][k] < 0)
                missing << book.fileOf(e, k);
        if (!missing.isEmpty())
            out += ("not submitted: " + missing.join(QStringLiteral(", ")) + u'\n').toUtf8();
        out += '\n';
    }
    QString summary = QStringLiteral("gradebook: %1 students, %2 exercises\n")
                          .arg(book.students.size())
                          .arg(book.exercises.size());
    summary += exerciseTable(book) + u'\n';
    for (size_t k = 0; k < size_t(book.students.size()); ++k)
        summary += studentLine(book, k);
    return out + summary.toUtf8();
}

} // namespace grading
