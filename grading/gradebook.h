// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checker.h"
#include "student_ids.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace grading {

// A course's class folder: one folder per student, each holding one file
// per exercise, named by the exercise file's stem in any letter case
// (CLASS/anna/addition.plm, CLASS/ben/Addition.PLM).
struct ClassFolder {
    QStringList students; // folder names, sorted
    QStringList skipped;  // "CLASS/notes.txt: not a student's folder"
    QString fault;        // the folder cannot be used
};

ClassFolder findStudents(const QString& classFolder);

// Whether the folder itself holds a program named after one of the stems,
// in any letter case: one student's folder, not a class.
bool holdsExerciseFiles(const QString& folder, const QStringList& stems);

// One student's folder as a class of one: the folder holding it, and the
// student's folder name in it.
ClassFolder studentAsClass(const QString& folder, QString& classFolder);

// "addition" for "exercises/addition.toml".
QString exerciseStem(const QString& exerciseFile);

// Every exercise checked against every student's file for it.
struct Gradebook {
    QString classFolder;
    QStringList stems;    // per exercise
    QStringList students; // as shown: the folder's name or its id, sorted
    std::vector<Results> exercises;
    // rows[e][k]: student k's submission in exercises[e], or -1 when not submitted.
    std::vector<std::vector<int64_t>> rows;
    // found[k]: what student k's folder holds that was graded for no
    // exercise, below the folder, as shown.
    std::vector<QStringList> found;
    // "CLASS/anna/draft.plm: not graded", for standard error.
    QStringList warnings;

    bool allPass() const;
    // Where student k's file for exercise e is, as the reports name it.
    QString fileOf(size_t e, size_t k) const;
    // The student's score in exercise e, 0 when not submitted.
    double score(size_t e, size_t k) const;
    double total(size_t k) const;
    // "not submitted", or "not submitted; found Monus.plm" when the
    // student's folder holds files that were graded for no exercise.
    QString missing(size_t k) const;
    double maxTotal() const;
    // The students handing in the same program, a line for each: "addition:
    // ben", "addition: chris", "copy: ben". Shown names hold no line break,
    // so the lines split them unambiguously.
    QString sameAs(size_t k) const;
};

struct CheckedGradebook {
    std::optional<Gradebook> book;
    QString invalid; // why an exercise cannot be used, when book is empty
};

struct GradebookSettings {
    int threads = 1;
    std::function<void(int64_t, int64_t)> progress;
    std::chrono::milliseconds timeout{};
    const StudentIds* ids = nullptr;                // names replaced by ids, when set
    int similarPercent = 10;                        // see findSimilarPrograms
    QString runner = QStringLiteral("pelmora-run"); // see Results::runner
};

CheckedGradebook checkGradebook(const std::vector<Exercise>& exercises, const QString& classFolder,
                                const QStringList& studentFolders,
                                const GradebookSettings& settings);

QByteArray gradebookTerminalReport(const Gradebook& book, bool colour);
QByteArray gradebookCsvReport(const Gradebook& book);
QByteArray gradebookJsonReport(const Gradebook& book);
QByteArray gradebookJunitReport(const Gradebook& book);

} // namespace grading
