// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradebook.h"

#include "cases.h"
#include "file_names.h"
#include "folder_entries.h"
#include "same_program.h"
#include "similarity.h"
#include "submissions.h"
#include "test_scores.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

namespace grading {

namespace {

// Appends a slash only when it is missing, so "CLASS" and "CLASS/" both give "CLASS/" and joining
// a name never doubles the separator.
QString withSlash(QString folder) {
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The others handing in the same program named in a student's row, at most.
constexpr qsizetype SameAsShown = 10;

// The student's name in a submission's path: the folder holding it.
QString studentOf(const QString& path) {
    // Takes the second-to-last slash-separated part: "CLASS/anna/addition.plm" gives "anna".
    return path.section(u'/', -2, -2);
}

} // namespace

// Sorts the folder's entries by their decoded names and splits them into student folders and
// skipped entries; a missing path, a path that is not a folder, or a folder with no student folder
// sets fault.
ClassFolder findStudents(const QString& classFolder) {
    ClassFolder found;
    const QString shown = pelmora::shownFileName(classFolder);
    struct stat info {};
    // stat follows symbolic links, so here and in the loop below a link to a folder counts as a
    // folder.
    if (stat(pelmora::fileNameBytes(classFolder).constData(), &info) != 0) {
        found.fault = QStringLiteral("%1: no such folder").arg(shown);
        return found;
    }
    if (!S_ISDIR(info.st_mode)) {
        found.fault = QStringLiteral("%1: not a folder").arg(shown);
        return found;
    }
    QList<QByteArray> names;
    // The result is not checked: a folder that cannot be listed yields no names and so ends in the
    // no-student-folders fault below.
    folderEntries(classFolder, names);
    QStringList entries;
    for (const QByteArray& name : names)
        entries << pelmora::fileNameFromBytes(name);
    // Sorting the decoded names gives students in the sorted order ClassFolder promises, whatever
    // order readdir returned them in.
    entries.sort();
    for (const QString& name : entries) {
        const QString path = withSlash(classFolder) + name;
        // A link to a student's folder is that student's folder.
        if (!name.startsWith(u'.') && name != u"__MACOSX" &&
            stat(pelmora::fileNameBytes(path).constData(), &info) == 0 && S_ISDIR(info.st_mode))
            found.students << name;
        else
            found.skipped << pelmora::shownFileName(path) +
                                 QStringLiteral(": not a student's folder");
    }
    // Skipped entries do not count, so a folder holding only files or hidden folders is a fault
    // even though skipped is filled.
    if (found.students.isEmpty())
        found.fault = QStringLiteral("%1: no student folders in this folder").arg(shown);
    return found;
}

// Compares case-folded names, so "ADDITION.PLM" matches stem "addition"; a folder that cannot be
// listed yields no names and so false.
bool holdsExerciseFiles(const QString& folder, const QStringList& stems) {
    QList<QByteArray> names;
    folderEntries(folder, names);
    for (const QByteArray& name : names)
        for (const QString& stem : stems)
            if (pelmora::fileNameFromBytes(name).toCaseFolded() ==
                stem.toCaseFolded() + QStringLiteral(".plm"))
                return true;
    return false;
}

ClassFolder studentAsClass(const QString& folder, QString& classFolder) {
    QString path = QDir::cleanPath(folder);
    QString name = path.section(u'/', -1);
    // A path of ".", ".." or "" has no usable last part, so the absolute path is cleaned instead:
    // "." given inside /home/t/CLASS/anna yields name "anna".
    if (name.isEmpty() || name == u"." || name == u"..") {
        path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        name = path.section(u'/', -1);
    }
    // A bare name such as "anna" has no slash, so its class is the current folder ".";
    // "CLASS/anna" gives "CLASS".
    classFolder = path.contains(u'/') ? path.section(u'/', 0, -2) : QStringLiteral(".");
    if (classFolder.isEmpty()) // a student's folder at the root
        classFolder = QStringLiteral("/");
    ClassFolder one;
    one.students << name;
    return one;
}

QString exerciseStem(const QString& exerciseFile) {
    // completeBaseName drops only the last suffix: "addition.v2.toml" gives "addition.v2".
    return QFileInfo(exerciseFile).completeBaseName();
}

// Any -1 in a row (a file not handed in) fails the book before any result is asked; only when
// every file is there must every exercise's Results pass as well.
bool Gradebook::allPass() const {
    for (size_t e = 0; e < exercises.size(); ++e)
        for (int64_t i : rows[e])
            if (i < 0)
                return false;
    return std::all_of(exercises.begin(), exercises.end(),
                       [](const Results& r) { return r.allPass(); });
}

// A handed-in file is named as the checked results hold it; a missing one is built from the class
// folder, the shown student and the shown stem plus ".plm", so with ids set that path names the id
// rather than the folder.
QString Gradebook::fileOf(size_t e, size_t k) const {
    const int64_t i = rows[e][k];
    if (i >= 0)
        return exercises[e].submissions[size_t(i)].file;
    // The student's name and the stem are shown names already.
    return pelmora::shownFileName(withSlash(classFolder)) + students[qsizetype(k)] + u'/' +
           stems[qsizetype(e)] + QStringLiteral(".plm");
}

// A missing submission scores 0 without touching the results; otherwise row's index picks the
// submission to score.
double Gradebook::score(size_t e, size_t k) const {
    const int64_t i = rows[e][k];
    return i < 0 ? 0 : exercises[e].score(exercises[e].submissions[size_t(i)]);
}

double Gradebook::total(size_t k) const {
    // Each score is turned into hundredths before adding and the sum turned back to points once,
    // rather than summing the doubles directly.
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

// found[k] lists what the student's folder holds that was graded for no exercise; an empty list
// gives the short form.
QString Gradebook::missing(size_t k) const {
    const QStringList& names = found[k];
    if (names.isEmpty())
        return QStringLiteral("not submitted");
    return QStringLiteral("not submitted; found ") + names.join(QStringLiteral(", "));
}

// Skips exercises the student did not hand in; for each other one, lists the matching students by
// folder name, at most SameAsShown of them, plus one line counting the rest when more is above
// zero.
QString Gradebook::sameAs(size_t k) const {
    QStringList lines;
    for (size_t e = 0; e < exercises.size(); ++e) {
        const int64_t i = rows[e][k];
        if (i < 0)
            continue;
        qsizetype more = 0;
        for (const QString& f : exercises[e].sameAs(size_t(i), SameAsShown, &more))
            lines << stems[qsizetype(e)] + QStringLiteral(": ") + studentOf(f);
        if (more > 0)
            lines << stems[qsizetype(e)] + QStringLiteral(": (and %1 more)").arg(more);
    }
    return lines.join(u'\n');
}

namespace {

struct Student {
    QString folder;
    QString shown;
};

// Pairs each folder with its shown name and sorts by that name, so the book's students, rows and
// found lists all follow this order.
std::vector<Student> studentsShown(const QStringList& folders, const StudentIds* ids) {
    std::vector<Student> students;
    for (const QString& f : folders) {
        const QString name = pelmora::shownFileName(f);
        // With ids set, a folder that has no id keeps its decoded folder name.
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

// What a student's folder holds: its programs at the top, and the rest.
struct StudentFolder {
    QString path;
    QStringList programs;  // "CLASS/anna/Addition.PLM"
    QStringList notGraded; // everything else below the folder
    QStringList warnings;  // why each of those is not graded
};

void notGraded(StudentFolder& f, const QString& file, const QString& reason) {
    f.notGraded << file;
    f.warnings << pelmora::shownFileName(file) + QStringLiteral(": not graded: ") + reason;
}

// Splits what walkFolder finds into programs directly in the student's folder and everything
// deeper, which is recorded as not graded.
StudentFolder studentFolder(const QString& classFolder, const Student& s) {
    StudentFolder f{withSlash(classFolder) + s.folder, {}, {}, {}};
    const FoundSubmissions found = walkFolder(f.path);
    for (const QString& file : found.files) {
        // The parent path tells top-level files apart: "CLASS/anna/x.plm" has parent "CLASS/anna",
        // while "CLASS/anna/old/x.plm" does not.
        if (file.section(u'/', 0, -2) == f.path)
            f.programs << file;
        else
            notGraded(f, file, QStringLiteral("in a sub-folder"));
    }
    for (const QString& path : found.skipped) {
        // A Mac archive's own files are named on standard error only.
        const QString below = path.mid(f.path.size() + 1);
        // The folder itself, entries whose relative path starts with "._", and a top-level
        // __MACOSX are kept out of notGraded and so out of the student's found list.
        if (path != f.path && !below.startsWith(QStringLiteral("._")) && below != u"__MACOSX")
            f.notGraded << path;
    }
    f.warnings += found.notChecked;
    return f;
}

// The student's file for the stem, named in any letter case; when two
// match, neither is taken, since neither is surely the one meant.
QString fileFor(StudentFolder& f, const QString& stem, QStringList& warnings) {
    // For stem "Addition" both "addition.plm" and "ADDITION.PLM" fold to "addition.plm".
    const QString wanted = stem.toCaseFolded() + QStringLiteral(".plm");
    QStringList matching;
    for (const QString& file : f.programs)
        if (file.section(u'/', -1).toCaseFolded() == wanted)
            matching << file;
    // Every match is removed from programs, whether taken or not, so whatever remains afterwards
    // is named after no exercise.
    for (const QString& file : matching)
        f.programs.removeOne(file);
    if (matching.size() == 1)
        return matching.front();
    if (matching.size() > 1) {
        QStringList names;
        for (const QString& file : matching)
            names << pelmora::shownFileName(file.section(u'/', -1));
        // For example "CLASS/anna: 2 files for exercise addition (addition.plm, Addition.PLM);
        // none was graded".
        warnings << QStringLiteral("%1: %2 files for exercise %3 (%4); none was graded")
                        .arg(pelmora::shownFileName(f.path))
                        .arg(names.size())
                        .arg(pelmora::shownFileName(stem), names.join(QStringLiteral(", ")));
        for (const QString& file : matching)
            notGraded(f, file, QStringLiteral("two files for one exercise"));
    }
    // An empty string tells the caller that no file was taken, which it records as -1.
    return {};
}

// Every student's file for every exercise; the files that are for none are
// kept in the book, so that no file goes unmentioned.
std::vector<HandedIn> handedIn(const QString& classFolder, const std::vector<Student>& students,
                               const QStringList& stems, Gradebook& book) {
    // One HandedIn per stem, in the same order as stems and exercises.
    std::vector<HandedIn> out(size_t(stems.size()));
    for (const Student& s : students) {
        StudentFolder f = studentFolder(classFolder, s);
        for (qsizetype e = 0; e < stems.size(); ++e) {
            const QString file = fileFor(f, stems[e], book.warnings);
            HandedIn& h = out[size_t(e)];
            // Each student pushes exactly one entry onto every exercise's row, so row[k] lines up
            // with student k; a file's index is the size of files before it is appended.
            h.row.push_back(file.isEmpty() ? -1 : h.files.size());
            if (!file.isEmpty())
                h.files << file;
        }
        // Runs after every stem has had its turn, so these are the programs that fileFor left in
        // place.
        for (const QString& file : f.programs)
            notGraded(f, file, QStringLiteral("named after no exercise"));
        // Sorting gives the found list and the "found" text in missing a fixed order.
        f.notGraded.sort();
        QStringList names;
        for (const QString& path : f.notGraded)
            names << pelmora::shownFileName(path.mid(f.path.size() + 1));
        book.found.push_back(names);
        book.warnings += f.warnings;
    }
    return out;
}

// What checking an exercise takes: every case run by the model solution and
// by each file, as the checker counts them.
int64_t runsOf(const Exercise& ex, const HandedIn& handed) {
    // For 3 domain cases and 5 listed cases with 4 handed-in files: (3 + 5) × (1 + 4) = 40 runs.
    return (domainCaseCount(ex) + int64_t(ex.cases.size())) * (1 + handed.files.size());
}

// One exercise's progress as a part of the whole gradebook's: the runs
// before it done, of all runs.
std::function<void(int64_t, int64_t)> overall(const std::function<void(int64_t, int64_t)>& progress,
                                              int64_t before, int64_t all) {
    // With no progress callback the checker gets an empty function too.
    if (!progress)
        return {};
    // The checker's own total is ignored; its count is offset by the runs of earlier exercises and
    // reported against all runs, so progress climbs once across the whole gradebook.
    return [=](int64_t done, int64_t) { progress(before + done, all); };
}

} // namespace

// Works in order: shown students, stems, every student's file per exercise, then each exercise
// checked in turn; the first exercise that cannot be checked ends everything with no book and its
// reason.
CheckedGradebook checkGradebook(const std::vector<Exercise>& exercises, const QString& classFolder,
                                const QStringList& studentFolders,
                                const GradebookSettings& settings) {
    Gradebook book;
    book.classFolder = classFolder;
    const std::vector<Student> students = studentsShown(studentFolders, settings.ids);
    for (const Student& s : students)
        book.students << s.shown;
    QStringList stems;
    for (const Exercise& ex : exercises) {
        // The decoded stem is kept for matching file names, while the book holds the shown form
        // for reports.
        stems << exerciseStem(ex.path);
        book.stems << pelmora::shownFileName(stems.back());
    }
    std::vector<HandedIn> handed = handedIn(classFolder, students, stems, book);
    // All runs are counted before any checking, so progress reports a denominator that stays fixed
    // throughout.
    int64_t allRuns = 0;
    for (size_t e = 0; e < exercises.size(); ++e)
        allRuns += runsOf(exercises[e], handed[e]);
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
        checked.results->runner = settings.runner;
        findSamePrograms(*checked.results);
        findSimilarPrograms(*checked.results, settings.similarPercent);
        if (settings.ids)
            renameSubmissions(*checked.results, {pelmora::shownFileName(classFolder)},
                              *settings.ids);
        book.exercises.push_back(std::move(*checked.results));
        // The row is moved out; handed[e] is not read again after this.
        book.rows.push_back(std::move(handed[e].row));
    }
    return {std::move(book), {}};
}

} // namespace grading
