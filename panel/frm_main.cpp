// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_main.h"

#include "accessibility.h"
#include "application_icon.h"
#include "menu_binding.h"
#include "resource_folders.h"
#include "sound_loader.h"
#include "state.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace {
panel::frmMain* mainWindow = nullptr;
}

panel::frmMain& frmMain() {
    if (!mainWindow) {
        const auto resources =
            std::make_shared<panel::ResourceFolders>(panel::resourceFolderCandidates());
        new panel::frmMain(
            std::make_unique<panel::SoundLoader>(resources, panel::soundLibraryFiles()),
            new QMenuBar, resources);
    }
    return *mainWindow;
}

namespace panel {

frmMain::frmMain(std::unique_ptr<SoundOutput> sound, QMenuBar* menu,
                 std::shared_ptr<ResourceFinder> resources, QWidget* parent)
    : QMainWindow(parent), sound_(std::move(sound)), pictures_(std::move(resources)) {
    installAccessibleFactory();
    if (!mainWindow)
        mainWindow = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(documents::untitledTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(applicationIcon());
    setMenuBar(menu);
    buildPanel();
    accessibility_ = new PanelAccessibility(*this);
    // The window is the panel plus the menu bar, and never changes size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Both timers would only tick idly until first used: a press starts
    // Timer1 and a Run starts Timer2, so neither runs before.
    Timer1_.setInterval(1000);
    connect(&Timer1_, &QTimer::timeout, this, &frmMain::Timer1_Action);
    Timer2_.setInterval(1000);
    connect(&Timer2_, &QTimer::timeout, this, &frmMain::Timer2_Action);
    connect(&runBack_, &QTimer::timeout, this, &frmMain::RunBack_Action);

    bindMenuHandlers();
    bindBreakpointItems();
}

frmMain::~frmMain() {
    if (mainWindow == this)
        mainWindow = nullptr;
}

void frmMain::Event_Open() {
    lblVersion_->setText(QCoreApplication::applicationVersion());
    pelmora::openMachine(machine_);
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r) {
        btnInc1_[r]->takePicture(*imgPlus_on());
        btnDec1_[r]->takePicture(*imgMinus_on());
        btnIncDown_[r] = false;
        btnDecDown_[r] = false;
    }
    btnScrollUp_->takePicture(*imgUp_on());
    btnScrollDown_->takePicture(*imgDown_on());
    btnRun1_->takePicture(*imgRun_on());
    btnStep_->takePicture(*imgStep_on());
    btnReset_->takePicture(*imgReset_on());
    btnScrollUpDown_ = btnScrollDownDown_ = btnRunDown_ = btnStepDown_ = btnResetDown_ = false;
    btnStep_->setEnabled(false);
    for (int32_t row = 0; row < pelmora::ListingRows; ++row)
        clearLine(row);
    DrawBullets();
    if (QAction* sound = menuItem(QStringLiteral("mnuOptionsSound")))
        sound->setChecked(true);
    txtProg_->setFocus();
}

void frmMain::bindMenuHandlers() {
    QMenuBar* bar = menuBar();
    const std::pair<const char*, void (frmMain::*)()> handlers[] = {
        {"mnuOptionsSound", &frmMain::_mnuOptionsSound_Action},
        {"mnuOptionsSpeed", &frmMain::_mnuOptionsSpeed_Action},
        {"mnuEditSelectAll", &frmMain::_mnuEditSelectAll_Action},
        {"mnuEditGotoline", &frmMain::_mnuEditGotoline_Action},
        {"mnuFileNew", &frmMain::_mnuFileNew_Action},
        {"mnuEditCopy", &frmMain::_mnuEditCopy_Action},
        {"mnuEditCut", &frmMain::_mnuEditCut_Action},
        {"mnuEditPaste", &frmMain::_mnuEditPaste_Action},
        {"mnuFileOpen", &frmMain::_mnuFileOpen_Action},
        {"mnuFileSaveAs", &frmMain::_mnuFileSaveAs_Action},
        {"mnuFileSave", &frmMain::_mnuFileSave_Action},
        {"mnuDebugFlowGraph", &frmMain::_mnuDebugFlowGraph_Action},
        {"mnuDebugRun", &frmMain::_mnuDebugRun_Action},
        {"mnuDebugStep", &frmMain::_mnuDebugStep_Action},
        {"mnuDebugReset", &frmMain::_mnuDebugReset_Action},
        {"mnuDebugRegisters", &frmMain::_mnuDebugRegisters_Action},
        {"mnuDebugStepBack", &frmMain::_mnuDebugStepBack_Action},
        {"mnuDebugRunBack", &frmMain::_mnuDebugRunBack_Action},
        {"mnuDebugGoToStep", &frmMain::_mnuDebugGoToStep_Action},
        {"mnuDebugHistory", &frmMain::_mnuDebugHistory_Action},
    };
    for (const auto& [item, handler] : handlers)
        menus::bindWindowHandler(*bar, QString::fromLatin1(item), this,
                                 [this, handler = handler] { (this->*handler)(); });
    for (const char* item : {"mnuDebugRun", "mnuDebugReset", "mnuDebugRegisters"})
        if (QAction* action = menuItem(QString::fromLatin1(item)))
            action->setEnabled(true);
    bindClassicKeys();
    for (QMenu* menu : bar->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &frmMain::Event_EnableMenuItems);
    // Its shortcut works before the Debug menu is ever opened.
    if (QAction* graph = menuItem(QStringLiteral("mnuDebugFlowGraph")))
        graph->setEnabled(true);
    // The pane's editing keys and context menu run the Edit items (see
    // eventFilter and txtProg_ContextMenu).
    txtProg_->installEventFilter(this);
    txtProg_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtProg_, &QWidget::customContextMenuRequested, this, &frmMain::txtProg_ContextMenu);
}

void frmMain::bindClassicKeys() {
    // The menu items' own keys; each shortcut is enabled only while the
    // items are hidden, so a key never has two owners.
    const std::pair<const char*, void (frmMain::*)()> keys[] = {
        {"mnuDebugRun", &frmMain::_mnuDebugRun_Action},
        {"mnuDebugStep", &frmMain::_mnuDebugStep_Action},
        {"mnuDebugReset", &frmMain::_mnuDebugReset_Action},
        {"mnuDebugRegisters", &frmMain::_mnuDebugRegisters_Action},
    };
    for (const auto& [item, handler] : keys) {
        const QAction* action = menuItem(QString::fromLatin1(item));
        if (!action)
            continue;
        auto* key = new QShortcut(action->shortcut(), this);
        key->setEnabled(false);
        connect(key, &QShortcut::activated, this, handler);
        classicKeys_.push_back(key);
    }
}

void frmMain::setClassic(bool on) {
    classic_ = on;
    for (QShortcut* key : classicKeys_)
        key->setEnabled(on);
    if (QMenu* debug = menuBar()->findChild<QMenu*>(QStringLiteral("mnuDebug"))) {
        debug->menuAction()->setVisible(!on);
        for (QAction* item : debug->actions())
            item->setVisible(!on);
    }
    enableBreakpointItems();
    drawBreakpointMarks();
}

QAction* frmMain::menuItem(const QString& name) const {
    return menuBar()->findChild<QAction*>(name);
}

void frmMain::Event_EnableMenuItems() {
    if (!isActiveWindow())
        return;
    for (const char* item : {"mnuFileSave", "mnuFileSaveAs", "mnuEditCut", "mnuEditCopy",
                             "mnuEditPaste", "mnuEditSelectAll", "mnuEditGotoline",
                             "mnuOptionsSound", "mnuOptionsSpeed", "mnuDebugFlowGraph"})
        if (QAction* action = menuItem(QString::fromLatin1(item)))
            action->setEnabled(true);
}

void frmMain::_mnuOptionsSound_Action() {
    if (QAction* sound = menuItem(QStringLiteral("mnuOptionsSound")))
        sound->setChecked(!sound->isChecked());
}

void frmMain::Play_Sound(int32_t t) {
    // The check mark is the setting: read it at every request, so a change
    // during a run is heard from the next step on.
    const QAction* setting = menuItem(QStringLiteral("mnuOptionsSound"));
    if (!setting || !setting->isChecked() || t < 0 || t > 3)
        return;
    sound_->play(t);
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
}

void frmMain::Event_Close() {
    QCoreApplication::exit(0);
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        showTitleAsIs();
}

void frmMain::showTitleAsIs() {
    // Qt reads "[*]" in a title as the place of a modified mark and drops it;
    // the title names a file, which may hold exactly these characters.
    if (QWindow* handle = windowHandle())
        handle->setTitle(windowTitle());
}

void frmMain::showEvent(QShowEvent* event) {
    showTitleAsIs();
    QMainWindow::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace panel
