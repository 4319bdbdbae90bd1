// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace cli {

enum class ReportFormat { Terminal, Json, Junit, Csv, Gradescope, PrairieLearn, CodeRunner };

// Gradescope, PrairieLearn and CodeRunner grade one student's one submission.
bool gradesOneSubmission(ReportFormat f);

// The format's name on the command line.
QString formatName(ReportFormat f);

struct CheckOptions {
    QStringList exercises;           // at least one; with more than one, a gradebook
    QStringList submissions;         // none: the exercise alone is checked
    QString studentIds;              // a "folder,id" file, or empty
    std::chrono::seconds timeout{0}; // per submission; 0 for none
    ReportFormat format = ReportFormat::Terminal;
    int threads = 0;         // 0: one per core
    int similarPercent = 10; // --similar: how far apart programs may be and be listed
    // With --autograder: the platform ("gradescope" or "prairielearn"),
    // the package to install and the folder to write; nothing is checked.
    QString autograder;
    QString package;
    QString outputFolder;
};

struct ParsedCheckOptions {
    std::optional<CheckOptions> options;
    QString error;  // bad usage, when options is empty
    QString output; // --help or --version: print it and stop
};

// Reads the whole command line, program name first.
ParsedCheckOptions parseCheckOptions(const QStringList& arguments);

QString checkHelp();

} // namespace cli
