#include "check_options.h"
#include "checker.h"
#include "exercise_reader.h"
#include "parallel.h"
#include "progress_bar.h"
#include "reports.h"
#include "submissions.h"

#include <QCoreApplication>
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
        break;
    }
    return grading::terminalReport(r, colourWanted());
}

int check(const cli::CheckOptions& o) {
    const grading::ReadExercise read = grading::readExercise(o.exercise);
    if (!read.exercise) {
        if (read.fault.unreadable) {
            fail(read.fault.text());
            return cli::Unreadable;
        }
        print(stderr, (read.fault.text() + u'\n').toUtf8());
        return cli::InvalidExercise;
    }
    const grading::FoundSubmissions found = grading::findSubmissions(o.submissions);
    if (!found.fault.isEmpty()) {
        fail(found.fault);
        return cli::Unreadable;
    }
    cli::ProgressBar bar(stderr, isatty(STDERR_FILENO));
    const int threads = o.threads > 0 ? o.threads : grading::defaultThreadCount();
    const grading::CheckedClass checked =
        grading::checkClass(*read.exercise, found.files, threads,
                            [&bar](int64_t done, int64_t total) { bar.update(done, total); });
    bar.finish();
    if (!checked.results) {
        print(stderr, (checked.invalid + u'\n').toUtf8());
        return cli::InvalidExercise;
    }
    print(stdout, report(*checked.results, o.format));
    return checked.results->allPass() ? cli::AllPass : cli::SomeFail;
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
