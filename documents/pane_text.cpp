// SPDX-License-Identifier: GPL-3.0-or-later
#include "pane_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace documents {

QString paneText(const QPlainTextEdit& pane) {
    // toPlainText() would also turn no-break spaces into blanks, which the
    // parser must see as part of a word.
    QString text = pane.document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return text;
}

QString selectedPaneText(const QPlainTextEdit& pane) {
    const QTextCursor cursor = pane.textCursor();
    return paneText(pane).mid(cursor.selectionStart(),
                              cursor.selectionEnd() - cursor.selectionStart());
}

} // namespace documents
