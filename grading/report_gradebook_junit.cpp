// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradebook.h"
#include "report_parts.h"

namespace grading {

namespace {

// A file that was never handed in: one failed test, so CI shows it.
void writeNotSubmitted(QXmlStreamWriter& w, const QString& file, const QString& missing) {
    // The suite declares one test with one failure and no errors. gradebookJunitReport adds the
    // same triple for each missing submission, so the root's totals agree with the suites.
    w.writeStartElement(QStringLiteral("testsuite"));
    w.writeAttribute(QStringLiteral("name"), file);
    writeJunitCounts(w, {1, 1, 0});
    w.writeStartElement(QStringLiteral("testcase"));
    w.writeAttribute(QStringLiteral("classname"), file);
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("submitted"));
    // Nothing ran, but readers that sum the cases' times need one on each.
    w.writeAttribute(QStringLiteral("time"), QStringLiteral("0.000"));
    w.writeStartElement(QStringLiteral("failure"));
    w.writeAttribute(QStringLiteral("message"), missing);
    w.writeAttribute(QStringLiteral("type"), QStringLiteral("not submitted"));
    // The text names the file as well as the reason, so it reads on its own wherever CI shows it.
    w.writeCharacters(file + QStringLiteral(": ") + missing);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
}

} // namespace

QByteArray gradebookJunitReport(const Gradebook& book) {
    // The totals are summed before anything is written, because junitDocument puts them on the
    // opening testsuites element. Each negative rows entry adds the same {1, 1, 0} that
    // writeNotSubmitted declares.
    JunitCounts all;
    for (size_t e = 0; e < book.exercises.size(); ++e) {
        all += junitCounts(book.exercises[e]);
        for (int64_t i : book.rows[e])
            all += i < 0 ? JunitCounts{1, 1, 0} : JunitCounts{};
    }
    // For each exercise in turn, the callback writes the suites of its submissions and then one
    // failing suite per student who did not hand it in.
    return junitDocument(QStringLiteral("gradebook"), all, [&book](QXmlStreamWriter& w) {
        for (size_t e = 0; e < book.exercises.size(); ++e) {
            writeJunitSuites(w, book.exercises[e]);
            for (size_t k = 0; k < size_t(book.students.size()); ++k)
                if (book.rows[e][k] < 0)
                    writeNotSubmitted(w, book.fileOf(e, k), book.missing(k));
        }
    });
}

} // namespace grading
