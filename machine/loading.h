#pragma once

#include "display.h"
#include "state.h"

namespace pelmora {

// Parses and verifies the program pane's text. A fault goes to the status
// line (a parse fault also selects its line of the pane); answers success.
bool loadProgram(Machine& m, Display& d);

} // namespace pelmora
