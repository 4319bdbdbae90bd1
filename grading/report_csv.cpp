// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_parts.h"
#include "reports.h"

namespace grading {

namespace {

// The most names sameAsCell lists from a group; any members past this are counted in one closing
// "(and N more)" line.
constexpr qsizetype SameAsShown = 10;

// Turns the ", " separators into single spaces. A list written "3, 7, 12" becomes "3 7 12", so a
// cell of line numbers holds no comma and needs no quoting.
QString spaced(const std::vector<int32_t>& lines) {
    return lineList(lines).replace(QStringLiteral(", "), QStringLiteral(" "));
}

// The others of its group a line each, at most ten and then how many more:
// a cell as long whatever the group's size.
QString sameAsCell(const Results& r, size_t i, bool similar = false) {
    // The lookup sets more through the pointer. Only a positive value adds the closing line, so a
    // group of ten or fewer shows just its names.
    qsizetype more = 0;
    QStringList lines =
        similar ? r.similarTo(i, SameAsShown, &more) : r.sameAs(i, SameAsShown, &more);
    if (more > 0)
        lines << QStringLiteral("(and %1 more)").arg(more);
    return lines.join(u'\n');
}

// One CSV line per submission. Its 17 cells follow csvReport's header column by column, so adding
// or moving a cell means changing both.
QString row(const Results& r, size_t i) {
    const SubmissionResult& s = r.submissions[i];
    // The two step cells are filled only when the program loaded without a fault and halted on at
    // least one case. Otherwise they stay empty rather than showing 0.
    const bool ran = s.fault.isEmpty();
    const QStringList cells{
        csvField(s.file),
        csvDecimal(r.score(s)),
        csvDecimal(r.maxScore()),
        QString::number(s.passed),
        QString::number(r.cases.size()),
        csvField(r.verdict(s)),
        QString::number(s.count(Outcome::Wrong)),
        QString::number(s.count(Outcome::Endless)),
        QString::number(s.count(Outcome::StepLimit)),
        ran && s.haltedCases ? QString::number(s.averageSteps, 'f', 1) : QString(),
        ran && s.haltedCases ? QString::number(s.worstSteps) : QString(),
        spaced(s.unreachableLines),
        spaced(s.linesThatCannotEnd),
        spaced(s.saturatedIncLines),
        csvField(s.fault),
        csvField(sameAsCell(r, i)),
        csvField(sameAsCell(r, i, true)),
    };
    // Rows end in CRLF, as does the header line, so each line of the file ends the same way.
    return cells.join(u',') + QStringLiteral("\r\n");
}

} // namespace

// The formula guard comes before quoting, so the added quote mark ends up inside the quotes. For
// example, -x,y becomes '-x,y and then "'-x,y". Embedded double quotes are doubled.
QString csvField(QString s) {
    if (!s.isEmpty() && QStringLiteral("=+-@").contains(s.front()))
        s.prepend(u'\'');
    if (s.contains(u',') || s.contains(u'"') || s.contains(u'\n') || s.contains(u'\r'))
        return u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return s;
}

// Zeros are chopped only back to the decimal point. So 2.50 gives 2.5, and 100.00 becomes "100."
// and then "100": the integer part's zeros survive because the loop stops at the dot.
QString csvDecimal(double x) {
    QString s = QString::number(x, 'f', 2);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

// With no submissions the output is just the header line. The text is built as a QString and
// encoded as UTF-8 once at the end.
QByteArray csvReport(const Results& r) {
    QString out = QStringLiteral(
        "file,score,max_score,passed,cases,verdict,wrong,endless,step_limit,average_steps,"
        "worst_steps,unreachable_lines,lines_that_cannot_end,full_register_inc_lines,fault,same_"
        "as,similar_to\r\n");
    for (size_t i = 0; i < r.submissions.size(); ++i)
        out += row(r, i);
    return out.toUtf8();
}

} // namespace grading
