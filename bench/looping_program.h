// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Twenty lines that loop forever: each step moves the highlight and changes
// a register's bullets, and the jump back scrolls the listing.
inline QString loopingProgram() {
    QStringList lines;
    for (int i = 1; i < 20; i += 2)
        lines << QStringLiteral("%1 INC 0 %2").arg(i).arg(i + 1)
              << QStringLiteral("%1 DEB 0 %2 %2").arg(i + 1).arg(i + 2 > 20 ? 1 : i + 2);
    return lines.join('\n');
}
