// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QPainter;
class QPushButton;

namespace documents {

enum class SaveAnswer { Save, DontSave, Cancel };

// The prompt of a close with unsaved changes. Its buttons set ButtonPressed
// and hide it; Escape counts as Cancel.
class frmSaveChanges : public QDialog {
    Q_OBJECT

public:
    explicit frmSaveChanges(QWidget* parent);

    // Empty until a button is pressed.
    std::optional<SaveAnswer> ButtonPressed;

    void reject() override;

private:
    void Save_Action();
    void DontSave_Action();
    void Cancel_Action();
    void Canvas1_Paint(QPainter& g);
    void press(SaveAnswer answer);

    QWidget* Canvas1;
    QLabel* StaticText1;
    QPushButton* DontSave;
    QPushButton* Cancel;
    QPushButton* Save;
};

} // namespace documents
