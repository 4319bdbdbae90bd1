// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QXmlStreamWriter>
#include <functional>

// Pieces of the one-exercise reports that the gradebook's reports reuse.
namespace grading {

// { "exercise": ..., "submissions": [...] }, as the JSON report holds it.
QJsonObject jsonClass(const Results& r);

struct JunitCounts {
    qsizetype tests = 0;
    qsizetype failures = 0;
    qsizetype errors = 0;
    double seconds = 0;

    JunitCounts& operator+=(const JunitCounts& c) {
        tests += c.tests;
        failures += c.failures;
        errors += c.errors;
        seconds += c.seconds;
        return *this;
    }
};

JunitCounts junitCounts(const Results& r);
void writeJunitCounts(QXmlStreamWriter& w, const JunitCounts& c);
// One testsuite per submission.
void writeJunitSuites(QXmlStreamWriter& w, const Results& r);
// The testsuites document: its name and counts, then what writeSuites writes.
QByteArray junitDocument(const QString& name, const JunitCounts& counts,
                         const std::function<void(QXmlStreamWriter&)>& writeSuites);

// A field as spreadsheets read it: quoted when it holds a separator, a
// quote or a line break. A leading =, +, - or @ is kept from being read as
// a formula by a quote mark, as file names come from students.
QString csvField(QString s);

// Up to two decimals, no exponent and no trailing zeros: 4, 3.5, 1000000.
QString csvDecimal(double x);

} // namespace grading
