// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cli {

enum class Platform { Gradescope, PrairieLearn };

struct AutograderRequest {
    Platform platform = Platform::Gradescope;
    QString exercise; // the exercise file, already found valid
    QString solution; // its model solution's own file, or empty when inline
    QString package;  // the Pelmora .deb to install
    QString folder;   // where the autograder is written
};

// What writing it came to: empty when done, else why not, and the exit code.
struct AutograderOutcome {
    QString fault;
    int exit = 0;
};

// Writes the folder that is the whole autograder: for Gradescope, setup.sh
// (installs the package) and run_autograder (grades /autograder/submission),
// the exercise and the package; for PrairieLearn, the question's tests/
// (the entry point run.sh and the exercise), the info.json fragment, and an
// image/ folder that builds the grader's image with the package. The
// scripts take their root from PELMORA_GRADER_ROOT, by default the
// platform's own.
AutograderOutcome writeAutograder(const AutograderRequest& request);

} // namespace cli
