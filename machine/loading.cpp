#include "loading.h"

#include "parser.h"
#include "verifier.h"

namespace pelmora {

namespace {

QString parseFaultText(const error& e) {
    return QStringLiteral("(Line %1) Error: %2")
        .arg(e.line + 1)
        .arg(parser::getError(e.error_code));
}

QString verifyFaultText(const error& e) {
    return QStringLiteral("Error: ") + parser::getError(e.error_code);
}

} // namespace

bool loadProgram(Machine& m, Display& d) {
    const QString text = d.programText();
    const error parsed = parser::ParseString(m.pelmora, text);
    if (parsed.error_code != 0) {
        d.GoLineProc(parsed.line + 1);
        d.focusProgram();
        d.setStatus(parseFaultText(parsed));
        return false;
    }
    const error verified = parser::VerifyProg(m.pelmora);
    if (verified.error_code != 0) {
        d.setStatus(verifyFaultText(verified));
        return false;
    }
    return true;
}

} // namespace pelmora
