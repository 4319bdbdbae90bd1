// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_options.h"

#include "exit_codes.h"
#include "file_names.h"
#include "gradebook.h"
#include "option_number.h"
#include "pelmora_version.h"
#include "usage.h"

namespace cli {

namespace {

// Shown as the help's description. It also states the gradebook layout that readPositional and
// sameStems check: with several exercises there is one class folder, and no two exercises may
// share a stem.
const char* const Description =
    "Checks students' programs against an exercise: the model solution and\n"
    "every submission run on every combination of the exercise's inputs.\n"
    "A SUBMISSION is a .plm file or a folder, searched for .plm files.\n"
    "With no SUBMISSION, the exercise alone is checked.\n"
    "With several exercises, the one SUBMISSION is a class folder holding a\n"
    "folder per student, each with a file per exercise named by the\n"
    "exercise file's stem in any letter case (CLASS/anna/addition.plm): a\n"
    "gradebook. A folder that itself holds such files is one student's.";

// Builds the text shown after the options in the help: first the rule for writing numbers that
// optionNumber applies, then each exit code of this program with its meaning.
QString tail() {
    using namespace pelmora::exit_code;
    return QStringLiteral("\nNumbers are written with the digits 0 to 9; blanks around them are "
                          "ignored.\n") +
           pelmora::usage::exitCodes({
               {Success, QStringLiteral("every submission passes")},
               {CheckSomeFail, QStringLiteral("some submission fails")},
               {CheckInvalidExercise, QStringLiteral("the exercise is invalid")},
               {Usage, QStringLiteral("bad usage")},
               {CannotRead, QStringLiteral("a file cannot be read")},
               {OutputFailed, QStringLiteral("the report could not be written")},
           });
}

// The fourth argument makes "terminal" the value p.value returns when --format is absent, so
// formatNamed always gets a name and an unset option picks the terminal report.
const QCommandLineOption
    FormatOption(QStringLiteral("format"),
                 QStringLiteral("The report: terminal (default), json, junit, csv, or for one "
                                "submission on a course platform gradescope, prairielearn "
                                "(results.json) or coderunner (a combinator template "
                                "grader's JSON)."),
                 QStringLiteral("FORMAT"), QStringLiteral("terminal"));
// Read through countOf with MaxThreads, so from 1 to 1024; leaving it out keeps
// CheckOptions::threads at 0.
const QCommandLineOption JobsOption(QStringLiteral("jobs"),
                                    QStringLiteral("Threads to use (default: one per core)."),
                                    QStringLiteral("N"));

// Copied as given into CheckOptions::studentIds; when unset, p.value yields an empty string, which
// is how an absent file is marked.
const QCommandLineOption
    IdsOption(QStringLiteral("student-ids"),
              QStringLiteral("Show students by the ids of this CSV file (header 'folder,id')."),
              QStringLiteral("FILE"));
// Read through countOf with MaxTimeoutSeconds, so from 1 to 604800; 0 is refused here, and only an
// absent option leaves the timeout at 0.
const QCommandLineOption
    TimeoutOption(QStringLiteral("timeout"),
                  QStringLiteral("Stop checking a submission after this long: verdict timeout."),
                  QStringLiteral("SECONDS"));

// Setting it sends parseCheckOptions through readAutograder instead of readPositional, and only
// gradescope or prairielearn are accepted as its value.
const QCommandLineOption
    AutograderOption(QStringLiteral("autograder"),
                     QStringLiteral("Write the whole autograder of the exercise for gradescope or "
                                    "prairielearn, with --package and --output, instead of "
                                    "checking."),
                     QStringLiteral("PLATFORM"));
const QCommandLineOption PackageOption(QStringLiteral("package"),
                                       QStringLiteral("The Pelmora .deb the autograder installs."),
                                       QStringLiteral("FILE"));
// Like --package, it is accepted only together with --autograder; parseCheckOptions refuses either
// one alone.
const QCommandLineOption OutputOption(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                      QStringLiteral("The folder the autograder is written to."),
                                      QStringLiteral("DIR"));

// Read directly with at most 3 digits: "100" passes, "0100" is refused by its length and "101" by
// the range check.
const QCommandLineOption
    SimilarOption(QStringLiteral("similar"),
                  QStringLiteral("List programs within this percentage of edits of each other "
                                 "(0 to 100, default 10; 0: only the same up to renaming)."),
                  QStringLiteral("PERCENT"));

// Upper bounds for countOf. Each also sets the digit limit, since countOf allows as many digits as
// its bound has: 4 for 1024, 6 for 604800.
constexpr qulonglong MaxThreads = 1024;
// A week: longer is surely a slip.
constexpr qulonglong MaxTimeoutSeconds = 604800;

// Option o's whole number of units from 1 to max in n, or what is wrong with it.
QString countOf(const QCommandLineParser& p, const QCommandLineOption& o, const QString& units,
                qulonglong max, qulonglong& n) {
    // The raw text is kept so the error can quote it back unchanged.
    const QString text = p.value(o);
    // The digit count of max caps the length before conversion. For max 1024, "2048" has 4 digits
    // and passes here but fails the range test, while "10000" is refused here at 5 digits. Blanks
    // are trimmed, so " 8 " gives 8.
    const auto number = optionNumber(text, QString::number(max).size());
    // Zero is rejected, so neither --jobs 0 nor --timeout 0 is accepted, even though 0 is the
    // stored default for both.
    if (!number || *number < 1 || *number > max)
        return QStringLiteral("--%1: '%2' is not a number of %3 from 1 to %4")
            .arg(o.names().front(), text, units)
            .arg(max);
    // n is written only on success; on failure the caller's n is left as it was.
    n = *number;
    return {};
}

// Matching is exact and case-sensitive, so "JSON" or " json" gives nullopt and parseCheckOptions
// reports an unknown format. formatName gives back the same names.
std::optional<ReportFormat> formatNamed(const QString& name) {
    if (name == u"terminal")
        return ReportFormat::Terminal;
    if (name == u"json")
        return ReportFormat::Json;
    if (name == u"junit")
        return ReportFormat::Junit;
    if (name == u"csv")
        return ReportFormat::Csv;
    if (name == u"gradescope")
        return ReportFormat::Gradescope;
    if (name == u"prairielearn")
        return ReportFormat::PrairieLearn;
    if (name == u"coderunner")
        return ReportFormat::CodeRunner;
    return std::nullopt;
}

// Shared by checkHelp and parseCheckOptions, so the help lists exactly the options the parser
// accepts. Each caller builds its own parser and calls this once.
void describe(QCommandLineParser& p) {
    pelmora::usage::describe(p, QString::fromLatin1(Description));
    p.addOption(FormatOption);
    p.addOption(JobsOption);
    p.addOption(IdsOption);
    p.addOption(TimeoutOption);
    p.addOption(SimilarOption);
    p.addOption(AutograderOption);
    p.addOption(PackageOption);
    p.addOption(OutputOption);
    // These declarations serve the help text; readPositional does the actual split of the
    // arguments into exercises and submissions.
    p.addPositionalArgument(QStringLiteral("EXERCISE"),
                            QStringLiteral("The exercise (.toml), or several."),
                            QStringLiteral("EXERCISE..."));
    p.addPositionalArgument(QStringLiteral("SUBMISSION"),
                            QStringLiteral("Students' .plm files or folders."),
                            QStringLiteral("[SUBMISSION...]"));
}

// A student's file is named after its exercise: no two may share a stem.
QString sameStems(const QStringList& exercises) {
    // The first repeated stem ends the search and is reported. Stems are compared exactly as
    // grading::exerciseStem returns them.
    QStringList stems;
    for (const QString& e : exercises) {
        const QString stem = grading::exerciseStem(e);
        if (stems.contains(stem))
            return QStringLiteral("two exercises are named '%1'; a student's file is named "
                                  "after its exercise")
                .arg(pelmora::shownFileName(stem));
        stems << stem;
    }
    return {};
}

// --autograder PLATFORM EXERCISE --package FILE --output DIR, and nothing more.
QString readAutograder(const QCommandLineParser& p, CheckOptions& o) {
    // The platform is stored before it is checked; on any error the caller discards o.
    o.autograder = p.value(AutograderOption);
    if (o.autograder != u"gradescope" && o.autograder != u"prairielearn")
        return QStringLiteral("--autograder: use gradescope or prairielearn");
    // Checked before the argument counts, so a missing --package is reported even when the
    // positional arguments are also wrong.
    if (!p.isSet(PackageOption) || !p.isSet(OutputOption))
        return QStringLiteral("--autograder needs --package FILE and --output DIR");
    o.package = p.value(PackageOption);
    o.outputFolder = p.value(OutputOption);
    // The caller puts the first positional argument in exercises and the rest in submissions. So
    // this fails when no argument was given, or when more than one was.
    if (o.exercises.size() != 1 || !o.submissions.isEmpty())
        return QStringLiteral("--autograder takes one exercise and no submission");
    return {};
}

// The leading .toml files are exercises, the rest submissions.
QString readPositional(QStringList positional, CheckOptions& o) {
    // The first argument is always taken as an exercise, whatever its extension. After it,
    // arguments join the exercises only while they end in .toml in any letter case. Example:
    // "add.toml sub.TOML CLASS x.toml" gives exercises add.toml and sub.TOML and submissions CLASS
    // and x.toml, because CLASS ends the run.
    while (!positional.isEmpty() &&
           (o.exercises.isEmpty() ||
            positional.front().endsWith(QStringLiteral(".toml"), Qt::CaseInsensitive)))
        o.exercises << positional.takeFirst();
    // Reached only when there are no positional arguments at all.
    if (o.exercises.isEmpty())
        return QStringLiteral("no exercise given");
    o.submissions = positional;
    if (o.exercises.size() == 1) {
        // With one exercise, the course-platform formats need exactly one submission, while the
        // other formats accept none or many.
        if (gradesOneSubmission(o.format) && o.submissions.size() != 1)
            return QStringLiteral("--format %1 takes exactly one submission folder")
                .arg(formatName(o.format));
        return {};
    }
    // A course platform grades one student's answer to one question: its
    // report has no place for a second exercise or a second student.
    if (gradesOneSubmission(o.format))
        return QStringLiteral("--format %1 grades one submission of one exercise; for several "
                              "exercises use terminal, json, junit or csv")
            .arg(formatName(o.format));
    // A gradebook needs exactly one class folder; none or two are refused.
    if (o.submissions.size() != 1)
        return QStringLiteral("with several exercises, give one class folder");
    // The last check: its empty string on success becomes readPositional's result.
    return sameStems(o.exercises);
}

} // namespace

// Drives both of readPositional's format checks, so a new single-submission format must also be
// listed here.
bool gradesOneSubmission(ReportFormat f) {
    return f == ReportFormat::Gradescope || f == ReportFormat::PrairieLearn ||
           f == ReportFormat::CodeRunner;
}

// Terminal breaks out of the switch to the final return. That return also covers any value outside
// the listed cases, so every path yields a name.
QString formatName(ReportFormat f) {
    switch (f) {
    case ReportFormat::Json:
        return QStringLiteral("json");
    case ReportFormat::Junit:
        return QStringLiteral("junit");
    case ReportFormat::Csv:
        return QStringLiteral("csv");
    case ReportFormat::Gradescope:
        return QStringLiteral("gradescope");
    case ReportFormat::PrairieLearn:
        return QStringLiteral("prairielearn");
    case ReportFormat::CodeRunner:
        return QStringLiteral("coderunner");
    case ReportFormat::Terminal:
        break;
    }
    return QStringLiteral("terminal");
}

// Builds its own parser, so the help can be produced without parsing a command line;
// parseCheckOptions also calls it for --help.
QString checkHelp() {
    QCommandLineParser p;
    describe(p);
    return pelmora::usage::help(
        p, QStringLiteral("pelmora-check [options] EXERCISE... [SUBMISSION...]"), tail());
}

// Checks run in a fixed order and the first failure is returned: syntax, help, version, format,
// --jobs, --similar, --timeout, then either the autograder options or the positional arguments.
ParsedCheckOptions parseCheckOptions(const QStringList& arguments) {
    QCommandLineParser p;
    describe(p);
    // When parsing fails nothing else is examined, so a --help in a malformed command line gets
    // the error, not the help.
    if (!p.parse(arguments))
        return {std::nullopt, pelmora::usage::problem(p, arguments), {}};
    // Help is tested before version, so giving both prints the help. output is set and options
    // left empty, which tells the caller to print and stop.
    if (p.isSet(pelmora::usage::helpOption()))
        return {std::nullopt, {}, checkHelp()};
    if (p.isSet(pelmora::usage::versionOption()))
        return {std::nullopt, {}, QStringLiteral("pelmora-check %1\n").arg(PELMORA_VERSION)};
    CheckOptions o;
    // Validated before --autograder is looked at, so an unknown format is refused even when an
    // autograder is requested.
    const auto f = formatNamed(p.value(FormatOption));
    if (!f)
        return {std::nullopt,
                QStringLiteral("unknown format '%1': use terminal, json, junit, csv, gradescope, "
                               "prairielearn or coderunner")
                    .arg(p.value(FormatOption)),
                {}};
    o.format = *f;
    // One variable serves both countOf calls; each value is copied out before the next call.
    qulonglong n = 0;
    if (p.isSet(JobsOption)) {
        if (QString e = countOf(p, JobsOption, QStringLiteral("threads"), MaxThreads, n);
            !e.isEmpty())
            return {std::nullopt, e, {}};
        // This conversion cannot overflow int, because countOf caps the value at MaxThreads.
        o.threads = int(n);
    }
    o.studentIds = p.value(IdsOption);
    if (p.isSet(SimilarOption)) {
        // Unlike --jobs and --timeout, zero is allowed here; by the option's text it lists only
        // programs that are the same up to renaming.
        const auto percent = optionNumber(p.value(SimilarOption), 3);
        if (!percent || *percent > 100)
            return {std::nullopt,
                    QStringLiteral("--similar: '%1' is not a percentage from 0 to 100")
                        .arg(p.value(SimilarOption)),
                    {}};
        o.similarPercent = int(*percent);
    }
    if (p.isSet(TimeoutOption)) {
        if (QString e = countOf(p, TimeoutOption, QStringLiteral("seconds"), MaxTimeoutSeconds, n);
            !e.isEmpty())
            return {std::nullopt, e, {}};
        // At most 604800 seconds, a week.
        o.timeout = std::chrono::seconds(n);
    }
    if (p.isSet(AutograderOption)) {
        // The arguments are split by position, not by extension as readPositional does, so a lone
        // "x.plm" becomes the exercise.
        const QStringList positional = p.positionalArguments();
        o.exercises = positional.mid(0, 1);
        o.submissions = positional.mid(1);
        if (QString e = readAutograder(p, o); !e.isEmpty())
            return {std::nullopt, e, {}};
        return {o, {}, {}};
    }
    // Outside autograder mode these two options are refused rather than ignored.
    if (p.isSet(PackageOption) || p.isSet(OutputOption))
        return {std::nullopt, QStringLiteral("--package and --output go with --autograder"), {}};
    if (QString e = readPositional(p.positionalArguments(), o); !e.isEmpty())
        return {std::nullopt, e, {}};
    return {o, {}, {}};
}

} // namespace cli
