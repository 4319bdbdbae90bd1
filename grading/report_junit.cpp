// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_parts.h"
#include "reports.h"

namespace grading {

namespace {

using Counts = JunitCounts;

// Seconds, as JUnit's schema has them.
QString secondsText(double seconds) {
    // Always three decimals, so 1.5 seconds becomes "1.500".
    return QString::number(seconds, 'f', 3);
}

// A failed test counts as an error when the submission has a fault and as a failure otherwise,
// never as both. Seconds are summed over every test, passed or not.
Counts countsOf(const std::vector<TestEntry>& tests, bool fault) {
    Counts c;
    c.tests = qsizetype(tests.size());
    for (const TestEntry& t : tests) {
        if (!t.passed)
            ++(fault ? c.errors : c.failures);
        c.seconds += t.seconds;
    }
    return c;
}

} // namespace

// Writes attributes, so it must come straight after writeStartElement, before any child element or
// text.
void writeJunitCounts(QXmlStreamWriter& w, const JunitCounts& c) {
    w.writeAttribute(QStringLiteral("tests"), QString::number(c.tests));
    w.writeAttribute(QStringLiteral("failures"), QString::number(c.failures));
    w.writeAttribute(QStringLiteral("errors"), QString::number(c.errors));
    w.writeAttribute(QStringLiteral("time"), secondsText(c.seconds));
}

namespace {

// The message attribute holds only the first line of the output. The whole output goes in the
// element's text.
void writeCase(QXmlStreamWriter& w, const QString& suite, const TestEntry& t, bool fault) {
    w.writeStartElement(QStringLiteral("testcase"));
    w.writeAttribute(QStringLiteral("classname"), suite);
    w.writeAttribute(QStringLiteral("name"), t.name);
    w.writeAttribute(QStringLiteral("time"), secondsText(t.seconds));
    if (!t.passed) {
        // A program that cannot be loaded is an error, not a failed test.
        w.writeStartElement(fault ? QStringLiteral("error") : QStringLiteral("failure"));
        w.writeAttribute(QStringLiteral("message"), t.output.section(u'\n', 0, 0));
        w.writeAttribute(QStringLiteral("type"), t.kind);
        w.writeCharacters(t.output);
        w.writeEndElement();
    }
    w.writeEndElement();
}

// The suite's counts are taken from the same test list it writes, so they always agree with its
// cases. system-out appears only when there are findings.
void writeSuite(QXmlStreamWriter& w, const Results& r, const SubmissionResult& s) {
    const std::vector<TestEntry> tests = testsOf(r, s);
    const bool fault = !s.fault.isEmpty();
    w.writeStartElement(QStringLiteral("testsuite"));
    w.writeAttribute(QStringLiteral("name"), s.file);
    writeJunitCounts(w, countsOf(tests, fault));
    for (const TestEntry& t : tests)
        writeCase(w, s.file, t, fault);
    if (const QStringList notes = findingsOf(r, s, true); !notes.isEmpty())
        w.writeTextElement(QStringLiteral("system-out"), notes.join(u'\n') + u'\n');
    w.writeEndElement();
}

} // namespace

// Calls testsOf again for each submission. Its totals match writeSuites' suites as long as testsOf
// gives the same list both times.
JunitCounts junitCounts(const Results& r) {
    Counts all;
    for (const SubmissionResult& s : r.submissions)
        all += countsOf(testsOf(r, s), !s.fault.isEmpty());
    return all;
}

void writeJunitSuites(QXmlStreamWriter& w, const Results& r) {
    for (const SubmissionResult& s : r.submissions)
        writeSuite(w, r, s);
}

// The writer appends to out as it goes. writeSuites runs between the root's start and end tags,
// and out is complete only after writeEndDocument.
QByteArray junitDocument(const QString& name, const JunitCounts& counts,
                         const std::function<void(QXmlStreamWriter&)>& writeSuites) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("testsuites"));
    w.writeAttribute(QStringLiteral("name"), name);
    writeJunitCounts(w, counts);
    writeSuites(w);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// The exercise's title names the root element, and its counts cover every submission.
QByteArray junitReport(const Results& r) {
    return junitDocument(r.exercise.title, junitCounts(r),
                         [&r](QXmlStreamWriter& w) { writeJunitSuites(w, r); });
}

} // namespace grading
