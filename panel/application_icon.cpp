// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_icon.h"

namespace panel {

QIcon applicationIcon() {
    QIcon icon;
    // Each of the eight sizes adds its own resource PNG, so a request for, say, 32x32 gets that
    // file rather than a scaled one.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/org.pelmora.Pelmora.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace panel
