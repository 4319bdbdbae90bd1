// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise.h"

#include <QString>
#include <optional>

namespace grading {

// What is wrong with an exercise file, and where: line and column count
// from 1; 0 when the fault has no place in the file (it cannot be read).
struct ExerciseFault {
    QString file;
    int64_t line = 0;
    int64_t column = 0;
    QString message;
    bool unreadable = false; // the file itself could not be read

    // "FILE:LINE:COLUMN: MESSAGE", the form editors jump to.
    QString text() const;
};

struct ReadExercise {
    std::optional<Exercise> exercise;
    ExerciseFault fault; // set when exercise is empty
};

// Reads and checks an exercise file; a model solution named in it is read
// from beside it. Nothing is guessed: any doubt is a fault.
ReadExercise readExercise(const QString& path);

// The same from text already read; base is the folder solution files are
// looked for in.
ReadExercise readExerciseText(const QString& path, const QByteArray& text, const QString& base);

} // namespace grading
