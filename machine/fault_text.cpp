// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_text.h"

#include "parser.h"

namespace pelmora {

QString faultText(const error& e, FaultStage stage) {
    if (stage == FaultStage::Parse)
        return QStringLiteral("(Line %1) Error: %2")
            .arg(e.line + 1)
            .arg(parser::getError(e.error_code));
    return QStringLiteral("Error: ") + parser::getError(e.error_code);
}

} // namespace pelmora
