// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translators.h"

#include <QApplication>
#include <QPointer>
#include <cstdint>

class Menu;

// The application object: its name and version, and the menu handlers that
// do not depend on the main window.
class App : public QApplication {
    Q_OBJECT

public:
    // language: the user's, for the window's texts; by default English, in
    // which they are written.
    App(int& argc, char** argv, const QLocale& language = QLocale(QLocale::English));
    ~App() override;

    QString Title;
    int32_t Major = 0;
    int32_t Minor = 0;

    // The menu bar, built with the application; the main window shows it.
    Menu* menu() const;

    void Event_Open();
    void Event_EnableMenuItems();
    void _mnuHelpAbout_Action();
    void _mnuFileNew_Action();
    void _mnuHelpContents_Action();

    // Binds the application's handlers to the menu bar's items.
    void bindMenuHandlers();

private:
    // Installed before the menu bar is built, which reads its captions.
    Translators translators_;
    // Null once the main window that took it has deleted it.
    QPointer<Menu> menu_;
};
