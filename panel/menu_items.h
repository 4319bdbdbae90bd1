// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

// The menus and items of the menu bar. The bar is built from these and every
// handler, key and enabling names its item by them, so a misspelt item does
// not compile. Each one's object name ("mnuFileOpen"), by which tests and
// screen readers find it, is written once, in menu_items.cpp.
namespace menus {

enum class Pulldown { File, Edit, Options, Debug, Help };

enum class Item {
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    FileQuit,
    EditCut,
    EditCopy,
    EditPaste,
    EditSelectAll,
    EditGotoline,
    OptionsSound,
    OptionsSpeed,
    DebugRun,
    DebugStep,
    DebugReset,
    DebugRegisters,
    DebugStepBack,
    DebugRunBack,
    DebugGoToStep,
    DebugToggleBreakpoint,
    DebugClearBreakpoints,
    DebugHistory,
    DebugFlowGraph,
    HelpContents,
    HelpAbout,
};
inline constexpr int ItemCount = int(Item::HelpAbout) + 1;

QString objectName(Pulldown menu);
QString objectName(Item item);

// The bar's menu or item; nullptr on a bar built without it (a bare bar).
QMenu* find(const QMenuBar& bar, Pulldown menu);
QAction* find(const QMenuBar& bar, Item item);

} // namespace menus
