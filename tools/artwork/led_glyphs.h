// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The listing's LED figures: lit segments on black, a faint glow around
// them, and the unlit segments barely visible as on a real display.
namespace led {

QImage digit(int value, const QColor& lit);
// An unlit digit place.
QImage blankDigit();
// "INC", "DEB" or "END" in the same style, three letters in the operation cell.
QImage word(const QString& letters, const QColor& lit);
// An unlit operation place.
QImage blankWord();
// The breakpoint mark: a round lamp lit beside a line number, in the
// digits' red, sized for the dark strip left of the listing's first column.
QImage breakpointMark();

} // namespace led
