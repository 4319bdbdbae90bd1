// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "frm_main.h"

#include <QLabel>

// What a screen reader's user hears of the run as it happens.

namespace panel {

Announcement::Announcement(QObject* parent) : QObject(parent) {}

void Announcement::show(const QString& text) {
    // A notification already on show is taken away first, so that the same
    // text twice is heard twice.
    if (shown_) {
        shown_ = false;
        QAccessibleEvent hidden(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    // The text is set before ObjectShow is sent, so a screen reader that asks for the
    // notification's text then gets the new one.
    text_ = text;
    shown_ = true;
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

void PanelAccessibility::announceStatus() {
    announcement_->show(window_.Status()->text());
}

void PanelAccessibility::runStarting() {
    // The values saved here are what halted compares with; until the first call they are all 0.
    for (int r = 0; r < pelmora::RegisterCount; ++r)
        startValues_[size_t(r)] = registerValue(r);
}

void PanelAccessibility::stepTaken(int32_t line, int valueBefore, int steps) {
    const Instruction& ins = window_.machine().pelmora.Program[size_t(line)];
    // The step that runs END also closes the run, so its description is followed by the halt
    // summary.
    if (ins.OpCode == opcode::END)
        announcement_->show(tr("%1; %2").arg(stepSaid(line, valueBefore), halted(steps)));
    else
        announcement_->show(stepSaid(line, valueBefore));
}

QString PanelAccessibility::stepSaid(int32_t line, int valueBefore) const {
    const Instruction& ins = window_.machine().pelmora.Program[size_t(line)];
    // The row comes from the highlight as drawn; with no highlighted row the line is named as
    // empty.
    const int row = selectedRow();
    const QString done = row >= 0 ? rowText(row) : tr("line %1, empty").arg(line);
    switch (ins.OpCode) {
    case opcode::INC:
        // The register's value is read after the step has changed it.
        return tr("%1; register %2 is %3")
            .arg(done)
            .arg(ins.Register)
            .arg(registerValue(ins.Register));
    case opcode::DEB:
        // Which way it went is the point of a DEB, so it is said in full
        // from the program itself.
        if (valueBefore > 0)
            return tr("line %1, DEB register %2: %3 to %4, go to line %5")
                .arg(line)
                .arg(ins.Register)
                .arg(valueBefore)
                .arg(registerValue(ins.Register))
                .arg(ins.Line1);
        // Reached when valueBefore was 0: the register stayed empty and the jump went to Line2.
        // With valueBefore 3 the branch above says 3 to 2 and names Line1.
        return tr("line %1, DEB register %2 is empty: go to line %3")
            .arg(line)
            .arg(ins.Register)
            .arg(ins.Line2);
    default:
        // END, an empty line or any other opcode is described by the row text alone.
        return done;
    }
}

void PanelAccessibility::announce(const QString& text) {
    announcement_->show(text);
}

void PanelAccessibility::runHalted(int steps) {
    // Marks the run as ended so the next notify, which clears the flag, reads out no selection
    // change for it.
    runEnded_ = true;
    announcement_->show(halted(steps));
}

void PanelAccessibility::breakpointReached(int32_t line) {
    announcement_->show(tr("breakpoint at line %1").arg(line));
}

void PanelAccessibility::breakpointToggled(int32_t line, bool set) {
    announcement_->show(set ? tr("breakpoint set at line %1").arg(line)
                            : tr("breakpoint removed from line %1").arg(line));
}

void PanelAccessibility::breakpointsCleared() {
    announcement_->show(tr("all breakpoints cleared"));
}

void PanelAccessibility::noBreakpointLine() {
    announcement_->show(tr("no program line here for a breakpoint"));
}

QString PanelAccessibility::halted(int steps) const {
    // A register counts as changed only when it differs from its value at runStarting, so one that
    // changed and came back is not listed.
    QList<int> changed;
    for (int r = 0; r < pelmora::RegisterCount; ++r)
        if (registerValue(r) != startValues_[size_t(r)])
            changed.append(r);
    // tr with %n and the count picks the plural form of the step count.
    const QString stopped = tr("stopped at END after %n steps", nullptr, steps);
    if (changed.isEmpty())
        return tr("%1; no register changed").arg(stopped);
    return tr("%1; %2").arg(stopped, registersSaid(changed));
}

QString PanelAccessibility::registersSaid(const QList<int>& registers) const {
    QStringList said;
    for (int r : registers)
        said.append(tr("register %1 is %2").arg(r).arg(registerValue(r)));
    return said.join(QStringLiteral(", "));
}

void PanelAccessibility::resetDone() {
    announcement_->show(tr("reset: at line 1"));
}

void PanelAccessibility::readRegisters() {
    QList<int> all;
    // All ten registers, in order from 0.
    for (int r = 0; r < pelmora::RegisterCount; ++r)
        all.append(r);
    announcement_->show(registersSaid(all));
}

} // namespace panel
