// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace cli {

// Every number in an option is written with the digits 0 to 9 alone, no
// sign; blanks before and after it are ignored (" 5" is 5). The number, or
// nothing when text is not one or has more than maxDigits digits.
std::optional<qulonglong> optionNumber(const QString& text, qsizetype maxDigits);

// Whether text, blanks around it ignored, is a row of digits of any length.
bool isDigits(const QString& text);

} // namespace cli
