// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_names.h"
#include "reports.h"
#include "wording.h"

#include <algorithm>

namespace grading {

namespace {

// The name column never grows beyond this width. A longer name still prints in full and pushes the
// rest of its row to the right.
constexpr qsizetype MaxNameWidth = 40;
// At most this many counterexamples are printed under each submission.
constexpr qsizetype ShownCounterexamples = 3;

// Wraps text in an ANSI SGR code followed by the reset code when colour is on; otherwise the text
// is returned unchanged, so plain output holds no escape bytes.
class Painter {
public:
    explicit Painter(bool colour) : colour_(colour) {}
    QString green(const QString& s) const { return paint("32;1", s); }
    QString red(const QString& s) const { return paint("31;1", s); }
    QString bold(const QString& s) const { return paint("1", s); }
    QString dim(const QString& s) const { return paint("2", s); }

private:
    QString paint(const char* code, const QString& s) const {
        return colour_ ? QStringLiteral("\x1b[%1m%2\x1b[0m").arg(QLatin1String(code), s) : s;
    }
    bool colour_;
};

// The passed count is right-aligned to the number of digits in the case count, so 7 of 120 shows
// as "  7/120" and the columns line up. A fault is appended uncoloured after the verdict.
QString submissionLine(const Results& r, const SubmissionResult& s, qsizetype width,
                       const Painter& p) {
    const QString total = QString::number(r.cases.size());
    const QString count = QStringLiteral("%1/%2").arg(s.passed, int(total.size())).arg(total);
    const QString verdict = r.verdict(s);
    const QString shown = verdict == u"pass" ? p.green(verdict) : p.red(verdict);
    QString line = pelmora::printableText(s.file).leftJustified(width) + QStringLiteral("  ") +
                   count + QStringLiteral("  ") + shown;
    if (!s.fault.isEmpty())
        line += QStringLiteral(": ") + s.fault;
    return line + u'\n';
}

// The fail count is every submission that does not pass, faulted ones included, so pass and fail
// always add up to the total.
QString summaryLine(const Results& r) {
    const auto passing = std::count_if(r.submissions.begin(), r.submissions.end(),
                                       [&](const SubmissionResult& s) { return r.passes(s); });
    return QStringLiteral("summary: %1 of %2 submissions pass all %3, %4 fail\n")
        .arg(passing)
        .arg(r.submissions.size())
        .arg(pelmora::counted(qsizetype(r.cases.size()), u"case", u"cases"))
        .arg(qsizetype(r.submissions.size()) - passing);
}

// "same program: a.plm, b.plm", once for each group.
QString sameProgramLines(const Results& r) {
    // One line per group in sameGroups, with the members' file names in the group's order.
    QString out;
    for (const std::vector<size_t>& group : r.sameGroups) {
        QStringList files;
        for (size_t i : group)
            files << r.submissions[i].file;
        out += QStringLiteral("same program: ") + files.join(QStringLiteral(", ")) + u'\n';
    }
    return out;
}

// "similar (same up to renaming): a.plm, c.plm", or "(2 edits)", for each set.
QString similarLines(const Results& r) {
    // edits of 0 is written as "same up to renaming"; any other value is written as a count of
    // edits.
    QString out;
    for (const SimilarSet& set : r.similar) {
        QStringList files;
        for (size_t i : set.members)
            files << r.submissions[i].file;
        out += QStringLiteral("similar (%1): %2\n")
                   .arg(set.edits == 0 ? QStringLiteral("same up to renaming")
                                       : pelmora::counted(set.edits, u"edit", u"edits"),
                        files.join(QStringLiteral(", ")));
    }
    return out;
}

} // namespace

// The width is the longest printable file name, capped at MaxNameWidth. With no submissions it
// stays 0.
QByteArray terminalReport(const Results& r, bool colour) {
    const Painter p(colour);
    qsizetype width = 0;
    for (const SubmissionResult& s : r.submissions)
        width = std::max(width, std::min(pelmora::printableText(s.file).size(), MaxNameWidth));
    QString out = p.bold(QStringLiteral("%1: %2 (%3 from the inputs, %4 written out)")
                             .arg(pelmora::printableText(r.exercise.title),
                                  pelmora::counted(qsizetype(r.cases.size()), u"case", u"cases"))
                             .arg(r.domainCases)
                             .arg(qsizetype(r.cases.size()) - r.domainCases)) +
                  u'\n';
    for (const SubmissionResult& s : r.submissions) {
        out += submissionLine(r, s, width, p);
        // Only the first ShownCounterexamples lines are shown. A counterexample spanning several
        // lines has its later lines indented two spaces further.
        for (const QString& c : counterexampleLines(r, s).mid(0, ShownCounterexamples))
            out += QStringLiteral("    ") + QString(c).replace(u'\n', QStringLiteral("\n      ")) +
                   u'\n';
        for (const QString& n : findingsOf(r, s))
            out += QStringLiteral("    ") + p.dim(QStringLiteral("note: ") + n) + u'\n';
    }
    out += sameProgramLines(r);
    out += similarLines(r);
    // With no submissions there is nothing to summarise, so the model solution's step figures are
    // printed instead.
    if (r.submissions.empty())
        out += QStringLiteral("model solution: %1 steps on average, %2 at worst\n")
                   .arg(QString::number(r.solutionAverageSteps, 'f', 1))
                   .arg(r.solutionWorstSteps);
    else
        out += p.bold(summaryLine(r).chopped(1)) + u'\n';
    return out.toUtf8();
}

} // namespace grading
