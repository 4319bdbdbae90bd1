// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace grading {

// The one program of a student's submission folder, as an autograder
// receives it, or why there is not exactly one.
struct FolderProgram {
    QString file;    // the .plm file, when there is exactly one
    QString problem; // otherwise, what was found, for the student to read
};

// Looks through the folder and its sub-folders for .plm files.
FolderProgram programInFolder(const QString& folder);

} // namespace grading
