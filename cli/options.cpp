// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "exit_codes.h"
#include "file_names.h"
#include "graph_format.h"
#include "option_number.h"
#include "pelmora_version.h"
#include "state.h"
#include "usage.h"

namespace cli {

namespace {

// The longest count read: as many digits as MaxStepsLimit has. Any number
// of that length fits an unsigned 64-bit value, so reading it cannot overflow.
constexpr qsizetype MaxDigits = 19;

// readRegisters reads these values, and setting the option replaces the default start in which
// register r holds r.
const QCommandLineOption RegistersOption(
    QStringLiteral("registers"),
    QStringLiteral("Start registers 0, 1, ... with these values, each 0 to 15, and the "
                   "others with 0; without it, register r starts with r."),
    QStringLiteral("V0,V1,..."));
// The help text is built once at startup with both limits written in, so it always shows the
// current MaxStepsLimit and DefaultMaxSteps.
const QCommandLineOption
    MaxStepsOption(QStringLiteral("max-steps"),
                   QStringLiteral("Stop after N steps, N from 0 to %1 (default %2).")
                       .arg(MaxStepsLimit)
                       .arg(DefaultMaxSteps),
                   QStringLiteral("N"));
const QCommandLineOption
    TraceOption(QStringLiteral("trace"),
                QStringLiteral("Print every step: its instruction and the registers after it."));

// The listed extensions come from graph::knownExtensions, the same list readGraphFile's error
// names.
const QCommandLineOption GraphOption(
    QStringLiteral("graph"),
    QStringLiteral("Write the program's flow graph to FILE instead of running it, in the format "
                   "its extension names: %1.")
        .arg(graph::knownExtensions()),
    QStringLiteral("FILE"));

// Shared by usageText and parseOptions, so the help and the parser know the same options.
void describe(QCommandLineParser& parser) {
    pelmora::usage::describe(parser,
                             QStringLiteral("Runs a Pelmora program file from line 1 until END."));
    parser.addOptions({RegistersOption, MaxStepsOption, TraceOption, GraphOption});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The program file; - reads standard input."));
}

// Registers are zeroed first, so any register not listed starts at 0 instead of its StartRegisters
// default, and --registers= leaves them all at 0. Example: "3, 7" sets register 0 to 3 and
// register 1 to 7, blanks trimmed, and the rest to 0. "3,,7" fails at register 1, because the
// empty piece is not a number.
QString readRegisters(const QString& list, Options& o) {
    o.registers.fill(0);
    if (list.isEmpty())
        return {};
    const QStringList values = list.split(u',');
    if (values.size() > pelmora::RegisterCount)
        return QStringLiteral("--registers takes at most 10 values");
    for (qsizetype r = 0; r < values.size(); ++r) {
        const auto v = optionNumber(values[r], MaxDigits);
        // RegisterMax bounds each value, and the 19-digit cap keeps the read in range before this
        // comparison.
        if (!v || *v > qulonglong(pelmora::RegisterMax))
            return QStringLiteral("register %1: '%2' is not a value from 0 to 15")
                .arg(r)
                .arg(values[r]);
        o.registers[r] = int32_t(*v);
    }
    return {};
}

// The three messages are tested in order, so each one names the real problem; 0 is an accepted
// count.
QString readMaxSteps(const QString& value, Options& o) {
    const QString prefix = QStringLiteral("--max-steps: '%1' ").arg(value);
    // isDigits has no length limit, so a long row of digits passes here and is told apart from
    // text that is not a number.
    if (!isDigits(value))
        return prefix + QStringLiteral("is not a whole number of steps");
    const auto n = optionNumber(value, MaxDigits);
    // Example: a 20-digit count passes isDigits but fails here as too long.
    if (!n)
        return prefix + QStringLiteral("has more than %1 digits").arg(MaxDigits);
    // Example: 2000000000000000000 has 19 digits and reads fine, but it exceeds MaxStepsLimit.
    if (*n > qulonglong(MaxStepsLimit))
        return prefix + QStringLiteral("is more than %1 steps").arg(MaxStepsLimit);
    o.maxSteps = qlonglong(*n);
    return {};
}

QString readGraphFile(const QString& name, Options& o) {
    // Only the name's extension is tested here; the file itself is written later, by
    // cli::writeGraph.
    if (!graph::formatOfFileName(name))
        return QStringLiteral("--graph: '%1' has no known picture format; name it with %2")
            .arg(pelmora::shownFileName(name), graph::knownExtensions());
    o.graphFile = name;
    return {};
}

QString exitCodes() {
    using namespace pelmora::exit_code;
    return pelmora::usage::exitCodes({
        {Success, QStringLiteral("the program reached END")},
        {RunStepLimit, QStringLiteral("the step limit stopped it")},
        {RunProgramFault, QStringLiteral("the program has a fault")},
        {RunNeverHalts, QStringLiteral("the program never halts (a machine state repeats)")},
        {Usage, QStringLiteral("bad usage, or a --graph file of an unknown format")},
        {CannotRead, QStringLiteral("the file cannot be read")},
        {OutputFailed, QStringLiteral("the output (or the --graph file) could not be written")},
    });
}

} // namespace

QString usageText() {
    QCommandLineParser parser;
    describe(parser);
    return pelmora::usage::help(
        parser, QStringLiteral("pelmora-run [options] FILE"),
        QStringLiteral("\nNumbers are written with the digits 0 to 9; blanks around them are "
                       "ignored.\n") +
            exitCodes());
}

QString versionText() {
    return QStringLiteral("pelmora-run %1\n").arg(QStringLiteral(PELMORA_VERSION));
}

// Help and version return at once, before any other option or the file count is checked, so
// "--help" needs no program file. After that the checks run in order: registers, max-steps, graph,
// then file count, and the first error is returned.
ParsedOptions parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        return {std::nullopt, pelmora::usage::problem(parser, arguments)};
    Options o;
    o.help = parser.isSet(pelmora::usage::helpOption());
    o.version = parser.isSet(pelmora::usage::versionOption());
    if (o.help || o.version)
        return {o, {}};
    o.trace = parser.isSet(TraceOption);
    if (parser.isSet(RegistersOption))
        if (QString e = readRegisters(parser.value(RegistersOption), o); !e.isEmpty())
            return {std::nullopt, e};
    if (parser.isSet(MaxStepsOption))
        if (QString e = readMaxSteps(parser.value(MaxStepsOption), o); !e.isEmpty())
            return {std::nullopt, e};
    if (parser.isSet(GraphOption))
        if (QString e = readGraphFile(parser.value(GraphOption), o); !e.isEmpty())
            return {std::nullopt, e};
    const QStringList files = parser.positionalArguments();
    // Exactly one positional argument is required, and "-" counts as that one.
    if (files.size() != 1)
        return {std::nullopt, files.isEmpty() ? QStringLiteral("no program file given")
                                              : QStringLiteral("give exactly one program file")};
    o.file = files.front();
    return {o, {}};
}

} // namespace cli
