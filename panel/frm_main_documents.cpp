#include "frm_main.h"
#include "pane_text.h"
#include "parser.h"

#include <QPlainTextEdit>

namespace panel {

void frmMain::_mnuFileNew_Action() {}

void frmMain::_mnuFileOpen_Action() {}

void frmMain::_mnuFileSave_Action() {}

void frmMain::_mnuFileSaveAs_Action() {}

void frmMain::_mnuEditCut_Action() {
    txtProg_->cut();
}

void frmMain::_mnuEditCopy_Action() {
    txtProg_->copy();
}

void frmMain::_mnuEditPaste_Action() {
    txtProg_->paste();
}

void frmMain::_mnuEditSelectAll_Action() {
    txtProg_->selectAll();
}

void frmMain::_mnuEditGotoline_Action() {}

void frmMain::txtProg_TextChange() {
    machine_.pelmora.Dirty = true;
}

bool frmMain::Event_CancelClose(bool) {
    return false;
}

void frmMain::GoLineProc(int32_t line) {
    // Every CR and every LF ends a line, as the parser counts them.
    const QString text = documents::paneText(*txtProg_);
    qsizetype start = 0;
    for (int32_t k = 1; k < line; ++k) {
        while (start < text.size() && !parser::isNewline(text[start]))
            ++start;
        if (start >= text.size())
            return;
        ++start;
    }
    if (line < 1 || (line > 1 && start >= text.size()))
        return;
    qsizetype end = start;
    while (end < text.size() && !parser::isNewline(text[end]))
        ++end;
    QTextCursor cursor = txtProg_->textCursor();
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    txtProg_->setTextCursor(cursor);
}

} // namespace panel
