// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class App;
class QLabel;

// The About box: the application's name, version and credits.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    frmAbout(const App& app, const QPixmap& icon, QWidget* parent = nullptr);

    // Fills in the name and version before the box is shown.
    void Event_Open();
    void cmdOK_Action();

    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblVersion() const { return lblVersion_; }

private:
    QLabel* label(const QString& name, const QString& text, QRect geometry, int pointSize);

    const App& app_;
    QLabel* lblTitle_;
    QLabel* lblVersion_;
};
