// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu.h"

#include "menu_mnemonics.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

Menu::Menu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("Menu"));
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled5();
    Untitled4();
    new MenuMnemonics(*this);
}

QAction* Menu::item(const QString& name) const {
    return findChild<QAction*>(name);
}

QMenu* Menu::addNamedMenu(const QString& name, const QString& caption) {
    QMenu* menu = addMenu(caption);
    menu->setObjectName(name);
    // Screen readers name an open menu by its window title, which a popup
    // never shows; the access key's mark is no part of the name.
    menu->setWindowTitle(QString(caption).remove(QLatin1Char('&')));
    return menu;
}

QAction* Menu::addItem(QMenu* menu, const QString& name, const QString& caption,
                       const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

void Menu::Untitled1() {
    QMenu* file = addNamedMenu(QStringLiteral("mnuFile"), tr("&File"));
    addItem(file, QStringLiteral("mnuFileNew"), tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(file, QStringLiteral("mnuFileOpen"), tr("&Open..."),
            QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(file, QStringLiteral("mnuFileSave"), tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(file, QStringLiteral("mnuFileSaveAs"), tr("Save &As..."));
    QAction* quit = addItem(file, QStringLiteral("mnuFileQuit"), tr("&Quit"),
                            QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Quitting is closing every window, so the main window's close request
    // (and its prompt for unsaved changes) decides.
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
}

void Menu::Untitled2() {
    QMenu* edit = addNamedMenu(QStringLiteral("mnuEdit"), tr("&Edit"));
    addItem(edit, QStringLiteral("mnuEditCut"), tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    addItem(edit, QStringLiteral("mnuEditCopy"), tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(edit, QStringLiteral("mnuEditPaste"), tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    addItem(edit, QStringLiteral("mnuEditSelectAll"), tr("Select &All"),
            QKeySequence(Qt::CTRL | Qt::Key_A));
    edit->addSeparator()->setObjectName(QStringLiteral("UntitledMenu0"));
    addItem(edit, QStringLiteral("mnuEditGotoline"), tr("&Go to line..."));
}

void Menu::Untitled3() {
    QMenu* options = addNamedMenu(QStringLiteral("mnuOptions"), tr("&Options"));
    addItem(options, QStringLiteral("mnuOptionsSound"), tr("&Sound Effects"))->setCheckable(true);
    addItem(options, QStringLiteral("mnuOptionsSpeed"), tr("Set S&peed..."));
}

// The debugging tools, between Options and Help; classic mode hides the
// whole menu (frmMain::setClassic).
void Menu::Untitled5() {
    addNamedMenu(QStringLiteral("mnuDebug"), tr("&Debug"));
}

void Menu::Untitled4() {
    QMenu* help = addNamedMenu(QStringLiteral("mnuHelp"), tr("&Help"));
    addItem(help, QStringLiteral("mnuHelpContents"), tr("&Contents..."),
            QKeySequence(Qt::CTRL | Qt::Key_F1));
    addItem(help, QStringLiteral("mnuHelpAbout"), tr("&About..."));
}
