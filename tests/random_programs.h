// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <random>
#include <vector>

// Programs that the verifier accepts, drawn from a seed: a few registers so
// that INC meets 15 and DEB meets 0, now and then no line 1 or a line 0,
// sometimes more lines than the listing shows.
struct RandomProgram {
    QString text;
    std::array<int32_t, pelmora::RegisterCount> registers{};
};

inline RandomProgram randomProgram(quint32 seed) {
    QRandomGenerator g(seed);
    std::vector<int> lines;
    const int count = g.bounded(2, 20);
    const int lowest = g.bounded(0, 3);
    for (int line = lowest; int(lines.size()) < count; line += g.bounded(1, 3))
        lines.push_back(line);
    if (g.bounded(2) == 0)
        std::shuffle(lines.begin() + 1, lines.end(), std::mt19937(seed));
    const auto target = [&] { return lines[size_t(g.bounded(int(lines.size())))]; };
    QStringList text;
    for (const int line : lines) {
        const int kind = g.bounded(10);
        const int r = g.bounded(3);
        if (kind == 0)
            text << QStringLiteral("%1 END").arg(line);
        else if (kind < 5)
            text << QStringLiteral("%1 INC %2 %3").arg(line).arg(r).arg(target());
        else
            text << QStringLiteral("%1 DEB %2 %3 %4").arg(line).arg(r).arg(target()).arg(target());
    }
    RandomProgram p;
    p.text = text.join('\n');
    for (int32_t& value : p.registers)
        value = g.bounded(pelmora::RegisterMax + 1);
    return p;
}
