// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
class QSlider;
class QTableWidget;

namespace panel {

class frmMain;

// The Run History tool window: a slider over the steps of the run since the
// last load, the step shown with its line and instruction, and a table of
// the steps around it. Moving the slider or choosing a row puts the main
// window's machine and panel in the state after that step. It is a window
// of its own, so the main window keeps its size and its pictures.
class frmHistory : public QWidget {
    Q_OBJECT

public:
    // Rows of the table on each side of the step shown.
    static constexpr int Around = 10;

    explicit frmHistory(frmMain& main);

    QSlider* sldStep() const { return sldStep_; }
    QLabel* lblStep() const { return lblStep_; }
    QLabel* lblLine() const { return lblLine_; }
    QTableWidget* tblSteps() const { return tblSteps_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Follows the history once the event loop is free, so a fast run pays
    // for one refresh between its steps, not one for each change.
    void historyChanged();
    void refresh();
    void fillTable();
    void sldStep_Changed(int value);
    void tblSteps_Chosen(int row);

    frmMain& main_;
    QSlider* sldStep_ = nullptr;
    QLabel* lblStep_ = nullptr;
    QLabel* lblLine_ = nullptr;
    QTableWidget* tblSteps_ = nullptr;
    bool refreshPending_ = false;
};

} // namespace panel
