// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class Lettering;

// The panel's push keys. A pressed key is darker, lit from inside its rim,
// and its legend sits one pixel lower and to the right.
namespace keys {

enum class Legend { Run, Step, Reset, Up, Down, Plus, Minus };

// The run, step and reset keys carry their word in the lettering's language.
QImage key(Legend legend, bool pressed, Lettering& words);

} // namespace keys
