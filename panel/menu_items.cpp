// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_items.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace menus {

namespace {

// A switch without a default: a menu or item added without a name is a
// compile error.
const char* nameOf(Pulldown menu) {
    // Each case returns a string literal, so the pointer stays valid for the whole run and can be
    // converted at any time.
    switch (menu) {
    case Pulldown::File:
        return "mnuFile";
    case Pulldown::Edit:
        return "mnuEdit";
    case Pulldown::Options:
        return "mnuOptions";
    case Pulldown::Debug:
        return "mnuDebug";
    case Pulldown::Help:
        return "mnuHelp";
    }
    // This is reached only for a value outside the enumeration, such as one cast from an
    // out-of-range integer.
    return "";
}

// Each name must differ from every other object name under the bar, because find() returns the
// first object whose name matches.
const char* nameOf(Item item) {
    switch (item) {
    case Item::FileNew:
        return "mnuFileNew";
    case Item::FileOpen:
        return "mnuFileOpen";
    case Item::FileSave:
        return "mnuFileSave";
    case Item::FileSaveAs:
        return "mnuFileSaveAs";
    case Item::FileQuit:
        return "mnuFileQuit";
    case Item::EditCut:
        return "mnuEditCut";
    case Item::EditCopy:
        return "mnuEditCopy";
    case Item::EditPaste:
        return "mnuEditPaste";
    case Item::EditSelectAll:
        return "mnuEditSelectAll";
    case Item::EditGotoline:
        return "mnuEditGotoline";
    case Item::OptionsSound:
        return "mnuOptionsSound";
    case Item::OptionsSpeed:
        return "mnuOptionsSpeed";
    case Item::DebugRun:
        return "mnuDebugRun";
    case Item::DebugStep:
        return "mnuDebugStep";
    case Item::DebugReset:
        return "mnuDebugReset";
    case Item::DebugRegisters:
        return "mnuDebugRegisters";
    case Item::DebugStepBack:
        return "mnuDebugStepBack";
    case Item::DebugRunBack:
        return "mnuDebugRunBack";
    case Item::DebugGoToStep:
        return "mnuDebugGoToStep";
    case Item::DebugToggleBreakpoint:
        return "mnuDebugToggleBreakpoint";
    case Item::DebugClearBreakpoints:
        return "mnuDebugClearBreakpoints";
    case Item::DebugHistory:
        return "mnuDebugHistory";
    case Item::DebugFlowGraph:
        return "mnuDebugFlowGraph";
    case Item::HelpContents:
        return "mnuHelpContents";
    case Item::HelpAbout:
        return "mnuHelpAbout";
    }
    // As above, this is reached only for a value that names no item.
    return "";
}

} // namespace

// The names are plain ASCII, so a Latin-1 conversion gives them unchanged.
QString objectName(Pulldown menu) {
    return QString::fromLatin1(nameOf(menu));
}

QString objectName(Item item) {
    return QString::fromLatin1(nameOf(item));
}

// By default, findChild searches all of the bar's descendants, so a menu nested at any depth is
// found.
QMenu* find(const QMenuBar& bar, Pulldown menu) {
    return bar.findChild<QMenu*>(objectName(menu));
}

// Actions live inside the menus rather than on the bar itself, so this relies on the same
// recursive search. It gives nullptr when no action carries the name.
QAction* find(const QMenuBar& bar, Item item) {
    return bar.findChild<QAction*>(objectName(item));
}

} // namespace menus
