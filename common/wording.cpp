// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording.h"

#include <QStringList>

namespace pelmora {

// Only exactly 1 takes the singular, so 0 and negative counts take the plural: counted(0, u"step",
// u"steps") gives "0 steps".
QString counted(int64_t n, QStringView one, QStringView many) {
    return QString::number(n) + u' ' + (n == 1 ? one : many).toString();
}

QString stepsText(int64_t n) {
    return counted(n, u"step", u"steps");
}

QString stepLimitName() {
    return QStringLiteral("step limit");
}

QString stepLimitStopped(int64_t steps) {
    return stepLimitName() + QStringLiteral(": stopped after ") + stepsText(steps);
}

QString stepLimitReached(int64_t steps) {
    return stepLimitName() + QStringLiteral(" reached after ") + stepsText(steps);
}

QString theStepLimitOf(int64_t limit) {
    return QStringLiteral("the ") + stepLimitName() + QStringLiteral(" of ") + stepsText(limit);
}

// Lists at most the lines given; the count l, not lines.size(), decides whether the cycle goes on
// past them.
QString repetitionText(int64_t m, int64_t l, const std::vector<int32_t>& lines) {
    QStringList shown;
    for (const int32_t line : lines)
        shown << QString::number(line);
    // With l = 3 and lines {4, 5}, shown becomes "4", "5", "...", joined as "4, 5, ...".
    if (int64_t(lines.size()) < l)
        shown << QStringLiteral("...");
    return QStringLiteral("from step %1 the program repeats every %2 (%3 %4)")
        .arg(m)
        .arg(l == 1 ? QStringLiteral("step") : stepsText(l))
        .arg(lines.size() == 1 && l == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
        .arg(shown.join(QStringLiteral(", ")));
}

QString endlessText(int64_t m, int64_t l, const std::vector<int32_t>& lines) {
    return QStringLiteral("endless: ") + repetitionText(m, l, lines);
}

} // namespace pelmora
