#include "editing.h"
#include "frm_main.h"

#include <QPlainTextEdit>

namespace panel {

documents::DocumentFiles& frmMain::documentFiles() {
    // Made on first use: the pane it works on exists only once the panel is
    // built.
    if (!documentFiles_)
        documentFiles_ = std::make_unique<documents::DocumentFiles>(
            documents::Host{*this, *txtProg_, machine_.pelmora.Dirty}, *fileDialogs_);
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
