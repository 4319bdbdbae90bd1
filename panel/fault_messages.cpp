// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_messages.h"

#include "parser.h"

#include <QCoreApplication>

namespace panel {

namespace {

// The parser's and the verifier's messages as the core words them, so that
// the translations find them; the English stays the core's own, and a
// message not listed here is shown as the core words it.
constexpr const char* Messages[] = {
    QT_TRANSLATE_NOOP("Fault", "Line Number Expected"),
    QT_TRANSLATE_NOOP("Fault", "Invalid Operation"),
    QT_TRANSLATE_NOOP("Fault", "Valid Register Expected"),
    QT_TRANSLATE_NOOP("Fault", "Invalid Argument"),
    QT_TRANSLATE_NOOP("Fault", "Too Many Arguments"),
    QT_TRANSLATE_NOOP("Fault", "Empty Program"),
    QT_TRANSLATE_NOOP("Fault", "Duplicate Line"),
};

QString message(int32_t code) {
    const QString english = parser::getError(code);
    for (const char* text : Messages)
        if (english == QLatin1String(text))
            return QCoreApplication::translate("Fault", text);
    return english;
}

} // namespace

QString translatedFault(const error& e, pelmora::FaultStage stage) {
    const QString text = message(e.error_code);
    if (stage == pelmora::FaultStage::Parse)
        return QCoreApplication::translate("Fault", "(Line %1) Error: %2")
            .arg(e.line + 1)
            .arg(text);
    return QCoreApplication::translate("Fault", "Error: %1").arg(text);
}

} // namespace panel
