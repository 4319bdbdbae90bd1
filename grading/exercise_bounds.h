// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace grading {

// Exercise files are small; larger ones are refused before they are parsed.
inline constexpr int64_t MaxExerciseBytes = 1024 * 1024;
// The TOML parser follows a dotted key part by part and a nested list or
// table level by level on its stack: a hostile file of tens of thousands of
// parts would overflow it. An exercise needs three parts and three levels.
inline constexpr int MaxKeyParts = 32;
inline constexpr int MaxNesting = 32;

// "larger than 1 MB, too large for an exercise".
QString exerciseTooLarge();

struct BoundsFault {
    int64_t line = 0; // from 1
    int64_t column = 0;
    QString message;
};

// Looks through the text as TOML reads it (strings, comments, keys,
// brackets) for a key of more than MaxKeyParts parts or lists and tables
// nested deeper than MaxNesting; the first such place, or nothing.
std::optional<BoundsFault> findBoundsFault(const QByteArray& text);

} // namespace grading
