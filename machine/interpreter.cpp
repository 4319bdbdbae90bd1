// SPDX-License-Identifier: GPL-3.0-or-later
#include "interpreter.h"

namespace interpreter {

namespace {

void moveHighlight(State& st, pelmora::Display& d) {
    // Only a last_line of 1 or more is deselected, and nothing is redrawn when pc did not move, as
    // for a line that jumps to itself.
    if (st.last_line >= 1 && st.last_line != st.pc)
        d.deselect_line(st.last_line);
    if (st.pc != st.last_line)
        d.select_line(st.pc);
    st.last_line = st.pc;
}

void halt(State& st, pelmora::Display& d) {
    d.Play_Sound(3);
    d.setRunTimerPeriod(0);
    st.running = false;
    st.pc = 1;
    d.setStepEnabled(false);
    d.setStatus(QString());
}

void decrementOrBranch(Machine& m, pelmora::Display& d, const Instruction& ins) {
    if (m.pelmora.Register[ins.Register] > 0) {
        d.Play_Sound(1);
        // The decrement goes through the panel's click, so the panel's rule applies; an empty
        // register branches to Line2 unchanged.
        d.btnDec_Click(ins.Register);
        m.interpreter.pc = ins.Line1;
    } else {
        d.Play_Sound(2);
        m.interpreter.pc = ins.Line2;
    }
}

} // namespace

void Step_Program(Machine& m, pelmora::Display& d) {
    State& st = m.interpreter;
    moveHighlight(st, d);
    const Instruction ins = m.pelmora.Program[st.pc];
    switch (ins.OpCode) {
    case opcode::END:
        halt(st, d);
        break;
    case opcode::INC:
        d.Play_Sound(0);
        d.btnInc_Click(ins.Register);
        st.pc = ins.Line1;
        break;
    case opcode::DEB:
        decrementOrBranch(m, d, ins);
        break;
    // A line without an instruction leaves pc as it is, so each further step stays on that line.
    default:
        break;
    }
}

} // namespace interpreter
