// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run_history.h"

#include <QCoreApplication>
#include <QString>

namespace panel {

// How the history's steps read, in the history window and to a screen
// reader's user.
class HistoryWords {
    Q_DECLARE_TR_FUNCTIONS(HistoryWords)

public:
    // "INC 2 6", "DEB 0 2 3", "END", "empty".
    static QString instruction(const Instruction& ins);
    // What a step did: "line 2, DEB register 0; register 0 is 1"; for
    // step 0, which did nothing, "the start".
    static QString spoken(const pelmora::StepRecord* record);
    // "back to step 5, line 2, ..." after Step Back and Run Back.
    static QString back(int64_t step, const pelmora::StepRecord* record);
    // "step 5, line 2, ..." after any other move through the history.
    static QString at(int64_t step, const pelmora::StepRecord* record);
};

} // namespace panel
