// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPlainTextEdit;

namespace documents {

// The program pane's text as the user sees it: one line feed for every line
// break shown, and every other character, no-break spaces included, as typed.
// Positions in it are the pane's own cursor positions.
QString paneText(const QPlainTextEdit& pane);

// The selected part of paneText(); empty without a selection.
QString selectedPaneText(const QPlainTextEdit& pane);

} // namespace documents
