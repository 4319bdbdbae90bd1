// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fault_text.h"

#include <QString>
#include <cstdint>

namespace pelmora {

// What the core needs from the window that shows the machine. The main
// window implements it; the command-line runner and the tests have their own.
class Display {
public:
    virtual ~Display() = default;

    // The listing: highlight a program line's row, bringing it into view, or
    // draw it without highlight.
    virtual void select_line(int32_t line) = 0;
    virtual void deselect_line(int32_t line) = 0;

    // Sound 0 increment, 1 decrement, 2 empty register, 3 end.
    virtual void Play_Sound(int32_t t) = 0;

    // The register panel's plus and minus: change register r by one within
    // 0 to 15, with the panel's own sound and bullet.
    virtual void btnInc_Click(int32_t r) = 0;
    virtual void btnDec_Click(int32_t r) = 0;

    // The run timer's period in milliseconds; 0 stops it.
    virtual void setRunTimerPeriod(int32_t ms) = 0;
    virtual void setStepEnabled(bool enabled) = 0;
    virtual void setStatus(const QString& text) = 0;
    // A fault of the program text, for the status line; a window that speaks
    // the user's language words it in that language.
    virtual void showFault(const error& e, FaultStage stage) { setStatus(faultText(e, stage)); }

    // The program pane.
    virtual QString programText() const = 0;
    virtual void focusProgram() = 0;
    // Selects the pane's line, counted from 1.
    virtual void GoLineProc(int32_t line) = 0;
};

} // namespace pelmora
