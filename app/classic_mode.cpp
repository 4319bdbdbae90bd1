// SPDX-License-Identifier: GPL-3.0-or-later
#include "classic_mode.h"

#include <QSettings>

namespace classic_mode {

// The command-line flag wins without opening any settings; otherwise only the system scope is
// read, and a missing key reads as false.
bool enabled(bool askedOnCommandLine) {
    if (askedOnCommandLine)
        return true;
    const QSettings system(QSettings::NativeFormat, QSettings::SystemScope,
                           QStringLiteral("pelmora"), QStringLiteral("pelmora"));
    return system.value(Key, false).toBool();
}

} // namespace classic_mode
