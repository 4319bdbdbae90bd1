// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_pane.h"

#include "pane_text.h"

#include <QMimeData>

namespace documents {

ProgramPane::ProgramPane(QWidget* parent) : QPlainTextEdit(parent) {}

QMimeData* ProgramPane::createMimeDataFromSelection() const {
    // Only plain text is set, so no second copy of the selection in another form travels with it.
    auto* data = new QMimeData;
    data->setText(selectedPaneText(*this));
    return data;
}

void ProgramPane::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText())
        return;
    // Inserting through the cursor makes the insertion one undoable step.
    textCursor().insertText(source->text());
    ensureCursorVisible();
}

} // namespace documents
