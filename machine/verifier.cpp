// SPDX-License-Identifier: GPL-3.0-or-later
#include "verifier.h"

namespace parser {

namespace {

// ProgPointers lists exactly the slots that hold an instruction, so looking
// at the slot answers what a search of the list would, without the search.
bool isUsedLine(const pelmora::State& s, int32_t line) {
    return line >= 0 && line < pelmora::LineCount && s.Program[line].OpCode != opcode::Empty;
}

void collectUsedLines(pelmora::State& s) {
    s.lenProgPointers = 0;
    for (int32_t L = 0; L < pelmora::LineCount; ++L)
        if (s.Program[L].OpCode != opcode::Empty)
            s.ProgPointers[s.lenProgPointers++] = L;
}

pelmora::Fault checkInstruction(const pelmora::State& s, const Instruction& ins) {
    if (ins.OpCode == opcode::END)
        return pelmora::Fault::None;
    const bool jumpsOk =
        isUsedLine(s, ins.Line1) && (ins.OpCode != opcode::DEB || isUsedLine(s, ins.Line2));
    if (!jumpsOk)
        return pelmora::Fault::InvalidArgument;
    if (ins.Register > 9)
        return pelmora::Fault::ValidRegisterExpected;
    return pelmora::Fault::None;
}

} // namespace

error VerifyProg(pelmora::State& s) {
    collectUsedLines(s);
    if (s.lenProgPointers == 0)
        return error{pelmora::Fault::EmptyProgram, 0};
    for (int32_t p = 0; p < s.lenProgPointers; ++p) {
        const pelmora::Fault code = checkInstruction(s, s.Program[s.ProgPointers[p]]);
        if (code != pelmora::Fault::None)
            return error{code, p};
    }
    return error{};
}

} // namespace parser
