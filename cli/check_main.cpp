// SPDX-License-Identifier: GPL-3.0-or-later
#include "autograder.h"
#include "check_course.h"
#include "check_options.h"
#include "checker.h"
#include "exercise_reader.h"
#include "exit_codes.h"
#include "file_names.h"
#include "output.h"
#include "progress_bar.h"
#include "reports.h"
#include "same_program.h"
#include "similarity.h"
#include "student_ids.h"
#include "submission_folder.h"
#include "submissions.h"
#include "usage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <unistd.h>

namespace {

namespace exit_code = pelmora::exit_code;

const QString Program = QStringLiteral("pelmora-check");

// Writes text as UTF-8 with no prefix or newline of its own; callers add the newline.
void complain(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
}

// Goes through printError with the program's name, unlike complain.
void fail(const QString& message) {
    cli::printError(Program, message);
}

// Colour only for a person at a terminal who has not asked for none.
bool colourWanted() {
    // Needs standard output to be a terminal, NO_COLOR unset or empty, and TERM not dumb; piping
    // the report into a file therefore drops colour.
    return isatty(STDOUT_FILENO) && qEnvironmentVariableIsEmpty("NO_COLOR") &&
           qEnvironmentVariable("TERM") != u"dumb";
}

// Mirrors the gradebook choice for one exercise's results: JSON, JUnit and CSV have their own
// forms, and every other format gets the terminal report.
QByteArray report(const grading::Results& r, cli::ReportFormat format) {
    switch (format) {
    case cli::ReportFormat::Json:
        return grading::jsonReport(r);
    case cli::ReportFormat::Junit:
        return grading::junitReport(r);
    case cli::ReportFormat::Csv:
        return grading::csvReport(r);
    case cli::ReportFormat::Terminal:
    case cli::ReportFormat::Gradescope:
    case cli::ReportFormat::PrairieLearn:
    case cli::ReportFormat::CodeRunner:
        break;
    }
    return grading::terminalReport(r, colourWanted());
}

// The runner beside this checker: by its name when that is what the shell
// finds, else by its path, as from a build tree, so that a replay command
// runs as printed.
QString runnerCommand() {
    // With pelmora-run beside the checker and also found first on PATH, the bare name is used;
    // from a build tree whose pelmora-run is not on PATH, its absolute path goes through
    // runnerWord; with no executable beside the checker, the bare name is used too.
    const QString name = QStringLiteral("pelmora-run");
    const QFileInfo beside(QCoreApplication::applicationDirPath() + u'/' + name);
    if (!beside.isExecutable())
        return name;
    const QFileInfo found(QStandardPaths::findExecutable(name));
    if (found.exists() && found.canonicalFilePath() == beside.canonicalFilePath())
        return name;
    return grading::runnerWord(beside.absoluteFilePath());
}

// Runs the model solution and the files; says why the exercise is invalid when it is.
std::optional<grading::Results> runClass(const grading::Exercise& ex, const QStringList& files,
                                         const cli::CheckOptions& o) {
    // The bar draws on standard error and is told whether that is a terminal.
    cli::ProgressBar bar(stderr, isatty(STDERR_FILENO));
    grading::CheckedClass checked = grading::checkClass(
        ex, files, cli::threadsOf(o),
        [&bar](int64_t done, int64_t total) { bar.update(done, total); }, o.timeout);
    bar.finish();
    // An invalid exercise is reported here, so callers only turn nullopt into
    // CheckInvalidExercise.
    if (!checked.results)
        complain(checked.invalid + u'\n');
    else {
        // The runner is set before the same and similar program searches, which run only on valid
        // results.
        checked.results->runner = runnerCommand();
        grading::findSamePrograms(*checked.results);
        grading::findSimilarPrograms(*checked.results, o.similarPercent);
    }
    return std::move(checked.results);
}

// Reads the ids file, if o names one, into ids; answers the exit code after
// saying why it cannot be used.
std::optional<int> readIds(const cli::CheckOptions& o,
                           std::optional<grading::StudentIds>& studentIds) {
    // nullopt means go on, both when no ids file is named and when it was read; a value is the
    // exit code to stop with.
    if (o.studentIds.isEmpty())
        return std::nullopt;
    grading::StudentIds ids = grading::readStudentIds(o.studentIds);
    if (!ids.fault.isEmpty()) {
        fail(ids.fault);
        // A file that cannot be read exits CannotRead; one that reads but is faulty exits Usage.
        return ids.unreadable ? exit_code::CannotRead : exit_code::Usage;
    }
    studentIds = std::move(ids);
    return std::nullopt;
}

// With several exercises, ids are read first, then the course check runs; its warnings go to
// standard error before the report is written.
int checkCourse(const cli::CheckOptions& o, cli::Output& out) {
    std::optional<grading::StudentIds> studentIds;
    if (const auto code = readIds(o, studentIds))
        return *code;
    cli::ProgressBar bar(stderr, isatty(STDERR_FILENO));
    const cli::CourseOutcome course = cli::checkCourse(o, studentIds ? &*studentIds : nullptr,
                                                       colourWanted(), bar, runnerCommand());
    for (const QString& e : course.errors)
        complain(e + u'\n');
    out.write(course.report);
    return course.exit;
}

int exitFor(const grading::Results& r) {
    return r.allPass() ? exit_code::Success : exit_code::CheckSomeFail;
}

// A platform's report of a submission with no program to grade.
QByteArray noProgramReport(cli::ReportFormat format, const QString& why) {
    // Any format other than PrairieLearn and CodeRunner gets the Gradescope form, as in the
    // platform report below.
    if (format == cli::ReportFormat::PrairieLearn)
        return grading::prairielearnNotGradable(why);
    if (format == cli::ReportFormat::CodeRunner)
        return grading::coderunnerNoProgram(why);
    return grading::gradescopeNoProgram(why);
}

QByteArray platformReport(const grading::Results& r, cli::ReportFormat format,
                          const QElapsedTimer& timer) {
    if (format == cli::ReportFormat::PrairieLearn)
        return grading::prairielearnReport(r);
    if (format == cli::ReportFormat::CodeRunner)
        return grading::coderunnerReport(r);
    // The Gradescope report gets the seconds since check started its timer, which includes reading
    // the exercise.
    return grading::gradescopeReport(r, double(timer.elapsed()) / 1000);
}

// An autograder's one submission: always a results object, even when the
// folder holds no program or several.
int checkForPlatform(const grading::Exercise& ex, const cli::CheckOptions& o,
                     const QElapsedTimer& timer, cli::Output& out) {
    // Only the first submission is graded; a folder is reduced to the one program found in it.
    QString file = o.submissions.front();
    const QFileInfo info(file);
    if (!info.exists()) {
        fail(QStringLiteral("%1: no such file or folder").arg(pelmora::shownFileName(file)));
        return exit_code::CannotRead;
    }
    if (info.isDir()) {
        const grading::FolderProgram found = grading::programInFolder(file);
        if (!found.problem.isEmpty()) {
            // A folder with no usable program still gets a results report on standard output,
            // exiting CheckSomeFail rather than as an error.
            out.write(noProgramReport(o.format, found.problem));
            return exit_code::CheckSomeFail;
        }
        file = found.file;
    }
    const auto results = runClass(ex, {file}, o);
    if (!results)
        return exit_code::CheckInvalidExercise;
    out.write(platformReport(*results, o.format, timer));
    return exitFor(*results);
}

// Writes the autograder once the exercise proves sound.
int makeAutograder(const cli::CheckOptions& o, const grading::Exercise& ex) {
    cli::AutograderRequest request;
    // Any value other than prairielearn gives Gradescope.
    request.platform =
        o.autograder == u"prairielearn" ? cli::Platform::PrairieLearn : cli::Platform::Gradescope;
    request.exercise = o.exercises.front();
    if (ex.solutionName != ex.file) // a file of its own, not the exercise's text
        request.solution = ex.solutionName;
    request.package = o.package;
    request.folder = o.outputFolder;
    // A failure is printed with its own exit code, CannotRead, Usage or OutputFailed, as
    // writeAutograder chose.
    const cli::AutograderOutcome written = cli::writeAutograder(request);
    if (!written.fault.isEmpty()) {
        fail(written.fault);
        return written.exit;
    }
    return exit_code::Success;
}

// Dispatch order: several exercises go to the course check; otherwise the exercise is read, and
// then an autograder request, a one-submission platform format, or the class check runs, in that
// order.
int check(const cli::CheckOptions& o, cli::Output& out) {
    if (o.exercises.size() > 1)
        return checkCourse(o, out);
    QElapsedTimer timer;
    timer.start();
    const grading::ReadExercise read = grading::readExercise(o.exercises.front());
    if (!read.exercise) {
        const cli::Refusal refusal = cli::refusalOf(read.fault);
        complain(refusal.text + u'\n');
        return refusal.exit;
    }
    if (!o.autograder.isEmpty()) {
        // Running with no student files proves the model solution against the exercise before
        // anything is written.
        if (const auto checked = runClass(*read.exercise, {}, o); !checked)
            return exit_code::CheckInvalidExercise;
        return makeAutograder(o, *read.exercise);
    }
    if (cli::gradesOneSubmission(o.format))
        return checkForPlatform(*read.exercise, o, timer, out);
    std::optional<grading::StudentIds> studentIds;
    if (const auto code = readIds(o, studentIds))
        return *code;
    const grading::FoundSubmissions found = grading::findSubmissions(o.submissions);
    // Entries not checked are reported but do not stop the run; only a fault does.
    for (const QString& entry : found.notChecked)
        fail(entry);
    if (!found.fault.isEmpty()) {
        fail(found.fault);
        return exit_code::CannotRead;
    }
    // Missing ids are found before anything runs, so a gap costs no grading time.
    if (studentIds)
        if (const QStringList missing = studentIds->missing(found.files, o.submissions);
            !missing.isEmpty()) {
            fail(QStringLiteral("%1: no id for %2")
                     .arg(o.studentIds, missing.join(QStringLiteral(", "))));
            return exit_code::Usage;
        }
    auto results = runClass(*read.exercise, found.files, o);
    if (!results)
        return exit_code::CheckInvalidExercise;
    // Submissions are renamed by the ids only after running, just before the report is built.
    if (studentIds)
        grading::renameSubmissions(*results, o.submissions, *studentIds);
    out.write(report(*results, o.format));
    return exitFor(*results);
}

// Every exit after parsing passes through closeOutput, with the report as the output's name.
int finish(cli::Output& out, int code) {
    return cli::closeOutput(out, code, Program, QStringLiteral("the report"));
}

} // namespace

int main(int argc, char* argv[]) {
    cli::reserveStandardDescriptors();
    QCoreApplication app(argc, argv);
    const cli::ParsedCheckOptions parsed = cli::parseCheckOptions(pelmora::argumentsOf(argc, argv));
    cli::Output out(stdout);
    // Text the parser produced in place of options is written to standard output, with success.
    if (!parsed.output.isEmpty()) {
        out.write(parsed.output.toUtf8());
        return finish(out, exit_code::Success);
    }
    // A usage error goes to standard error without closeOutput, since nothing has been written to
    // standard output.
    if (!parsed.options) {
        complain(pelmora::usage::error(Program, parsed.error));
        return exit_code::Usage;
    }
    return finish(out, check(*parsed.options, out));
}
