// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "exit_codes.h"
#include "pelmora_version.h"
#include "usage.h"

#include <QCommandLineParser>

namespace {

// A new option is built on each call; the parser's isSet matches it by name, so the copy checked
// in readCommandLine finds the one added in describe.
QCommandLineOption ClassicOption() {
    return QCommandLineOption(
        QStringLiteral("classic"),
        QStringLiteral("Start without the Debug menu and its tools, as for an exam."));
}

// readCommandLine and commandLineHelp each build their own parser from this one description, so
// the options accepted and the options listed in the help cannot differ.
void describe(QCommandLineParser& parser) {
    pelmora::usage::describe(
        parser, QStringLiteral("Pelmora, a teaching simulator of a register machine."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A program file (.plm) to open."),
                                 QStringLiteral("[FILE]"));
    parser.addOption(ClassicOption());
}

// The toolkit's own options, which it takes from the command line itself
// once the window system is reached, with one dash or two: those followed
// by a value (or NAME=VALUE), then those without one.
const QStringList ToolkitOptionsWithValue{
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),   QStringLiteral("fontengine")};
const QStringList ToolkitFlags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                               QStringLiteral("nograb"), QStringLiteral("dograb")};

// The arguments without the toolkit's options, so that they can be read
// before there is a display: "--" ends the options.
QStringList withoutToolkitOptions(const QStringList& arguments) {
    // The program's name stays first, because QCommandLineParser::parse takes the first argument
    // as the program and never as an option.
    QStringList rest = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Everything from "--" on is kept as it stands, the "--" included, so the parser takes
        // whatever follows as positional arguments.
        if (a == u"--") {
            rest += arguments.mid(i);
            break;
        }
        // One or two dashes are stripped; a word without a dash leaves name equal to a, so the
        // checks below pass positional arguments, such as a file named "style", through.
        const QString name = a.startsWith(u"--") ? a.mid(2) : a.startsWith(u'-') ? a.mid(1) : a;
        if (name != a && ToolkitOptionsWithValue.contains(name.section(u'=', 0, 0))) {
            // With "=" the value is in the same word; otherwise the next argument is the value and
            // is skipped too. Example: "-style Fusion" drops both words, while "--style=Fusion"
            // drops one.
            i += name.contains(u'=') ? 0 : 1;
            continue;
        }
        if (name != a && ToolkitFlags.contains(name))
            continue;
        rest << a;
    }
    return rest;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    CommandLine line;
    const QStringList own = withoutToolkitOptions(arguments);
    const bool parsed = parser.parse(own);
    line.help = parser.isSet(pelmora::usage::helpOption());
    line.version = parser.isSet(pelmora::usage::versionOption());
    line.classic = parser.isSet(ClassicOption());
    const QStringList files = parser.positionalArguments();
    // A parse failure is reported before the file count is checked; when there is more than one
    // file, the error is set and file stays empty.
    if (!parsed) {
        line.error = pelmora::usage::problem(parser, own);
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
    return pelmora::usage::help(
        parser, QStringLiteral("pelmora [options] [FILE]"),
        QStringLiteral("\nThe toolkit's standard options, such as -platform NAME and -style "
                       "NAME,\nare accepted too.\n") +
            pelmora::usage::exitCodes({
                {pelmora::exit_code::Success, QStringLiteral("the window was closed")},
                {pelmora::exit_code::Usage, QStringLiteral("bad usage")},
            }));
}

QString commandLineVersion() {
    return QStringLiteral("pelmora %1\n").arg(QStringLiteral(PELMORA_VERSION));
}
