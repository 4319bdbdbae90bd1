// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradebook.h"
#include "report_parts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace grading {

namespace {

// Starts from the one-exercise JSON object and adds not_submitted. It lists, for each student
// whose rows entry is negative, the file name fileOf gives for that exercise.
QJsonObject exerciseObject(const Gradebook& book, size_t e) {
    QJsonObject o = jsonClass(book.exercises[e]);
    QJsonArray missing;
    for (size_t k = 0; k < size_t(book.students.size()); ++k)
        if (book.rows[e][k] < 0)
            missing.append(book.fileOf(e, k));
    o.insert(QStringLiteral("not_submitted"), missing);
    return o;
}

// scores gets a key for every stem, even one the student did not hand in. The not_submitted list
// marks those. not_graded is added only when found[k] has entries, so a reader must treat a
// missing key as empty.
QJsonObject studentObject(const Gradebook& book, size_t k) {
    QJsonObject scores;
    QJsonArray missing;
    for (size_t e = 0; e < book.exercises.size(); ++e) {
        scores.insert(book.stems[qsizetype(e)], book.score(e, k));
        if (book.rows[e][k] < 0)
            missing.append(book.stems[qsizetype(e)]);
    }
    QJsonObject o{{QStringLiteral("student"), book.students[qsizetype(k)]},
                  {QStringLiteral("scores"), scores},
                  {QStringLiteral("total"), book.total(k)},
                  {QStringLiteral("max_total"), book.maxTotal()},
                  {QStringLiteral("not_submitted"), missing}};
    if (!book.found[k].isEmpty())
        o.insert(QStringLiteral("not_graded"), QJsonArray::fromStringList(book.found[k]));
    return o;
}

} // namespace

// Both arrays keep the book's order, so the i-th element of exercises belongs to book.exercises[i]
// and the i-th element of students to book.students[i].
QByteArray gradebookJsonReport(const Gradebook& book) {
    QJsonArray exercises;
    for (size_t e = 0; e < book.exercises.size(); ++e)
        exercises.append(exerciseObject(book, e));
    QJsonArray students;
    for (size_t k = 0; k < size_t(book.students.size()); ++k)
        students.append(studentObject(book, k));
    const QJsonObject root{{QStringLiteral("exercises"), exercises},
                           {QStringLiteral("students"), students}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace grading
