// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPainter;
class QPushButton;

namespace documents {

// The prompt of a close with unsaved changes. Its buttons set ButtonPressed
// to "Save", "DontSave" or "Cancel" and hide it; Escape counts as Cancel.
class frmSaveChanges : public QDialog {
    Q_OBJECT

public:
    explicit frmSaveChanges(QWidget* parent);

    QString ButtonPressed;

    void reject() override;

private:
    void Save_Action();
    void DontSave_Action();
    void Cancel_Action();
    void Canvas1_Paint(QPainter& g);
    void press(const QString& button);

    QWidget* Canvas1;
    QLabel* StaticText1;
    QPushButton* DontSave;
    QPushButton* Cancel;
    QPushButton* Save;
};

} // namespace documents
