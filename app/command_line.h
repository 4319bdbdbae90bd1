// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What pelmora's command line asks for: a program file to open, or only the
// help or the version.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool classic = false; // --classic: the window without the debugging tools
    QString file;         // empty: an Untitled window
    QString error;        // set when the arguments cannot be used
};

// Reads the arguments, the program's own name first, before the toolkit
// has taken its own options from them (they are left to it).
CommandLine readCommandLine(const QStringList& arguments);

QString commandLineHelp();
QString commandLineVersion();
