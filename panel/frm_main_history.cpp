// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "frm_go_to_step.h"
#include "frm_history.h"
#include "frm_main.h"
#include "history_words.h"

#include <QAction>
#include <algorithm>

// The window's side of the run's history: what it records after each step
// and load, and how it shows a step again.

namespace panel {

namespace {

// What step n did; null for the history's first step, whose record went
// with the state before it.
const pelmora::StepRecord* recordOf(const pelmora::RunHistory& h, int64_t n,
                                    std::vector<pelmora::StepRecord>& holder) {
    holder = h.records(n, n);
    return holder.empty() ? nullptr : &holder.front();
}

} // namespace

pelmora::Moment frmMain::moment() const {
    const pelmora::State& s = machine_.pelmora;
    pelmora::Moment m;
    m.registers = s.Register;
    m.pc = machine_.interpreter.pc;
    m.lastLine = machine_.interpreter.last_line;
    m.deviation = s.Deviation;
    // Line 0 is the listing's first position whenever it holds an
    // instruction; its row's picture tells whether it is still lit.
    const Canvas* op = imgOp(0)->shownTemplate();
    m.zeroLit = s.Deviation == 0 && s.lenProgPointers > 0 && s.ProgPointers[0] == 0 &&
                (op == tmpl_.inc[1] || op == tmpl_.deb[1] || op == tmpl_.end[1]);
    m.halted = !btnStep_->isEnabled();
    m.count = steps_;
    return m;
}

void frmMain::showMoment(const pelmora::Moment& m) {
    setRunTimerPeriod(0);
    machine_.interpreter.running = false;
    pelmora::State& s = machine_.pelmora;
    s.Register = m.registers;
    DrawBullets();
    machine_.interpreter.pc = m.pc;
    machine_.interpreter.last_line = m.lastLine;
    steps_ = int(m.count);
    s.max_dev = std::max(0, s.lenProgPointers - pelmora::ListingRows);
    s.Deviation = std::clamp(m.deviation, 0, s.max_dev);
    btnScrollUp_->setEnabled(s.Deviation > 0);
    btnScrollDown_->setEnabled(s.Deviation < s.max_dev);
    drawProgram(s.Deviation);
    if (m.zeroLit && s.Deviation == 0 && s.lenProgPointers > 0 && s.ProgPointers[0] == 0)
        drawLine(s.Program[0], 0, 1);
    const int32_t row = positionOf(m.lastLine) - s.Deviation;
    if (m.lastLine >= 0 && positionOf(m.lastLine) < s.lenProgPointers && row >= 0 &&
        row < pelmora::ListingRows) {
        drawLine(s.Program[size_t(m.lastLine)], row, 1);
        setLitLine(m.lastLine);
    }
    setStepEnabled(!m.halted);
    // The status line a run stepped straight to here shows: nothing at the
    // start and after END, else that of a step.
    setStatus(history_.current() == 0 || m.halted ? QString() : tr("Step"));
}

void frmMain::moveThroughHistory(int64_t n) {
    showMoment(history_.at(n));
    enableHistoryItems();
    emit historyChanged();
}

bool frmMain::goToStep(int64_t n) {
    if (history_.empty() || n < history_.first() || n > history_.last())
        return false;
    stopRunBack();
    history_.moveTo(n);
    moveThroughHistory(n);
    std::vector<pelmora::StepRecord> holder;
    accessibility_->announce(HistoryWords::at(n, recordOf(history_, n, holder)));
    return true;
}

void frmMain::historyLoaded(bool sameRun) {
    stopRunBack();
    if (classic_)
        history_.clear();
    else if (sameRun && history_.sameProgram(machine_.pelmora))
        history_.changed(moment());
    else
        history_.begin(machine_.pelmora, moment());
    enableHistoryItems();
    emit historyChanged();
}

void frmMain::historyStepped() {
    if (history_.empty())
        return;
    history_.stepped([this] { return moment(); });
    // A run keeps the items off until it stops; a step or the halt can turn
    // them on.
    if (!machine_.interpreter.running)
        enableHistoryItems();
    emit historyChanged();
}

void frmMain::registersEdited() {
    if (history_.empty())
        return;
    stopRunBack();
    history_.changed(moment());
    enableHistoryItems();
    emit historyChanged();
}

void frmMain::enableHistoryItems() {
    const bool running = machine_.interpreter.running;
    const bool back = !history_.empty() && history_.current() > history_.first();
    const std::pair<menus::Item, bool> items[] = {
        {menus::Item::DebugStepBack, back && !running},
        {menus::Item::DebugRunBack, (back && !running) || runningBack()},
        {menus::Item::DebugGoToStep, !history_.empty()},
        {menus::Item::DebugHistory, true},
    };
    for (const auto& [name, enabled] : items)
        if (QAction* item = menuItem(name))
            item->setEnabled(enabled);
}

void frmMain::stopRunBack() {
    if (!runBack_.isActive())
        return;
    runBack_.stop();
    enableHistoryItems();
}

void frmMain::_mnuDebugStepBack_Action() {
    if (machine_.interpreter.running || history_.empty() || history_.current() <= history_.first())
        return;
    stopRunBack();
    const int64_t n = history_.current() - 1;
    history_.moveTo(n);
    moveThroughHistory(n);
    std::vector<pelmora::StepRecord> holder;
    accessibility_->announce(HistoryWords::back(n, recordOf(history_, n, holder)));
}

void frmMain::_mnuDebugRunBack_Action() {
    if (runningBack()) {
        stopRunBack();
        showMoment(history_.at(history_.current()));
        accessibility_->announce(tr("Run Back stopped at step %1").arg(history_.current()));
        return;
    }
    if (machine_.interpreter.running || history_.empty() || history_.current() <= history_.first())
        return;
    setStatus(tr("Running back"));
    runBack_.start(std::max(1, machine_.pelmora.pel_interval));
    enableHistoryItems();
    accessibility_->announceStatus();
}

// One step back on the timer; it stops at the history's start and before a
// line with a breakpoint, where a Run forward would stop.
void frmMain::RunBack_Action() {
    if (history_.current() <= history_.first()) {
        stopRunBack();
        return;
    }
    const int64_t n = history_.current() - 1;
    history_.moveTo(n);
    moveThroughHistory(n);
    std::vector<pelmora::StepRecord> holder;
    const QString where = HistoryWords::back(n, recordOf(history_, n, holder));
    const int32_t pc = machine_.interpreter.pc;
    if (n > history_.first() && !breakpoints_.contains(pc)) {
        setStatus(tr("Running back"));
        return;
    }
    stopRunBack();
    if (n > history_.first()) {
        setStatus(tr("Breakpoint at line %1").arg(pc));
        accessibility_->announce(tr("%1; breakpoint at line %2").arg(where).arg(pc));
    } else {
        accessibility_->announce(where);
    }
}

void frmMain::_mnuDebugGoToStep_Action() {
    if (history_.empty())
        return;
    frmGoToStep dialog(history_.first(), history_.last(), history_.current(), this);
    if (dialog.exec() == QDialog::Accepted)
        goToStep(dialog.step());
}

void frmMain::_mnuDebugHistory_Action() {
    if (!historyWindow_)
        historyWindow_ = new frmHistory(*this);
    historyWindow_->show();
    historyWindow_->raise();
    historyWindow_->activateWindow();
}

} // namespace panel
