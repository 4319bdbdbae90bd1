#include "check_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace cli {

namespace {

const char* const Description =
    "Checks students' programs against an exercise: the model solution and\n"
    "every submission run on every combination of the exercise's inputs.\n"
    "A SUBMISSION is a .plm file or a folder, searched for .plm files.\n"
    "With no SUBMISSION, the exercise alone is checked.\n"
    "\n"
    "Exit codes: 0 every submission passes, 1 some fail, 2 the exercise is\n"
    "invalid, 64 bad usage, 66 a file cannot be read.";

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

} // namespace

ParsedCheckOptions parseCheckOptions(const QStringList& arguments) {
    QCommandLineParser p;
    p.setApplicationDescription(QString::fromLatin1(Description));
    const QCommandLineOption help = p.addHelpOption();
    const QCommandLineOption version = p.addVersionOption();
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("The report: terminal (default), json, junit, csv or gradescope "
                       "(one submission's results.json)."),
        QStringLiteral("FORMAT"), QStringLiteral("terminal"));
    const QCommandLineOption jobs(QStringLiteral("jobs"),
                                  QStringLiteral("Threads to use (default: one per core)."),
                                  QStringLiteral("N"));
    p.addOption(format);
    p.addOption(jobs);
    p.addPositionalArgument(QStringLiteral("EXERCISE"), QStringLiteral("The exercise (.toml)."));
    p.addPositionalArgument(QStringLiteral("SUBMISSION"),
                            QStringLiteral("Students' .plm files or folders."),
                            QStringLiteral("[SUBMISSION...]"));
    if (!p.parse(arguments))
        return {std::nullopt, p.errorText(), {}};
    if (p.isSet(help)) {
        // The usage line names the program as it was called; name it plainly.
        QString text = p.helpText();
        text.replace(0, text.indexOf(QStringLiteral(" [options]")),
                     QStringLiteral("Usage: ") + QCoreApplication::applicationName());
        return {std::nullopt, {}, text};
    }
    if (p.isSet(version))
        return {std::nullopt,
                {},
                QCoreApplication::applicationName() + u' ' +
                    QCoreApplication::applicationVersion() + u'\n'};
    CheckOptions o;
    const auto f = formatNamed(p.value(format));
    if (!f)
        return {std::nullopt,
                QStringLiteral("unknown format '%1': use terminal, json, junit, csv or gradescope")
                    .arg(p.value(format)),
                {}};
    o.format = *f;
    if (p.isSet(jobs)) {
        bool ok = false;
        o.threads = p.value(jobs).toInt(&ok);
        if (!ok || o.threads < 1 || o.threads > 1024)
            return {std::nullopt,
                    QStringLiteral("--jobs: '%1' is not a number of threads from 1 to 1024")
                        .arg(p.value(jobs)),
                    {}};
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
