// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace documents {

// The program pane: a plain-text field whose text leaves and enters exactly
// as it stands. Qt's own field turns no-break spaces into blanks whenever it
// hands text on (the selection a middle click pastes, a drag), which would
// make a faulty "1<no-break space>END" a valid line; here every path keeps
// the characters as the Edit commands do.
class ProgramPane : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ProgramPane(QWidget* parent = nullptr);

    // What a drag and the primary selection carry: the selected text as the
    // pane holds it, as plain text only.
    QMimeData* createMimeDataFromSelection() const override;

protected:
    // A drop and a middle-click paste insert the text unchanged, as Paste
    // does.
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace documents
