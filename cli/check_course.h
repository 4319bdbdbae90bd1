// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check_options.h"
#include "exit_codes.h"
#include "progress_bar.h"

#include <QByteArray>
#include <QStringList>
#include <chrono>
#include <optional>

namespace grading {
struct ExerciseFault;
struct StudentIds;
} // namespace grading

namespace cli {

// The threads o asks for, or one per core.
int threadsOf(const CheckOptions& o);

// Why an exercise cannot be used, as pelmora-check says it on standard
// error, and the exit code that goes with it: a file that cannot be read is
// the program's complaint; a fault in it stands at its place in the file.
struct Refusal {
    QString text;
    int exit = pelmora::exit_code::CheckInvalidExercise;
};
Refusal refusalOf(const grading::ExerciseFault& fault);

// What checking a course came to: the report for standard output (empty
// when there is none), lines for standard error, and the exit code.
struct CourseOutcome {
    QByteArray report;
    QStringList errors;
    int exit = pelmora::exit_code::Success;
};

// Checks every exercise of o against the class folder, one folder per
// student, and writes the gradebook in o's format, its replay commands
// naming runner.
CourseOutcome checkCourse(const CheckOptions& o, const grading::StudentIds* ids, bool colour,
                          ProgressBar& bar, const QString& runner);

} // namespace cli
