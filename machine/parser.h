// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state.h"

#include <QString>
#include <QStringView>

namespace parser {

// Stand-ins for a line end and for the end of the text in the token list.
// Both hold letters, so neither ever reads as a number.
inline constexpr QStringView LineEndMarker = u"nlcr9754367899";
inline constexpr QStringView EndOfTextMarker = u"eof7545425214";

bool isNewline(QChar c);
// The length of the line end at `at`: 2 for a carriage return followed at once
// by a line feed (the pair every editor shows as one break), 1 for any other
// carriage return or line feed, 0 when no line ends there.
qsizetype lineEndLength(QStringView text, qsizetype at);
bool IsComment(QStringView word);
int32_t getOpCode(QStringView word);
bool ValidDigit(QChar c);
bool ValidNumber(QStringView s);
int32_t Character2Digit(QChar c);
// The word's value, or -1 when it is no number or too large for 32 bits.
int32_t String2Num(QStringView word);

// Clears the program store and fills it from the text.
error ParseString(pelmora::State& s, QStringView text);

} // namespace parser
