// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradebook.h"
#include "report_parts.h"

namespace grading {

// One row per student: a score per exercise, then total, max_total and same_as. max_total is the
// same for every student, so it is formatted once before the loop.
QByteArray gradebookCsvReport(const Gradebook& book) {
    QStringList header{QStringLiteral("student")};
    for (const QString& stem : book.stems)
        header << csvField(stem);
    header << QStringLiteral("total") << QStringLiteral("max_total") << QStringLiteral("same_as");
    QString out = header.join(u',') + QStringLiteral("\r\n");
    const QString maxTotal = csvDecimal(book.maxTotal());
    for (size_t k = 0; k < size_t(book.students.size()); ++k) {
        QStringList cells{csvField(book.students[qsizetype(k)])};
        // Cells follow book.exercises while the header follows book.stems, so the two lists must
        // line up index by index.
        for (size_t e = 0; e < book.exercises.size(); ++e)
            cells << csvDecimal(book.score(e, k));
        cells << csvDecimal(book.total(k)) << maxTotal << csvField(book.sameAs(k));
        out += cells.join(u',') + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

} // namespace grading
