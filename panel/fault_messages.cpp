// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_messages.h"

#include <QCoreApplication>

namespace panel {

namespace {

// Looks the English text up under the context "Fault"; with no translation loaded, Qt gives the
// English back unchanged.
QString translated(const char* english) {
    return QCoreApplication::translate("Fault", english);
}

} // namespace

QString translatedFault(const error& e, pelmora::FaultStage stage) {
    return pelmora::faultText(e, stage, translated);
}

} // namespace panel
