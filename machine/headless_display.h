// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display.h"
#include "registers.h"
#include "state.h"

namespace pelmora {

// A Display for stepping through Step_Program without a window, as the tests
// and benchmarks do that hold the run engine against it: registers change by
// the panel's rule, the status text is kept, everything visual is dropped.
class HeadlessDisplay final : public Display {
public:
    HeadlessDisplay(State& state, QString programText)
        : state_(state), program_(std::move(programText)) {}

    void select_line(int32_t) override {}
    void deselect_line(int32_t) override {}
    void Play_Sound(int32_t) override {}
    void btnInc_Click(int32_t r) override { incrementRegister(state_, r); }
    void btnDec_Click(int32_t r) override { decrementRegister(state_, r); }
    void setRunTimerPeriod(int32_t) override {}
    void setStepEnabled(bool) override {}
    void setStatus(const QString& text) override { status_ = text; }
    QString programText() const override { return program_; }
    void focusProgram() override {}
    void GoLineProc(int32_t) override {}

    const QString& status() const { return status_; }

private:
    State& state_;
    QString program_;
    QString status_;
};

} // namespace pelmora
