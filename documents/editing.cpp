// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing.h"

#include "frm_go_to_line.h"
#include "message_box.h"
#include "pane_text.h"
#include "parser.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace documents {

namespace {

// Offsets into paneText() are the pane's own cursor positions, so a
// character outside the Basic Multilingual Plane counts as the pane counts it.
void select(QPlainTextEdit& pane, qsizetype start, qsizetype end) {
    // Starts from the pane's own cursor and moves both its ends, so the anchor sits at start and
    // the cursor at end.
    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    pane.setTextCursor(cursor);
}

// Returns the position of the first character that the parser treats as a line break at or after
// from, or the text's length when there is none.
qsizetype lineEnd(const QString& text, qsizetype from) {
    while (from < text.size() && !parser::isNewline(text[from]))
        ++from;
    return from;
}

} // namespace

void EditCopyProc(QPlainTextEdit& pane) {
    // The pane's text form of the selection, not the selection's raw characters, goes to the
    // clipboard.
    QGuiApplication::clipboard()->setText(selectedPaneText(pane));
}

void EditCutProc(QPlainTextEdit& pane) {
    EditCopyProc(pane);
    // Removed through the pane's cursor, so the pane sees the edit as a change.
    pane.textCursor().removeSelectedText();
}

void EditPasteProc(QPlainTextEdit& pane) {
    // Replaces any selection, with the same change notification as typing.
    pane.textCursor().insertText(QGuiApplication::clipboard()->text());
}

void SelectAll(QPlainTextEdit& pane) {
    pane.selectAll();
    pane.setFocus();
}

void GoLineProc(QPlainTextEdit& pane, int32_t line) {
    if (line < 1)
        return;
    const QString text = paneText(pane);
    qsizetype start = 0;
    // Steps over line - 1 breaks; lineEndLength lets a break of more than one character count as
    // one.
    for (int32_t k = line; k > 1; --k) {
        const qsizetype brk = lineEnd(text, start);
        const qsizetype next = brk + parser::lineEndLength(text, brk);
        if (brk >= text.size() || next >= text.size()) {
            showWarning(pane.window(), QCoreApplication::translate("Editing", "Line out of range"));
            return;
        }
        start = next;
    }
    // The selection stops before the line's break.
    select(pane, start, lineEnd(text, start));
}

void GoToLine(QPlainTextEdit& pane) {
    frmGoToLine dialog(pane, pane.window());
    dialog.exec();
    // The focus returns to the pane whether the dialog was answered with OK or cancelled.
    pane.setFocus();
}

} // namespace documents
