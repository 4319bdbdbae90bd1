// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradebook.h"

#include "file_names.h"
#include "folder_entries.h"
#include "same_program.h"
#include "test_scores.h"

#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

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
    const QString shown = pelmora::shownFileName(classFolder);
    struct stat info {};
    if (stat(pelmora::fileNameBytes(classFolder).constData(), &info) != 0) {
        found.fault = QStringLiteral("%1: no such folder").arg(shown);
        return found;
    }
    if (!S_ISDIR(info.st_mode)) {
        found.fault = QStringLiteral("%1: not a folder").arg(shown);
        return found;
    }
    QList<QByteArray> names;
    folderEntries(classFolder, names);
    QStringList entries;
    for (const QByteArray& name : names)
        entries << pelmora::fileNameFromBytes(name);
    entries.sort();
    for (const QString& name : entries) {
        const QString path = withSlash(classFolder) + name;
        if (!name.startsWith(u'.') && lstat(pelmora::fileNameBytes(path).constData(), &info) == 0 &&
            S_ISDIR(info.st_mode))
            found.students << name;
        else
            found.skipped << pelmora::shownFileName(path) +
                                 QStringLiteral(": not a student's folder");
    }
    if (found.students.isEmpty())
        found.fault = QStringLiteral("%1: no student folders in this folder").arg(shown);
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
    return pelmora::shownFileName(withSlash(classFolder) + students[qsizetype(k)] + u'/' +
                                  stems[qsizetype(e)] + QStringLiteral(".plm"));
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
    for (const QString& f : folders) {
        const QString name = pelmora::shownFileName(f);
        students.push_back({f, ids ? ids->byFolder.value(f, name) : name});
    }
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
            struct stat info {};
            const bool submitted = lstat(pelmora::fileNameBytes(file).constData(), &info) == 0;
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
            renameSubmissions(*checked.results, {pelmora::shownFileName(classFolder)},
                              *settings.ids);
        book.exercises.push_back(std::move(*checked.results));
        book.rows.push_back(std::move(row));
    }
    return {std::move(book), {}};
}

} // namespace grading
