// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradebook.h"

#include "same_program.h"
#include "test_scores.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace grading {

namespace {

QString withSlash(QString folder) {
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The student's name in a submission's path: the folder holding it.
QString studentOf(const QString& path) {
    return path.section(u'/', -2, -2);
}

} // namespace

ClassFolder findStudents(const QString& classFolder) {
    ClassFolder found;
    const QFileInfo info(classFolder);
    if (!info.isDir()) {
        found.fault = info.exists() ? QStringLiteral("%1: not a folder").arg(classFolder)
                                    : QStringLiteral("%1: no such folder").arg(classFolder);
        return found;
    }
    const QDir dir(classFolder);
    for (const QFileInfo& e : dir.entryInfoList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        if (e.isDir() && !e.fileName().startsWith(u'.'))
            found.students << e.fileName();
        else
            found.skipped << QStringLiteral("%1%2: not a student's folder")
                                 .arg(withSlash(classFolder), e.fileName());
    }
    if (found.students.isEmpty())
        found.fault = QStringLiteral("%1: no student folders in this folder").arg(classFolder);
    return found;
}

QString exerciseStem(const QString& exerciseFile) {
    return QFileInfo(exerciseFile).completeBaseName();
}

bool Gradebook::allPass() const {
    for (size_t e = 0; e < exercises.size(); ++e)
        for (int64_t i : rows[e])
            if (i < 0)
                return false;
    return std::all_of(exercises.begin(), exercises.end(),
                       [](const Results& r) { return r.allPass(); });
}

QString Gradebook::fileOf(size_t e, size_t k) const {
    const int64_t i = rows[e][k];
    if (i >= 0)
        return exercises[e].submissions[size_t(i)].file;
    return withSlash(classFolder) + students[qsizetype(k)] + u'/' + stems[qsizetype(e)] +
           QStringLiteral(".plm");
}

double Gradebook::score(size_t e, size_t k) const {
    const int64_t i = rows[e][k];
    return i < 0 ? 0 : exercises[e].score(exercises[e].submissions[size_t(i)]);
}

double Gradebook::total(size_t k) const {
    Hundredths sum = 0;
    for (size_t e = 0; e < exercises.size(); ++e)
        sum += hundredthsOf(score(e, k));
    return pointsOf(sum);
}

double Gradebook::maxTotal() const {
    Hundredths sum = 0;
    for (const Results& r : exercises)
        sum += maxHundredths(r.exercise);
    return pointsOf(sum);
}

QString Gradebook::sameAs(size_t k) const {
    QStringList parts;
    for (size_t e = 0; e < exercises.size(); ++e) {
        const int64_t i = rows[e][k];
        if (i < 0 || exercises[e].submissions[size_t(i)].sameAs.isEmpty())
            continue;
        QStringList others;
        for (const QString& f : exercises[e].submissions[size_t(i)].sameAs)
            others << studentOf(f);
        parts << stems[qsizetype(e)] + QStringLiteral(": ") + others.join(QStringLiteral(", "));
    }
    return parts.join(QStringLiteral("; "));
}

namespace {

struct Student {
    QString folder;
    QString shown;
};

std::vector<Student> studentsShown(const QStringList& folders, const StudentIds* ids) {
    std::vector<Student> students;
    for (const QString& f : folders)
        students.push_back({f, ids ? ids->byFolder.value(f, f) : f});
    std::sort(students.begin(), students.end(),
              [](const Student& a, const Student& b) { return a.shown < b.shown; });
    return students;
}

// One exercise's progress as a part of the whole gradebook's.
std::function<void(int64_t, int64_t)> overall(const std::function<void(int64_t, int64_t)>& progress,
                                              qsizetype exercise, qsizetype exercises) {
    if (!progress)
        return {};
    constexpr int64_t Steps = 1000000;
    return [=](int64_t done, int64_t total) {
        progress(exercise * Steps + (total > 0 ? done * Steps / total : 0), exercises * Steps);
    };
}

} // namespace

CheckedGradebook checkGradebook(const std::vector<Exercise>& exercises, const QString& classFolder,
                                const QStringList& studentFolders,
                                const GradebookSettings& settings) {
    Gradebook book;
    book.classFolder = classFolder;
    const std::vector<Student> students = studentsShown(studentFolders, settings.ids);
    for (const Student& s : students)
        book.students << s.shown;
    for (const Exercise& ex : exercises) {
        const QString stem = exerciseStem(ex.file);
        book.stems << stem;
        QStringList files;
        std::vector<int64_t> row;
        for (const Student& s : students) {
            const QString file =
                withSlash(classFolder) + s.folder + u'/' + stem + QStringLiteral(".plm");
            const bool submitted = QFileInfo(file).exists() || QFileInfo(file).isSymLink();
            row.push_back(submitted ? files.size() : -1);
            if (submitted)
                files << file;
        }
        CheckedClass checked = checkClass(
            ex, files, settings.threads,
            overall(settings.progress, book.stems.size() - 1, qsizetype(exercises.size())),
            settings.timeout);
        if (!checked.results)
            return {std::nullopt, checked.invalid};
        findSamePrograms(*checked.results);
        if (settings.ids)
            renameSubmissions(*checked.results, {classFolder}, *settings.ids);
        book.exercises.push_back(std::move(*checked.results));
        book.rows.push_back(std::move(row));
    }
    return {std::move(book), {}};
}

} // namespace grading
