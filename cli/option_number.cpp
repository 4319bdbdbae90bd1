// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_number.h"

#include <algorithm>

namespace cli {

bool isDigits(const QString& text) {
    const QString t = text.trimmed();
    return !t.isEmpty() &&
           std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<qulonglong> optionNumber(const QString& text, qsizetype maxDigits) {
    if (!isDigits(text) || text.trimmed().size() > maxDigits)
        return std::nullopt;
    return text.trimmed().toULongLong();
}

} // namespace cli
