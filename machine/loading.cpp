#include "loading.h"

#include "parser.h"
#include "verifier.h"

namespace pelmora {

bool loadProgram(Machine& m, Display& d) {
    const QString text = d.programText();
    const error parsed = parser::ParseString(m.pelmora, text);
    if (parsed.error_code != 0) {
        d.GoLineProc(parsed.line + 1);
        d.focusProgram();
        d.showFault(parsed, FaultStage::Parse);
        return false;
    }
    const error verified = parser::VerifyProg(m.pelmora);
    if (verified.error_code != 0) {
        d.showFault(verified, FaultStage::Verify);
        return false;
    }
    return true;
}

} // namespace pelmora
