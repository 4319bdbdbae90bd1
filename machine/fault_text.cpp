// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_text.h"

namespace pelmora {

namespace {

// The words function that translates nothing: each text comes back in English as given.
QString english(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

QString faultText(const error& e, FaultStage stage, FaultWords words) {
    const QString name = words(faultName(e.error_code));
    if (stage == FaultStage::Parse)
        return words(QT_TRANSLATE_NOOP("Fault", "(Line %1) Error: %2")).arg(e.line + 1).arg(name);
    return words(QT_TRANSLATE_NOOP("Fault", "Error: %1")).arg(name);
}

QString faultText(const error& e, FaultStage stage) {
    return faultText(e, stage, english);
}

} // namespace pelmora
