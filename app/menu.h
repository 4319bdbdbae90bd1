// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenuBar>

class QAction;

// The application's one menu bar. Every item carries its name, so handlers,
// enabling and the sound setting's check mark find it by name.
class Menu : public QMenuBar {
    Q_OBJECT

public:
    explicit Menu(QWidget* parent = nullptr);

    // The item of that name; nullptr when there is none.
    QAction* item(const QString& name) const;

private:
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();

    QMenu* addNamedMenu(const QString& name, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = QKeySequence());
};
