// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fault_text.h"

#include <QString>

namespace panel {

// The status line's text for a fault of the program text in the language of
// the installed translations; without one, exactly the core's English.
QString translatedFault(const error& e, pelmora::FaultStage stage);

} // namespace panel
