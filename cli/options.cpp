#include "options.h"

#include "parser.h"
#include "state.h"

namespace cli {

namespace {

constexpr int64_t MaxStepsLimit = 1000000000000000000LL;

std::optional<int64_t> readCount(const QString& s, int64_t max) {
    if (s.isEmpty() || !parser::ValidNumber(s) || s.size() > 19)
        return std::nullopt;
    bool ok = false;
    const qlonglong value = s.toLongLong(&ok);
    if (!ok || value > max)
        return std::nullopt;
    return value;
}

QString readRegisters(const QString& list, Options& o) {
    o.registers.fill(0);
    if (list.isEmpty())
        return {};
    const QStringList values = list.split(u',');
    if (values.size() > pelmora::RegisterCount)
        return QStringLiteral("--registers takes at most 10 values");
    for (qsizetype r = 0; r < values.size(); ++r) {
        const auto v = readCount(values[r].trimmed(), pelmora::RegisterMax);
        if (!v)
            return QStringLiteral("register %1: '%2' is not a value from 0 to 15")
                .arg(r)
                .arg(values[r]);
        o.registers[r] = static_cast<int32_t>(*v);
    }
    return {};
}

// Splits "--name=value" and "--name value"; answers false when the value is missing.
bool takeValue(const QStringList& args, qsizetype& i, const QString& name, QString& value) {
    const QString& arg = args[i];
    if (arg.startsWith(name + u'=')) {
        value = arg.mid(name.size() + 1);
        return true;
    }
    if (i + 1 >= args.size())
        return false;
    value = args[++i];
    return true;
}

bool optionIs(const QString& arg, const QString& name) {
    return arg == name || arg.startsWith(name + u'=');
}

} // namespace

QString usageText() {
    return QStringLiteral(
        "usage: pelmora-run [--registers V0,V1,...] [--max-steps N] [--trace] FILE\n"
        "Runs a Pelmora program file (- reads standard input) from line 1 until END.\n"
        "  --registers V0,V1,...  values 0 to 15 of registers 0, 1, ...; the rest hold 0\n"
        "                         (without it, register r holds r)\n"
        "  --max-steps N          stop after N steps (default 1000000)\n"
        "  --trace                print every step: its instruction and the registers after it\n"
        "Exit codes: 0 END reached, 1 step limit reached, 2 fault in the program,\n"
        "64 bad usage, 66 file not readable.\n");
}

ParsedOptions parseOptions(const QStringList& args) {
    Options o;
    bool filesOnly = false;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        QString value;
        if (filesOnly || arg == u"-" || !arg.startsWith(u'-')) {
            files << arg;
        } else if (arg == u"--") {
            filesOnly = true;
        } else if (arg == u"--help" || arg == u"-h") {
            o.help = true;
        } else if (arg == u"--trace") {
            o.trace = true;
        } else if (optionIs(arg, QStringLiteral("--registers"))) {
            if (!takeValue(args, i, QStringLiteral("--registers"), value))
                return {std::nullopt, QStringLiteral("--registers needs a list of values")};
            if (QString e = readRegisters(value, o); !e.isEmpty())
                return {std::nullopt, e};
        } else if (optionIs(arg, QStringLiteral("--max-steps"))) {
            if (!takeValue(args, i, QStringLiteral("--max-steps"), value))
                return {std::nullopt, QStringLiteral("--max-steps needs a number")};
            const auto n = readCount(value, MaxStepsLimit);
            if (!n)
                return {
                    std::nullopt,
                    QStringLiteral("--max-steps: '%1' is not a whole number of steps").arg(value)};
            o.maxSteps = *n;
        } else {
            return {std::nullopt, QStringLiteral("unknown option '%1'").arg(arg)};
        }
    }
    if (o.help)
        return {o, {}};
    if (files.size() != 1)
        return {std::nullopt, files.isEmpty() ? QStringLiteral("no program file given")
                                              : QStringLiteral("give exactly one program file")};
    o.file = files.front();
    return {o, {}};
}

} // namespace cli
