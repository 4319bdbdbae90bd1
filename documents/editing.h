// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QPlainTextEdit;

namespace documents {

// The Edit commands on the program pane. They exchange plain text with the
// system clipboard and change the text through the pane, so the pane's
// change notification sees every edit; none of them touches the machine.
void EditCopyProc(QPlainTextEdit& pane);
void EditCutProc(QPlainTextEdit& pane);
void EditPasteProc(QPlainTextEdit& pane);
// Selects the whole text and focuses the pane.
void SelectAll(QPlainTextEdit& pane);

// Selects line `line` (from 1) of the pane's text, its lines ended as the
// parser ends them, and a break at the very end opens none. A missing line is reported
// in a message box ("Line out of range"); a number below 1 does nothing. The
// focus is the caller's.
void GoLineProc(QPlainTextEdit& pane, int32_t line);

// Asks for a line with frmGoToLine, goes there, then focuses the pane.
void GoToLine(QPlainTextEdit& pane);

} // namespace documents
