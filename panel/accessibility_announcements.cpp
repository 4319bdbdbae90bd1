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

void PanelAccessibility::runStarted() {
    announcement_->show(QStringLiteral("Running"));
}

void PanelAccessibility::faultFound() {
    announcement_->show(window_.Status()->text());
}

void PanelAccessibility::stepTaken(int32_t line, int steps) {
    const int row = selectedRow();
    QString text = row >= 0 ? rowText(row) : QStringLiteral("line %1, empty").arg(line);
    const Instruction& ins = window_.machine().pelmora.Program[size_t(line)];
    if (ins.OpCode == opcode::INC || ins.OpCode == opcode::DEB)
        text += QStringLiteral("; register %1 is %2")
                    .arg(ins.Register)
                    .arg(registerValue(ins.Register));
    else if (ins.OpCode == opcode::END)
        text += QStringLiteral("; stopped at END after %1 steps").arg(steps);
    announcement_->show(text);
}

void PanelAccessibility::runHalted(int steps) {
    announcement_->show(QStringLiteral("stopped at END after %1 steps").arg(steps));
}

} // namespace panel
