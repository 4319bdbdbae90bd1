#include "command_line.h"

#include <QCommandLineParser>

namespace {

const QCommandLineOption HelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Show this help and exit."));
const QCommandLineOption VersionOption(QStringLiteral("version"),
                                       QStringLiteral("Show the version and exit."));

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Pelmora, a teaching simulator of a register machine."));
    parser.addOptions({HelpOption, VersionOption});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A program file (.plm) to open."),
                                 QStringLiteral("[FILE]"));
}

// Qt names an unknown option without its dashes and writes its other
// complaints as sentences; the message shows the option as typed, as a clause.
QString problem(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("unknown option '%1%2'")
            .arg(unknown.front().size() == 1 ? "-" : "--", unknown.front());
    QString error = parser.errorText();
    if (error.endsWith(u'.'))
        error.chop(1);
    if (!error.isEmpty())
        error[0] = error[0].toLower();
    return error;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    CommandLine line;
    const bool parsed = parser.parse(arguments);
    line.help = parser.isSet(HelpOption);
    line.version = parser.isSet(VersionOption);
    const QStringList files = parser.positionalArguments();
    if (!parsed) {
        line.error = problem(parser);
    } else if (files.size() > 1) {
        line.error = QStringLiteral("give at most one program file");
    } else if (!files.isEmpty()) {
        line.file = files.front();
    }
    return line;
}

QString commandLineHelp() {
    QCommandLineParser parser;
    describe(parser);
    // Qt's first line names the executable by the path it was started with.
    return QStringLiteral("Usage: pelmora [options] [FILE]\n") +
           parser.helpText().section(u'\n', 1);
}

QString commandLineVersion() {
    return QStringLiteral("pelmora %1\n").arg(QStringLiteral(PELMORA_VERSION));
}
