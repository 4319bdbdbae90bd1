// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing.h"
#include "frm_main.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>

namespace panel {

documents::DocumentFiles& frmMain::documentFiles() {
    // Made on first use: the pane it works on exists only once the panel is
    // built.
    if (!documentFiles_) {
        documentFiles_ = std::make_unique<documents::DocumentFiles>(
            documents::Host{*this, *txtProg_, machine_.pelmora.Dirty}, *fileDialogs_);
        // Breakpoints belong to the program they were set in.
        documentFiles_->setReplacedHandler([this] { clearBreakpoints(); });
    }
    return *documentFiles_;
}

void frmMain::setFileDialogs(std::unique_ptr<documents::FileDialogs> dialogs) {
    documentFiles_.reset();
    fileDialogs_ = std::move(dialogs);
}

void frmMain::_mnuFileNew_Action() {
    documentFiles().FileNew();
}

void frmMain::_mnuFileOpen_Action() {
    documentFiles().FileOpenProc();
}

void frmMain::_mnuFileSave_Action() {
    documentFiles().FileSave();
}

void frmMain::_mnuFileSaveAs_Action() {
    documentFiles().FileSaveAs();
}

void frmMain::_mnuEditCut_Action() {
    documents::EditCutProc(*txtProg_);
}

void frmMain::_mnuEditCopy_Action() {
    documents::EditCopyProc(*txtProg_);
}

void frmMain::_mnuEditPaste_Action() {
    documents::EditPasteProc(*txtProg_);
}

void frmMain::_mnuEditSelectAll_Action() {
    documents::SelectAll(*txtProg_);
}

void frmMain::_mnuEditGotoline_Action() {
    documents::GoToLine(*txtProg_);
}

QAction* frmMain::editItemFor(const QKeyEvent& key) const {
    // The pane has copy and paste keys of its own, which would bypass the Edit
    // commands (and turn no-break spaces into blanks on the clipboard).
    static const std::pair<QKeySequence::StandardKey, menus::Item> EditKeys[] = {
        {QKeySequence::Cut, menus::Item::EditCut},
        {QKeySequence::Copy, menus::Item::EditCopy},
        {QKeySequence::Paste, menus::Item::EditPaste},
        {QKeySequence::SelectAll, menus::Item::EditSelectAll},
    };
    const QKeySequence pressed(key.keyCombination());
    for (const auto& [standard, name] : EditKeys) {
        QAction* item = menuItem(name);
        if (item && (key.matches(standard) || item->shortcut() == pressed))
            return item;
    }
    return nullptr;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != txtProg_ || (type != QEvent::ShortcutOverride && type != QEvent::KeyPress))
        return QMainWindow::eventFilter(watched, event);
    QAction* item = editItemFor(*static_cast<QKeyEvent*>(event));
    if (!item)
        return false;
    // An override the pane does not accept leaves the key to the item's
    // shortcut; a key that is no shortcut of the item arrives as a press.
    if (type == QEvent::KeyPress)
        item->trigger();
    return true;
}

void frmMain::txtProg_ContextMenu(const QPoint& pos) {
    // Its Cut, Copy, Paste and Select All would go past the Edit commands,
    // as the pane's keys would.
    static const std::pair<const char*, menus::Item> EditEntries[] = {
        {"edit-cut", menus::Item::EditCut},
        {"edit-copy", menus::Item::EditCopy},
        {"edit-paste", menus::Item::EditPaste},
        {"select-all", menus::Item::EditSelectAll},
    };
    const std::unique_ptr<QMenu> menu(txtProg_->createStandardContextMenu());
    for (const auto& [entry, name] : EditEntries) {
        QAction* own = menu->findChild<QAction*>(QString::fromLatin1(entry));
        QAction* item = menuItem(name);
        if (!own || !item)
            continue;
        disconnect(own, &QAction::triggered, nullptr, nullptr);
        connect(own, &QAction::triggered, item, &QAction::trigger);
    }
    menu->exec(txtProg_->viewport()->mapToGlobal(pos));
}

void frmMain::txtProg_TextChange() {
    machine_.pelmora.Dirty = true;
}

bool frmMain::Event_CancelClose(bool) {
    return documentFiles().CancelClose();
}

void frmMain::GoLineProc(int32_t line) {
    documents::GoLineProc(*txtProg_, line);
}

} // namespace panel
