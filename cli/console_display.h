#pragma once

#include "display.h"
#include "registers.h"
#include "state.h"

namespace cli {

// The runner's stand-in for the main window: registers change by the same
// rule, the status line is kept for the fault report, everything visual is
// dropped.
class ConsoleDisplay final : public pelmora::Display {
public:
    ConsoleDisplay(pelmora::State& state, QString program)
        : state_(state), program_(std::move(program)) {}

    void select_line(int32_t) override {}
    void deselect_line(int32_t) override {}
    void Play_Sound(int32_t) override {}
    void btnInc_Click(int32_t r) override { pelmora::incrementRegister(state_, r); }
    void btnDec_Click(int32_t r) override { pelmora::decrementRegister(state_, r); }
    void setRunTimerPeriod(int32_t) override {}
    void setStepEnabled(bool) override {}
    void setStatus(const QString& text) override { status_ = text; }
    QString programText() const override { return program_; }
    void focusProgram() override {}
    void GoLineProc(int32_t) override {}

    const QString& status() const { return status_; }

private:
    pelmora::State& state_;
    QString program_;
    QString status_;
};

} // namespace cli
