// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display.h"
#include "registers.h"

#include <QStringList>

// A display that keeps a log of every call the core makes, in order, and
// changes registers by the core's own rule.
class RecordingDisplay final : public pelmora::Display {
public:
    // The display keeps a reference to the state, so the state must outlive it; the program text
    // given here is what programText returns.
    explicit RecordingDisplay(pelmora::State& state, QString program = {})
        : program(std::move(program)), state_(state) {}

    void select_line(int32_t line) override { log << QStringLiteral("select %1").arg(line); }
    void deselect_line(int32_t line) override { log << QStringLiteral("deselect %1").arg(line); }
    void Play_Sound(int32_t t) override { log << QStringLiteral("sound %1").arg(t); }
    // Logs the press before the change, then logs sound 0 only when incrementRegister returns
    // true, so one press leaves one or two log entries.
    void btnInc_Click(int32_t r) override {
        log << QStringLiteral("inc %1").arg(r);
        if (pelmora::incrementRegister(state_, r))
            Play_Sound(0);
    }
    // Every decrease press logs two entries: the press, then sound 1 when decrementRegister
    // returns true and sound 2 when it returns false.
    void btnDec_Click(int32_t r) override {
        log << QStringLiteral("dec %1").arg(r);
        Play_Sound(pelmora::decrementRegister(state_, r) ? 1 : 2);
    }
    void setRunTimerPeriod(int32_t ms) override { log << QStringLiteral("timer %1").arg(ms); }
    void setStepEnabled(bool enabled) override { stepEnabled = enabled; }
    void setStatus(const QString& text) override { status = text; }
    QString programText() const override { return program; }
    void focusProgram() override { log << QStringLiteral("focus"); }
    void GoLineProc(int32_t line) override { log << QStringLiteral("goto %1").arg(line); }

    QStringList log;
    QString program;
    // Starts as "before", so a test can tell whether setStatus was called; status and stepEnabled
    // keep only the last value rather than being logged.
    QString status = QStringLiteral("before");
    bool stepEnabled = true;

private:
    pelmora::State& state_;
};
