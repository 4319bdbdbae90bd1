// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records.h"

#include <QString>

namespace pelmora {

// Where a fault of the program text was found: by the parser, on a line of
// the text, or by the verifier, in the program as a whole.
enum class FaultStage { Parse, Verify };

// The status line's text for a fault, in English: "(Line 3) Error: Invalid
// Operation" for the parser's, "Error: Empty Program" for the verifier's.
QString faultText(const error& e, FaultStage stage);

} // namespace pelmora
