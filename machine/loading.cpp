// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading.h"

#include "fault_text.h"
#include "parser.h"
#include "verifier.h"

namespace pelmora {

bool loadProgram(Machine& m, Display& d) {
    const QString text = d.programText();
    const error parsed = parser::ParseString(m.pelmora, text);
    if (parsed.error_code != Fault::None) {
        // The parser counts lines from 0 and the pane from 1; the line is selected and focused
        // before the status shows the fault.
        d.GoLineProc(parsed.line + 1);
        d.focusProgram();
        d.showFault(parsed, FaultStage::Parse);
        return false;
    }
    // The program as a whole is verified only after a parse without a fault.
    const error verified = parser::VerifyProg(m.pelmora);
    if (verified.error_code != Fault::None) {
        d.showFault(verified, FaultStage::Verify);
        return false;
    }
    return true;
}

LoadedProgram loadProgramText(QStringView text) {
    // A fresh State; on success fault stays empty, and faultLine stays 0 for success and for a
    // verifier's fault.
    LoadedProgram l;
    if (const error parsed = parser::ParseString(l.program, text);
        parsed.error_code != Fault::None) {
        l.fault = faultText(parsed, FaultStage::Parse);
        l.faultLine = parsed.line + 1;
    } else if (const error verified = parser::VerifyProg(l.program);
               verified.error_code != Fault::None)
        l.fault = faultText(verified, FaultStage::Verify);
    return l;
}

} // namespace pelmora
