// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_messages.h"

#include "parser.h"

#include <QCoreApplication>

namespace panel {

namespace {

struct Message {
    int32_t code;
    const char* text;
};

// The parser's and the verifier's messages as the core words them, so that
// the translations find them; the English stays the core's own.
constexpr Message Messages[] = {
    {12, QT_TRANSLATE_NOOP("Fault", "Line Number Expected")},
    {14, QT_TRANSLATE_NOOP("Fault", "Invalid Operation")},
    {15, QT_TRANSLATE_NOOP("Fault", "Valid Register Expected")},
    {16, QT_TRANSLATE_NOOP("Fault", "Invalid Argument")},
    {17, QT_TRANSLATE_NOOP("Fault", "Too Many Arguments")},
    {18, QT_TRANSLATE_NOOP("Fault", "Empty Program")},
    {19, QT_TRANSLATE_NOOP("Fault", "Duplicate Line")},
};

QString message(int32_t code) {
    const QString english = parser::getError(code);
    for (const Message& m : Messages)
        if (m.code == code && english == QLatin1String(m.text))
            return QCoreApplication::translate("Fault", m.text);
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
