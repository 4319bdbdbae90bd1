// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Classic mode shows the window without its debugging tools, as an exam
// wants it. A lab's administrator sets it once for every user of a machine
// in the system-wide settings file, /etc/xdg/pelmora/pelmora.conf:
//
//     [General]
//     classic=true
//
// Pelmora only reads that file, never the user's own settings, and writes
// nothing.
namespace classic_mode {

// The settings key.
inline const QString Key = QStringLiteral("classic");

// Whether classic mode is on: asked for on the command line, or set for the
// whole machine.
bool enabled(bool askedOnCommandLine);

} // namespace classic_mode
