// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display.h"
#include "state.h"

#include <QString>
#include <QStringView>

namespace pelmora {

// Parses and verifies the program pane's text. A fault goes to the status
// line (a parse fault also selects its line of the pane); answers success.
bool loadProgram(Machine& m, Display& d);

// A program text loaded without a window: the program, or the fault the
// status line would show ("(Line 3) Error: Invalid Operation").
struct LoadedProgram {
    State program;
    QString fault;
    int32_t faultLine = 0; // the line of a parse fault, counted from 1
};

// Parses and verifies text as loadProgram does.
LoadedProgram loadProgramText(QStringView text);

} // namespace pelmora
