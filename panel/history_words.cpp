// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_words.h"

namespace panel {

// Every opcode other than INC, DEB and END, including an unset one, reads as the translated word
// "empty". The opcode names and numbers are not translated. INC shows its register and Line1 only,
// and DEB adds Line2 as a third number.
QString HistoryWords::instruction(const Instruction& ins) {
    switch (ins.OpCode) {
    case opcode::INC:
        return QStringLiteral("INC %1 %2").arg(ins.Register).arg(ins.Line1);
    case opcode::DEB:
        return QStringLiteral("DEB %1 %2 %3").arg(ins.Register).arg(ins.Line1).arg(ins.Line2);
    case opcode::END:
        return QStringLiteral("END");
    default:
        return tr("empty");
    }
}

// A null record stands for step 0.
QString HistoryWords::spoken(const pelmora::StepRecord* record) {
    if (!record)
        return tr("the start");
    const Instruction& ins = record->instruction;
    // END is tested before the register, so an END line reads by its line alone, whatever register
    // the record holds.
    if (ins.OpCode == opcode::END)
        return tr("line %1, END").arg(record->line);
    // A negative register marks a line that holds no instruction.
    if (record->reg < 0)
        return tr("line %1, empty").arg(record->line);
    // Any remaining opcode that is not INC is named DEB.
    const QString op = ins.OpCode == opcode::INC ? QStringLiteral("INC") : QStringLiteral("DEB");
    return tr("line %1, %2 register %3; register %3 is %4")
        .arg(record->line)
        .arg(op)
        .arg(record->reg)
        .arg(record->value);
}

// The step number comes first, then the record's wording from spoken().
QString HistoryWords::back(int64_t step, const pelmora::StepRecord* record) {
    return tr("back to step %1, %2").arg(step).arg(spoken(record));
}

// This is the same as back() but without the "back to" lead.
QString HistoryWords::at(int64_t step, const pelmora::StepRecord* record) {
    return tr("step %1, %2").arg(step).arg(spoken(record));
}

} // namespace panel
