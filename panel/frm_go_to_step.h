// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;

namespace panel {

// Asks for a step of the run's history, first to last. A field that names no
// step the history holds gets a message saying why, and the dialog stays.
class frmGoToStep : public QDialog {
    Q_OBJECT

public:
    frmGoToStep(int64_t first, int64_t last, int64_t current, QWidget* parent);

    // The step chosen, once accepted.
    int64_t step() const { return step_; }

private:
    void cmdOK_Action();
    // Why the field names no step of the history; empty when it does.
    QString fault(const QString& field, int64_t& step) const;

    int64_t first_;
    int64_t last_;
    int64_t step_ = 0;
    QLineEdit* txtStep_ = nullptr;
    QLabel* lblMessage_ = nullptr;
};

} // namespace panel
