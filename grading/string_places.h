// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <vector>

namespace grading {

// A place in a text file; line and column count from 1, columns in characters.
struct SourcePlace {
    int64_t line = 0;
    int64_t column = 0;
};

// Where each line of a TOML string's value starts in the file's source,
// given the place of the string's opening quote: a multi-line string's
// lines are lines of the file (the line break right after its opening
// quotes not counted), while a "\n" escape starts a line on the same line
// of the file. Empty when no string starts there.
std::vector<SourcePlace> stringLinePlaces(QByteArrayView source, SourcePlace quote);

} // namespace grading
