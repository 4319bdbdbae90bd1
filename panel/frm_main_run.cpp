// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "fault_messages.h"
#include "frm_main.h"
#include "frm_speed.h"
#include "interpreter.h"
#include "loading.h"
#include "pane_text.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <utility>

namespace panel {

void frmMain::btnRun1_MouseDown() {
    stopRunBack();
    if (pelmora::loadProgram(machine_, *this)) {
        initializeDrawProgram();
        emit programLoaded();
        setStatus(tr("Running"));
        setStepEnabled(true);
        resumeAt_ = std::exchange(stoppedAt_, -1);
        machine_.interpreter.running = true;
        machine_.interpreter.last_line = -1;
        setRunTimerPeriod(machine_.pelmora.pel_interval);
        historyLoaded(true);
        accessibility_->announceStatus();
    } else {
        btnReset_click();
    }
    btnRun_MouseDown();
}

void frmMain::btnStep_Click() {
    stopRunBack();
    if (!btnStep_->isEnabled())
        return;
    setRunTimerPeriod(0);
    machine_.interpreter.running = false;
    setStatus(tr("Step"));
    const int32_t line = machine_.interpreter.pc;
    const int32_t reg = machine_.pelmora.Program[size_t(line)].Register;
    const int valueBefore =
        reg >= 0 && reg < pelmora::RegisterCount ? machine_.pelmora.Register[size_t(reg)] : 0;
    accessibility_->stepTaken(line, valueBefore, stepOnce());
}

void frmMain::btnReset_click() {
    stopRunBack();
    setRunTimerPeriod(0);
    machine_.interpreter.running = false;
    setStatus(QString());
    machine_.interpreter.pc = 1;
    machine_.interpreter.last_line = -1;
    steps_ = 0;
    stoppedAt_ = -1;
    if (pelmora::loadProgram(machine_, *this)) {
        setStepEnabled(true);
        drawReloadedProgram();
        historyLoaded(false);
        emit programLoaded();
        accessibility_->resetDone();
    } else {
        history_.clear();
        enableHistoryItems();
        emit historyChanged();
        setStepEnabled(false);
        accessibility_->announceStatus();
    }
}

void frmMain::Timer2_Action() {
    if (!machine_.interpreter.running || stopAtBreakpoint())
        return;
    const int taken = stepOnce();
    if (!machine_.interpreter.running)
        accessibility_->runHalted(taken);
}

// A step through END disables Step and leaves the machine at line 1, where
// the count starts again.
int frmMain::stepOnce() {
    if (steps_ == 0)
        accessibility_->runStarting();
    const int taken = ++steps_;
    stoppedAt_ = -1;
    interpreter::Step_Program(machine_, *this);
    if (!btnStep_->isEnabled())
        steps_ = 0;
    historyStepped();
    return taken;
}

// The keys work as the panel's picture buttons do, pictures and sounds
// included, wherever the focus is in the window.
void frmMain::_mnuDebugRun_Action() {
    btnRun1_->click();
}

void frmMain::_mnuDebugStep_Action() {
    btnStep_->click();
}

void frmMain::_mnuDebugReset_Action() {
    btnReset_->click();
}

void frmMain::_mnuDebugRegisters_Action() {
    accessibility_->readRegisters();
}

void frmMain::_mnuOptionsSpeed_Action() {
    frmSpeed dialog(machine_.pelmora.pel_interval, this);
    dialog.exec();
    txtProg_->setFocus();
}

void frmMain::setRunTimerPeriod(int32_t ms) {
    // A zero-interval Qt timer would fire on every pass of the event loop;
    // a period of 0 means the run timer rests.
    if (ms <= 0) {
        Timer2_.stop();
        return;
    }
    Timer2_.start(ms);
}

void frmMain::setStepEnabled(bool enabled) {
    if (!enabled)
        accessibility_->keepFocusFrom(btnStep_);
    btnStep_->setEnabled(enabled);
    if (QAction* step = menuItem(menus::Item::DebugStep))
        step->setEnabled(enabled);
}

void frmMain::setStatus(const QString& text) {
    Status_->setText(text);
    // Every start and stop of a run shows in the status line; the history's
    // items follow them from here.
    enableHistoryItems();
}

void frmMain::showFault(const error& e, pelmora::FaultStage stage) {
    setStatus(translatedFault(e, stage));
}

QString frmMain::programText() const {
    return documents::paneText(*txtProg_);
}

void frmMain::focusProgram() {
    txtProg_->setFocus();
}

} // namespace panel
