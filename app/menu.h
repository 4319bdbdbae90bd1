// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu_items.h"

#include <QMenuBar>

class QAction;

// The application's one menu bar, built from the menus and items of
// menu_items.h; each carries its object name, by which tests and screen
// readers find it.
class Menu : public QMenuBar {
    Q_OBJECT

public:
    explicit Menu(QWidget* parent = nullptr);

    QAction* item(menus::Item item) const;
    // The item of that object name; nullptr when there is none.
    QAction* item(const QString& name) const;

private:
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();

    QMenu* addNamedMenu(menus::Pulldown name, const QString& caption);
    QAction* addItem(QMenu* menu, menus::Item name, const QString& caption,
                     const QKeySequence& shortcut = QKeySequence());
};
