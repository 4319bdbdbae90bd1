#pragma once

#include <QString>
#include <QStringList>

// What pelmora's command line asks for: a program file to open, or only the
// help or the version.
struct CommandLine {
    bool help = false;
    bool version = false;
    QString file;  // empty: an Untitled window
    QString error; // set when the arguments cannot be used
};

// Reads the arguments, the program's own name first.
CommandLine readCommandLine(const QStringList& arguments);

QString commandLineHelp();
QString commandLineVersion();

// The exit code of bad usage, as pelmora-run has it.
constexpr int UsageExitCode = 64;
