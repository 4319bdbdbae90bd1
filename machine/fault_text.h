// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records.h"

#include <QString>

namespace pelmora {

// Where a fault of the program text was found: by the parser, on a line of
// the text, or by the verifier, in the program as a whole.
enum class FaultStage { Parse, Verify };

// Gives a text of the context "Fault" in the language shown.
using FaultWords = QString (*)(const char* english);

// The status line's text for a fault: "(Line 3) Error: Invalid Operation"
// for the parser's, "Error: Empty Program" for the verifier's, every part
// through `words`.
QString faultText(const error& e, FaultStage stage, FaultWords words);

// The same in English, as the command-line programs and the tests give it.
QString faultText(const error& e, FaultStage stage);

} // namespace pelmora
