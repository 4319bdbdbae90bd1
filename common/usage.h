// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <initializer_list>

// What pelmora, pelmora-run and pelmora-check share on their command lines,
// so that the three speak alike: -h/--help and -v/--version in the same
// words, long options with one dash or two, and one shape for every
// complaint about the arguments.
namespace pelmora::usage {

QCommandLineOption helpOption();
QCommandLineOption versionOption();

// Readies a parser for one program: its description, long options as
// "-name" or "--name", and the help and version options.
void describe(QCommandLineParser& parser, const QString& description);

// What parse() refused, as a clause: "unknown option '--bogus'", the option
// as it was typed.
QString problem(const QCommandLineParser& parser, const QStringList& arguments);

// The two lines on standard error for a command line that cannot be used:
// "PROGRAM: PROBLEM" and "Try 'PROGRAM --help'.".
QString error(const QString& program, const QString& problem);

// The help: "Usage: " and usageLine, then the description, options and
// arguments as the parser lists them, then `tail` (such as the exit codes).
QString help(const QCommandLineParser& parser, const QString& usageLine, const QString& tail);

// One line of a help's exit codes: a code from exit_codes.h and what it means.
struct ExitCodeMeaning {
    int code;
    QString meaning;
};

// "\nExit codes:\n" and a line "  CODE  MEANING" for each, the meanings lined up.
QString exitCodes(std::initializer_list<ExitCodeMeaning> codes);

} // namespace pelmora::usage
