// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_number.h"

#include "parser.h"

namespace cli {

bool isDigits(const QString& text) {
    const QString t = text.trimmed();
    return !t.isEmpty() && parser::ValidNumber(t);
}

// The length is checked before conversion, so with maxDigits of 19 or fewer toULongLong cannot
// overflow. isDigits has no such limit and converts nothing.
std::optional<qulonglong> optionNumber(const QString& text, qsizetype maxDigits) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > maxDigits || !parser::ValidNumber(t))
        return std::nullopt;
    return t.toULongLong();
}

} // namespace cli
