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
    text_ = text;
    shown_ = true;
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

void PanelAccessibility::announceStatus() {
    announcement_->show(window_.Status()->text());
}

void PanelAccessibility::stepTaken(int32_t line, int steps) {
    const int row = selectedRow();
    const QString done = row >= 0 ? rowText(row) : tr("line %1, empty").arg(line);
    const Instruction& ins = window_.machine().pelmora.Program[size_t(line)];
    if (ins.OpCode == opcode::INC || ins.OpCode == opcode::DEB)
        announcement_->show(tr("%1; register %2 is %3")
                                .arg(done)
                                .arg(ins.Register)
                                .arg(registerValue(ins.Register)));
    else if (ins.OpCode == opcode::END)
        announcement_->show(tr("%1; %2").arg(done, halted(steps)));
    else
        announcement_->show(done);
}

void PanelAccessibility::announce(const QString& text) {
    announcement_->show(text);
}

void PanelAccessibility::runHalted(int steps) {
    announcement_->show(halted(steps));
}

QString PanelAccessibility::halted(int steps) const {
    return tr("stopped at END after %1 steps").arg(steps);
}

} // namespace panel
