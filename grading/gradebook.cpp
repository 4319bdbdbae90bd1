// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradebook.h"

#include "cases.h"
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
        // A link to a student's folder is that student's folder.
        if (!name.startsWith(u'.') && stat(pelmora::fileNameBytes(path).constData(), &info) == 0 &&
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

// One exercise's files: those the students handed in, and where each
// student's is among them (-1 when not handed in).
struct HandedIn {
    QStringList files;
    std::vector<int64_t> row;
};

HandedIn handedIn(const QString& classFolder, const std::vector<Student>& students,
                  const QString& stem) {
    HandedIn out;
    for (const Student& s : students) {
        const QString file =
            withSlash(classFolder) + s.folder + u'/' + stem + QStringLiteral(".plm");
        struct stat info {};
        const bool submitted = lstat(pelmora::fileNameBytes(file).constData(), &info) == 0;
        out.row.push_back(submitted ? out.files.size() : -1);
        if (submitted)
            out.files << file;
    }
    return out;
}

// What checking an exercise takes: every case run by the model solution and
// by each file, as the checker counts them.
int64_t runsOf(const Exercise& ex, const HandedIn& handed) {
    return (domainCaseCount(ex) + int64_t(ex.cases.size())) * (1 + handed.files.size());
}

// One exercise's progress as a part of the whole gradebook's: the runs
// before it done, of all runs.
std::function<void(int64_t, int64_t)> overall(const std::function<void(int64_t, int64_t)>& progress,
                                              int64_t before, int64_t all) {
    if (!progress)
        return {};
    return [=](int64_t done, int64_t) { progress(before + done, all); };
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
    std::vector<HandedIn> handed;
    int64_t allRuns = 0;
    for (const Exercise& ex : exercises) {
        const QString stem = exerciseStem(ex.path);
        book.stems << pelmora::shownFileName(stem);
        handed.push_back(handedIn(classFolder, students, stem));
        allRuns += runsOf(ex, handed.back());
    }
    int64_t before = 0;
    for (size_t e = 0; e < exercises.size(); ++e) {
        CheckedClass checked =
            checkClass(exercises[e], handed[e].files, settings.threads,
                       overall(settings.progress, before, allRuns), settings.timeout);
        if (!checked.results)
            return {std::nullopt, checked.invalid};
        before += runsOf(exercises[e], handed[e]);
        if (settings.progress) // the checker tells only now and then
            settings.progress(before, allRuns);
        findSamePrograms(*checked.results);
        if (settings.ids)
            renameSubmissions(*checked.results, {pelmora::shownFileName(classFolder)},
                              *settings.ids);
        book.exercises.push_back(std::move(*checked.results));
        book.rows.push_back(std::move(handed[e].row));
    }
    return {std::move(book), {}};
}

} // namespace grading
