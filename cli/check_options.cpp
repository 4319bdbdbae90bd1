#include "check_options.h"

#include "option_number.h"
#include "usage.h"

namespace cli {

namespace {

const char* const Description =
    "Checks students' programs against an exercise: the model solution and\n"
    "every submission run on every combination of the exercise's inputs.\n"
    "A SUBMISSION is a .plm file or a folder, searched for .plm files.\n"
    "With no SUBMISSION, the exercise alone is checked.";

const char* const Tail = "\nNumbers are written with the digits 0 to 9; blanks around them are "
                         "ignored.\n"
                         "\nExit codes:\n"
                         "  0   every submission passes\n"
                         "  1   some submission fails\n"
                         "  2   the exercise is invalid\n"
                         "  64  bad usage\n"
                         "  66  a file cannot be read\n"
                         "  74  the report could not be written\n";

const QCommandLineOption
    FormatOption(QStringLiteral("format"),
                 QStringLiteral("The report: terminal (default), json, junit, csv or gradescope "
                                "(one submission's results.json)."),
                 QStringLiteral("FORMAT"), QStringLiteral("terminal"));
const QCommandLineOption JobsOption(QStringLiteral("jobs"),
                                    QStringLiteral("Threads to use (default: one per core)."),
                                    QStringLiteral("N"));

constexpr int MaxThreads = 1024;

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
    return std::nullopt;
}

void describe(QCommandLineParser& p) {
    pelmora::usage::describe(p, QString::fromLatin1(Description));
    p.addOption(FormatOption);
    p.addOption(JobsOption);
    p.addPositionalArgument(QStringLiteral("EXERCISE"), QStringLiteral("The exercise (.toml)."));
    p.addPositionalArgument(QStringLiteral("SUBMISSION"),
                            QStringLiteral("Students' .plm files or folders."),
                            QStringLiteral("[SUBMISSION...]"));
}

} // namespace

QString checkHelp() {
    QCommandLineParser p;
    describe(p);
    return pelmora::usage::help(p,
                                QStringLiteral("pelmora-check [options] EXERCISE [SUBMISSION...]"),
                                QString::fromLatin1(Tail));
}

ParsedCheckOptions parseCheckOptions(const QStringList& arguments) {
    QCommandLineParser p;
    describe(p);
    if (!p.parse(arguments))
        return {std::nullopt, pelmora::usage::problem(p, arguments), {}};
    if (p.isSet(pelmora::usage::helpOption()))
        return {std::nullopt, {}, checkHelp()};
    if (p.isSet(pelmora::usage::versionOption()))
        return {std::nullopt, {}, QStringLiteral("pelmora-check %1\n").arg(PELMORA_VERSION)};
    CheckOptions o;
    const auto f = formatNamed(p.value(FormatOption));
    if (!f)
        return {std::nullopt,
                QStringLiteral("unknown format '%1': use terminal, json, junit, csv or gradescope")
                    .arg(p.value(FormatOption)),
                {}};
    o.format = *f;
    if (p.isSet(JobsOption)) {
        const auto n = optionNumber(p.value(JobsOption), 4);
        if (!n || *n < 1 || *n > MaxThreads)
            return {std::nullopt,
                    QStringLiteral("--jobs: '%1' is not a number of threads from 1 to %2")
                        .arg(p.value(JobsOption))
                        .arg(MaxThreads),
                    {}};
        o.threads = int(*n);
    }
    QStringList positional = p.positionalArguments();
    if (positional.isEmpty())
        return {std::nullopt, QStringLiteral("no exercise given"), {}};
    if (o.format == ReportFormat::Gradescope && positional.size() != 2)
        return {std::nullopt,
                QStringLiteral("--format gradescope takes exactly one submission folder"),
                {}};
    o.exercise = positional.takeFirst();
    o.submissions = positional;
    return {o, {}, {}};
}

} // namespace cli
