// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_parts.h"
#include "reports.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace grading {

namespace {

// The first row names the columns; iscorrect and ishidden are CodeRunner's
// own, the others are shown as they are named.
QJsonArray header() {
    return {QStringLiteral("iscorrect"), QStringLiteral("ishidden"), QStringLiteral("Test"),
            QStringLiteral("Result"),    QStringLiteral("Mark"),     QStringLiteral("Out of")};
}

QJsonArray row(const TestEntry& t) {
    return {t.passed, !t.visibility.isEmpty(), t.name,
            t.output, csvDecimal(t.score),     csvDecimal(t.maxScore)};
}

// Lines of plain text as HTML, each kept on its own line.
QString html(const QStringList& lines) {
    QStringList escaped;
    for (const QString& l : lines)
        escaped << l.toHtmlEscaped();
    return escaped.isEmpty()
               ? QString()
               : QStringLiteral("<p>%1</p>").arg(escaped.join(QStringLiteral("<br>")));
}

// The table's first row names its columns. Appended rather than braced: a
// braced array of one array is that array itself to some compilers.
QJsonArray headedRows() {
    QJsonArray rows;
    rows.append(header());
    return rows;
}

QByteArray document(double fraction, const QJsonArray& rows, const QStringList& prologue,
                    const QStringList& epilogue) {
    return QJsonDocument(QJsonObject{{QStringLiteral("fraction"), fraction},
                                     {QStringLiteral("testresults"), rows},
                                     {QStringLiteral("prologuehtml"), html(prologue)},
                                     {QStringLiteral("epiloguehtml"), html(epilogue)}})
        .toJson(QJsonDocument::Indented);
}

} // namespace

QByteArray coderunnerReport(const Results& r) {
    const SubmissionResult& s = r.submissions.at(0);
    QJsonArray rows = headedRows();
    for (const TestEntry& t : testsOf(r, s))
        rows.append(row(t));
    QStringList summary = studentSummary(r, s).split(u'\n');
    const QStringList verdict{summary.takeFirst()};
    return document(scoreFraction(r, s), rows, verdict, summary);
}

QByteArray coderunnerNoProgram(const QString& why) {
    return document(0, headedRows(), why.split(u'\n'), {});
}

} // namespace grading
