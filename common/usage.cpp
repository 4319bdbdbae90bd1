// SPDX-License-Identifier: GPL-3.0-or-later
#include "usage.h"

#include <algorithm>

namespace pelmora::usage {

QCommandLineOption helpOption() {
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("Show this help and exit."));
}

QCommandLineOption versionOption() {
    return QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                              QStringLiteral("Show the version and exit."));
}

void describe(QCommandLineParser& parser, const QString& description) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(description);
    parser.addOption(helpOption());
    parser.addOption(versionOption());
}

QString problem(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // Qt names an unknown option without its dashes; it is shown as typed.
        const QString name = unknown.front();
        const QString doubled = QStringLiteral("--") + name;
        const bool typedDoubled =
            std::any_of(arguments.begin(), arguments.end(), [&doubled](const QString& a) {
                return a == doubled || a.startsWith(doubled + u'=');
            });
        return QStringLiteral("unknown option '%1'").arg(typedDoubled ? doubled : u'-' + name);
    }
    // Qt writes a sentence; the messages here are clauses.
    QString text = parser.errorText();
    if (text.endsWith(u'.'))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

QString error(const QString& program, const QString& problem) {
    return QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(program, problem);
}

QString help(const QCommandLineParser& parser, const QString& usageLine, const QString& tail) {
    // Qt's first line names the executable by the path it was started with.
    return QStringLiteral("Usage: ") + usageLine + u'\n' + parser.helpText().section(u'\n', 1) +
           tail;
}

QString exitCodes(std::initializer_list<ExitCodeMeaning> codes) {
    // Wide enough for the two-digit codes and a blank after them.
    constexpr qsizetype CodeWidth = 4;
    QString text = QStringLiteral("\nExit codes:\n");
    for (const ExitCodeMeaning& c : codes)
        text += QStringLiteral("  ") + QString::number(c.code).leftJustified(CodeWidth) +
                c.meaning + u'\n';
    return text;
}

} // namespace pelmora::usage
