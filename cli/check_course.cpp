// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_course.h"

#include "exercise_reader.h"
#include "gradebook.h"
#include "parallel.h"

namespace cli {

namespace {

namespace exit_code = pelmora::exit_code;

// Only JSON, JUnit and CSV have gradebook forms; every other format falls through to the terminal
// report, coloured when colour is set.
QByteArray gradebookReport(const grading::Gradebook& book, ReportFormat format, bool colour) {
    switch (format) {
    case ReportFormat::Json:
        return grading::gradebookJsonReport(book);
    case ReportFormat::Junit:
        return grading::gradebookJunitReport(book);
    case ReportFormat::Csv:
        return grading::gradebookCsvReport(book);
    case ReportFormat::Terminal:
    case ReportFormat::Gradescope: // one exercise only: refused with the options
    case ReportFormat::PrairieLearn:
    case ReportFormat::CodeRunner:
        break;
    }
    return grading::gradebookTerminalReport(book, colour);
}

QString named(const QString& message) {
    return QStringLiteral("pelmora-check: ") + message;
}

// Reads every exercise; on the first that cannot be used, says why in out.
std::optional<std::vector<grading::Exercise>> exercisesOf(const QStringList& files,
                                                          CourseOutcome& out) {
    std::vector<grading::Exercise> exercises;
    for (const QString& file : files) {
        grading::ReadExercise read = grading::readExercise(file);
        if (!read.exercise) {
            // Stops at the first unusable exercise, so later files are not read, and that
            // exercise's refusal text and exit code fill out.
            const Refusal refusal = refusalOf(read.fault);
            out.errors << refusal.text;
            out.exit = refusal.exit;
            return std::nullopt;
        }
        exercises.push_back(std::move(*read.exercise));
    }
    return exercises;
}

grading::GradebookSettings settingsOf(const CheckOptions& o, const grading::StudentIds* ids,
                                      ProgressBar& bar, const QString& runner) {
    grading::GradebookSettings settings;
    settings.threads = threadsOf(o);
    // The progress callback holds bar by reference, so bar must outlive the gradebook check;
    // checkCourse calls finish only after checkGradebook returns.
    settings.progress = [&bar](int64_t done, int64_t total) { bar.update(done, total); };
    settings.timeout = o.timeout;
    settings.ids = ids;
    settings.similarPercent = o.similarPercent;
    settings.runner = runner;
    return settings;
}

// Whether the folder is one student's: it holds programs named after the
// exercises, and none of its folders does, as a student's folder in a class
// would.
bool oneStudent(const QString& folder, const QStringList& stems) {
    if (!grading::holdsExerciseFiles(folder, stems))
        return false;
    // base ends in exactly one slash so each student name can be appended.
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    // A single subfolder holding the exercises' programs makes the folder a class.
    for (const QString& s : grading::findStudents(folder).students)
        if (grading::holdsExerciseFiles(base + s, stems))
            return false;
    return true;
}

} // namespace

Refusal refusalOf(const grading::ExerciseFault& fault) {
    // An unreadable file gets the pelmora-check: prefix and CannotRead; other faults keep their
    // own text and CheckInvalidExercise.
    if (fault.unreadable)
        return {named(fault.text()), exit_code::CannotRead};
    return {fault.text()};
}

int threadsOf(const CheckOptions& o) {
    // Zero or a negative count falls back to defaultThreadCount().
    return o.threads > 0 ? o.threads : grading::defaultThreadCount();
}

CourseOutcome checkCourse(const CheckOptions& o, const grading::StudentIds* ids, bool colour,
                          ProgressBar& bar, const QString& runner) {
    CourseOutcome out;
    const auto exercises = exercisesOf(o.exercises, out);
    if (!exercises)
        return out;
    // Only the first submission path is taken as the class folder.
    QString classFolder = o.submissions.front();
    QStringList stems;
    for (const QString& e : o.exercises)
        stems << grading::exerciseStem(e);
    // A folder of a student's own programs is a class of one.
    const grading::ClassFolder folder =
        oneStudent(classFolder, stems) ? grading::studentAsClass(o.submissions.front(), classFolder)
                                       : grading::findStudents(classFolder);
    // A folder that cannot be searched ends the check with no report and CannotRead.
    if (!folder.fault.isEmpty())
        return {{}, {named(folder.fault)}, exit_code::CannotRead};
    // Skipped entries are warned about but do not stop the check.
    for (const QString& skipped : folder.skipped)
        out.errors << named(skipped);
    if (ids) {
        QStringList missing = folder.students;
        // Every student folder needs an id: with folders s1 and s2 and only s1 in the ids file,
        // the message names s2 and the exit is Usage before anything runs.
        missing.removeIf([&](const QString& s) { return ids->byFolder.contains(s); });
        if (!missing.isEmpty())
            return {{},
                    {named(QStringLiteral("%1: no id for %2")
                               .arg(o.studentIds, missing.join(QStringLiteral(", "))))},
                    exit_code::Usage};
    }
    const grading::CheckedGradebook checked = grading::checkGradebook(
        *exercises, classFolder, folder.students, settingsOf(o, ids, bar, runner));
    // The bar is finished whether or not the gradebook turned out valid.
    bar.finish();
    // No book means the exercise proved invalid during the check; its text goes on without the
    // pelmora-check: prefix.
    if (!checked.book) {
        out.errors << checked.invalid;
        out.exit = exit_code::CheckInvalidExercise;
        return out;
    }
    for (const QString& w : checked.book->warnings)
        out.errors << named(w);
    out.report = gradebookReport(*checked.book, o.format, colour);
    // Success only when allPass() holds for the whole book, else CheckSomeFail.
    out.exit = checked.book->allPass() ? exit_code::Success : exit_code::CheckSomeFail;
    return out;
}

} // namespace cli
