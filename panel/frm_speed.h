// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringView>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace panel {

class Announcement;

// Reads the run delay typed into the speed dialog: decimal digits with an
// optional fraction ("2.5", ".5", "5."), blanks around them allowed. A value
// above 0 becomes whole milliseconds, rounded to the nearest but never below
// 1 (so a run always advances) and at most 2147483647. Anything else, 0
// included, reads as nothing.
std::optional<int32_t> parseDelay(QStringView text);

// The modal dialog of Options > Set Speed...: shows the run delay and stores
// a new one on OK.
class frmSpeed final : public QDialog {
    Q_OBJECT

public:
    frmSpeed(int32_t& pel_interval, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* txtSpeed;
    QLabel* Label2;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void Event_Open();
    void cmdOK_Action();
    void cmdCancel_Action();

    // What a screen reader hears of a refused value, which the dialog itself
    // leaves unanswered.
    Announcement* refusal() const { return refusal_; }

private:
    int32_t& pel_interval_;
    Announcement* refusal_;
};

} // namespace panel
