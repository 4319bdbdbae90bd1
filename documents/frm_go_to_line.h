// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace documents {

// Asks for a line of the program pane and goes there. A number below 1, an
// empty field and text that is no number close it without a word.
class frmGoToLine : public QDialog {
    Q_OBJECT

public:
    frmGoToLine(QPlainTextEdit& pane, QWidget* parent);

private:
    void cmdOK_Action();
    void cmdCancel_Action();

    QPlainTextEdit& pane;
    QLabel* Label1;
    QLineEdit* txtLineNum;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

} // namespace documents
