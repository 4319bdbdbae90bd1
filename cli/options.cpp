#include "options.h"

#include "parser.h"
#include "state.h"

#include <QCommandLineParser>

namespace cli {

namespace {

// The longest count read: as many digits as MaxStepsLimit has. Any number
// of that length fits an unsigned 64-bit value, so reading it cannot overflow.
constexpr qsizetype MaxDigits = 19;

const QCommandLineOption HelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Show this help and exit."));
const QCommandLineOption VersionOption(QStringLiteral("version"),
                                       QStringLiteral("Show the version and exit."));
const QCommandLineOption RegistersOption(
    QStringLiteral("registers"),
    QStringLiteral("Start registers 0, 1, ... with these values, each 0 to 15, and the "
                   "others with 0; without it, register r starts with r."),
    QStringLiteral("V0,V1,..."));
const QCommandLineOption MaxStepsOption(
    QStringLiteral("max-steps"),
    QStringLiteral("Stop after N steps, N from 0 to %1 (default 1000000).").arg(MaxStepsLimit),
    QStringLiteral("N"));
const QCommandLineOption
    TraceOption(QStringLiteral("trace"),
                QStringLiteral("Print every step: its instruction and the registers after it."));

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Runs a Pelmora program file from line 1 until END."));
    parser.addOptions({HelpOption, VersionOption, RegistersOption, MaxStepsOption, TraceOption});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The program file; - reads standard input."));
}

QString readRegisters(const QString& list, Options& o) {
    o.registers.fill(0);
    if (list.isEmpty())
        return {};
    const QStringList values = list.split(u',');
    if (values.size() > pelmora::RegisterCount)
        return QStringLiteral("--registers takes at most 10 values");
    for (qsizetype r = 0; r < values.size(); ++r) {
        const QString v = values[r].trimmed();
        if (v.isEmpty() || v.size() > MaxDigits || !parser::ValidNumber(v) ||
            v.toULongLong() > pelmora::RegisterMax)
            return QStringLiteral("register %1: '%2' is not a value from 0 to 15")
                .arg(r)
                .arg(values[r]);
        o.registers[r] = v.toInt();
    }
    return {};
}

QString readMaxSteps(const QString& value, Options& o) {
    const QString prefix = QStringLiteral("--max-steps: '%1' ").arg(value);
    if (value.isEmpty() || !parser::ValidNumber(value))
        return prefix + QStringLiteral("is not a whole number of steps");
    if (value.size() > MaxDigits)
        return prefix + QStringLiteral("has more than %1 digits").arg(MaxDigits);
    const qulonglong n = value.toULongLong();
    if (n > qulonglong(MaxStepsLimit))
        return prefix + QStringLiteral("is more than %1 steps").arg(MaxStepsLimit);
    o.maxSteps = qlonglong(n);
    return {};
}

// Qt names an unknown option without its dashes; the message shows it as typed.
QString unknownOption(const QString& name) {
    return QStringLiteral("unknown option '%1%2'").arg(name.size() == 1 ? "-" : "--", name);
}

} // namespace

QString usageText() {
    QCommandLineParser parser;
    describe(parser);
    // Qt's first line names the executable by the path it was started with.
    const QString listing = parser.helpText().section(u'\n', 1);
    return QStringLiteral("Usage: pelmora-run [options] FILE\n") + listing +
           QStringLiteral("\nExit codes:\n"
                          "  0   the program reached END\n"
                          "  1   the step limit stopped it\n"
                          "  2   the program has a fault\n"
                          "  3   the program never halts (a machine state repeats)\n"
                          "  64  bad usage\n"
                          "  66  the file cannot be read\n");
}

QString versionText() {
    return QStringLiteral("pelmora-run %1\n").arg(QStringLiteral(PELMORA_VERSION));
}

ParsedOptions parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return {std::nullopt, unknownOption(unknown.front())};
        // Qt writes a sentence; the runner's messages are clauses.
        QString error = parser.errorText();
        if (error.endsWith(u'.'))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        return {std::nullopt, error};
    }
    Options o;
    o.help = parser.isSet(HelpOption);
    o.version = parser.isSet(VersionOption);
    if (o.help || o.version)
        return {o, {}};
    o.trace = parser.isSet(TraceOption);
    if (parser.isSet(RegistersOption))
        if (QString e = readRegisters(parser.value(RegistersOption), o); !e.isEmpty())
            return {std::nullopt, e};
    if (parser.isSet(MaxStepsOption))
        if (QString e = readMaxSteps(parser.value(MaxStepsOption), o); !e.isEmpty())
            return {std::nullopt, e};
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return {std::nullopt, files.isEmpty() ? QStringLiteral("no program file given")
                                              : QStringLiteral("give exactly one program file")};
    o.file = files.front();
    return {o, {}};
}

} // namespace cli
