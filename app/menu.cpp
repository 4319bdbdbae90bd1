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
// whole menu (frmMain::setClassic). Every item starts disabled: the window
// enables what the machine's state allows.
void Menu::Untitled5() {
    QMenu* debug = addNamedMenu(QStringLiteral("mnuDebug"), tr("&Debug"));
    const auto add = [this, debug](const char* name, const QString& caption,
                                   const QKeySequence& shortcut) {
        addItem(debug, QString::fromLatin1(name), caption, shortcut)->setEnabled(false);
    };
    add("mnuDebugRun", tr("&Run"), QKeySequence(Qt::Key_F5));
    add("mnuDebugStep", tr("&Step"), QKeySequence(Qt::Key_F6));
    add("mnuDebugReset", tr("R&eset"), QKeySequence(Qt::Key_F7));
    add("mnuDebugRegisters", tr("Read Re&gisters"), QKeySequence(Qt::Key_F8));
    debug->addSeparator();
    add("mnuDebugStepBack", tr("Step &Back"), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    add("mnuDebugRunBack", tr("Run Bac&k"), QKeySequence(Qt::SHIFT | Qt::Key_F5));
    add("mnuDebugGoToStep", tr("Go &to Step..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    debug->addSeparator();
    add("mnuDebugToggleBreakpoint", tr("Toggle Break&point"), QKeySequence(Qt::Key_F9));
    add("mnuDebugClearBreakpoints", tr("&Clear All Breakpoints"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    debug->addSeparator();
    add("mnuDebugHistory", tr("Run &History"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    add("mnuDebugFlowGraph", tr("&Flow Graph"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
}

void Menu::Untitled4() {
    QMenu* help = addNamedMenu(QStringLiteral("mnuHelp"), tr("&Help"));
    addItem(help, QStringLiteral("mnuHelpContents"), tr("&Contents..."),
            QKeySequence(Qt::CTRL | Qt::Key_F1));
    addItem(help, QStringLiteral("mnuHelpAbout"), tr("&About..."));
}
