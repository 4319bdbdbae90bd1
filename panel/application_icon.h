// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace panel {

// The application's icon at every size the desktop's icon theme has it, so
// the window manager and the task switcher pick a sharp one.
QIcon applicationIcon();

} // namespace panel
