#include "check_options.h"
#include "checker.h"
#include "exercise_reader.h"
#include "parallel.h"
#include "progress_bar.h"
#include "reports.h"
#include "submission_folder.h"
#include "submissions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace {

void print(std::FILE* f, const QByteArray& text) {
    std::fwrite(text.constData(), 1, size_t(text.size()), f);
}

void fail(const QString& message) {
    print(stderr, ("pelmora-check: " + message + '\n').toUtf8());
}

// Colour only for a person at a terminal who has not asked for none.
bool colourWanted() {
    return isatty(STDOUT_FILENO) && qEnvironmentVariableIsEmpty("NO_COLOR") &&
           qEnvironmentVariable("TERM") != u"dumb";
}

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
        break;
    }
    return grading::terminalReport(r, colourWanted());
}

// Runs the model solution and the files; says why the exercise is invalid when it is.
std::optional<grading::Results> runClass(const grading::Exercise& ex, const QStringList& files,
                                         const cli::CheckOptions& o) {
    cli::ProgressBar bar(stderr, isatty(STDERR_FILENO));
    const int threads = o.threads > 0 ? o.threads : grading::defaultThreadCount();
    grading::CheckedClass checked = grading::checkClass(
        ex, files, threads, [&bar](int64_t done, int64_t total) { bar.update(done, total); });
    bar.finish();
    if (!checked.results)
        print(stderr, (checked.invalid + u'\n').toUtf8());
    return std::move(checked.results);
}

int exitFor(const grading::Results& r) {
    return r.allPass() ? cli::AllPass : cli::SomeFail;
}

// An autograder's one submission: always a results object, even when the
// folder holds no program or several.
int checkForGradescope(const grading::Exercise& ex, const cli::CheckOptions& o,
                       const QElapsedTimer& timer) {
    QString file = o.submissions.front();
    const QFileInfo info(file);
    if (!info.exists()) {
        fail(QStringLiteral("%1: no such file or folder").arg(file));
        return cli::Unreadable;
    }
    if (info.isDir()) {
        const grading::FolderProgram found = grading::programInFolder(file);
        if (!found.problem.isEmpty()) {
            print(stdout, grading::gradescopeNoProgram(found.problem));
            return cli::SomeFail;
        }
        file = found.file;
    }
    const auto results = runClass(ex, {file}, o);
    if (!results)
        return cli::InvalidExercise;
    print(stdout, grading::gradescopeReport(*results, double(timer.elapsed()) / 1000));
    return exitFor(*results);
}

int check(const cli::CheckOptions& o) {
    QElapsedTimer timer;
    timer.start();
    const grading::ReadExercise read = grading::readExercise(o.exercise);
    if (!read.exercise) {
        if (read.fault.unreadable) {
            fail(read.fault.text());
            return cli::Unreadable;
        }
        print(stderr, (read.fault.text() + u'\n').toUtf8());
        return cli::InvalidExercise;
    }
    if (o.format == cli::ReportFormat::Gradescope)
        return checkForGradescope(*read.exercise, o, timer);
    const grading::FoundSubmissions found = grading::findSubmissions(o.submissions);
    if (!found.fault.isEmpty()) {
        fail(found.fault);
        return cli::Unreadable;
    }
    const auto results = runClass(*read.exercise, found.files, o);
    if (!results)
        return cli::InvalidExercise;
    print(stdout, report(*results, o.format));
    return exitFor(*results);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelmora-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));
    const cli::ParsedCheckOptions parsed = cli::parseCheckOptions(app.arguments());
    if (!parsed.output.isEmpty()) {
        print(stdout, parsed.output.toUtf8());
        return cli::AllPass;
    }
    if (!parsed.options) {
        fail(parsed.error + QStringLiteral(" (try --help)"));
        return cli::BadUsage;
    }
    return check(*parsed.options);
}
