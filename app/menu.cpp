// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu.h"

#include "menu_mnemonics.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

using menus::Item;
using menus::Pulldown;

// Menus are added in call order, so Debug (Untitled5) sits before Help (Untitled4). MenuMnemonics
// comes last because it styles only the menus that exist by then; it takes the bar as its parent.
Menu::Menu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("Menu"));
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled5();
    Untitled4();
    new MenuMnemonics(*this);
}

QAction* Menu::item(menus::Item item) const {
    return menus::find(*this, item);
}

// The search covers every descendant QAction by object name, so named separators such as
// UntitledMenu0 are found as well as items.
QAction* Menu::item(const QString& name) const {
    return findChild<QAction*>(name);
}

// The bar owns the menu, which is named after its Pulldown; for example, the caption "&File" gives
// the popup the window title "File".
QMenu* Menu::addNamedMenu(menus::Pulldown name, const QString& caption) {
    QMenu* menu = addMenu(caption);
    menu->setObjectName(menus::objectName(name));
    // Screen readers name an open menu by its window title, which a popup
    // never shows; the access key's mark is no part of the name.
    menu->setWindowTitle(QString(caption).remove(QLatin1Char('&')));
    return menu;
}

// The action belongs to the menu, and its object name is what item(const QString&) looks up. The
// default empty shortcut leaves the item without one.
QAction* Menu::addItem(QMenu* menu, menus::Item name, const QString& caption,
                       const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(menus::objectName(name));
    action->setShortcut(shortcut);
    return action;
}

// QuitRole lets a platform that moves Quit into its own application menu still find the item.
void Menu::Untitled1() {
    QMenu* file = addNamedMenu(Pulldown::File, tr("&File"));
    addItem(file, Item::FileNew, tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(file, Item::FileOpen, tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(file, Item::FileSave, tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(file, Item::FileSaveAs, tr("Save &As..."));
    QAction* quit = addItem(file, Item::FileQuit, tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Quitting is closing every window, so the main window's close request
    // (and its prompt for unsaved changes) decides.
    quit->setMenuRole(QAction::QuitRole);
    // If any window refuses to close, the remaining windows stay open and the application keeps
    // running.
    connect(quit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
}

void Menu::Untitled2() {
    QMenu* edit = addNamedMenu(Pulldown::Edit, tr("&Edit"));
    addItem(edit, Item::EditCut, tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    addItem(edit, Item::EditCopy, tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(edit, Item::EditPaste, tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    addItem(edit, Item::EditSelectAll, tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    // The separator gets an object name of its own, so it can be found like the items.
    edit->addSeparator()->setObjectName(QStringLiteral("UntitledMenu0"));
    addItem(edit, Item::EditGotoline, tr("&Go to line..."));
}

void Menu::Untitled3() {
    QMenu* options = addNamedMenu(Pulldown::Options, tr("&Options"));
    // Because the item is checkable, Qt toggles its checked state on each trigger.
    addItem(options, Item::OptionsSound, tr("&Sound Effects"))->setCheckable(true);
    addItem(options, Item::OptionsSpeed, tr("Set S&peed..."));
}

// The debugging tools, between Options and Help; classic mode hides the
// whole menu (frmMain::setClassic). Every item starts disabled: the window
// enables what the machine's state allows.
void Menu::Untitled5() {
    // The lambda disables each item as it is added; no other menu's items start disabled.
    QMenu* debug = addNamedMenu(Pulldown::Debug, tr("&Debug"));
    const auto add = [this, debug](Item name, const QString& caption,
                                   const QKeySequence& shortcut) {
        addItem(debug, name, caption, shortcut)->setEnabled(false);
    };
    add(Item::DebugRun, tr("&Run"), QKeySequence(Qt::Key_F5));
    add(Item::DebugStep, tr("&Step"), QKeySequence(Qt::Key_F6));
    add(Item::DebugReset, tr("R&eset"), QKeySequence(Qt::Key_F7));
    add(Item::DebugRegisters, tr("Read Re&gisters"), QKeySequence(Qt::Key_F8));
    debug->addSeparator();
    add(Item::DebugStepBack, tr("Step &Back"), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    add(Item::DebugRunBack, tr("Run Bac&k"), QKeySequence(Qt::SHIFT | Qt::Key_F5));
    add(Item::DebugGoToStep, tr("Go &to Step..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    debug->addSeparator();
    add(Item::DebugToggleBreakpoint, tr("Toggle Break&point"), QKeySequence(Qt::Key_F9));
    add(Item::DebugClearBreakpoints, tr("&Clear All Breakpoints"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    debug->addSeparator();
    add(Item::DebugHistory, tr("Run &History"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    add(Item::DebugFlowGraph, tr("&Flow Graph"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
}

void Menu::Untitled4() {
    // Help is added last of the pulldowns, so it is the rightmost.
    QMenu* help = addNamedMenu(Pulldown::Help, tr("&Help"));
    addItem(help, Item::HelpContents, tr("&Contents..."), QKeySequence(Qt::CTRL | Qt::Key_F1));
    addItem(help, Item::HelpAbout, tr("&About..."));
}
