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
// The first frmMain built; the free function frmMain() returns it, building one on first use.
panel::frmMain* mainWindow = nullptr;
}

// Builds the main window on first use, with sound loaded from the resource folders and a new menu
// bar; the constructor records the new window in mainWindow, which is what is returned.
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
    // A second frmMain leaves mainWindow pointing at the first.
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
    // Only the shared window clears the pointer, so destroying a second one leaves the first
    // reachable.
    if (mainWindow == this)
        mainWindow = nullptr;
}

// Puts the panel in its opening state: every button shows its "on" picture with no press held,
// Step starts disabled, the listing is blank, the bullets are drawn, sound is on and the focus is
// in the program text.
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
    if (QAction* sound = menuItem(menus::Item::OptionsSound))
        sound->setChecked(true);
    txtProg_->setFocus();
}

void frmMain::bindMenuHandlers() {
    QMenuBar* bar = menuBar();
    // Menu items paired with their handlers, each bound through menus::bindWindowHandler with a
    // lambda around the member pointer.
    const std::pair<menus::Item, void (frmMain::*)()> handlers[] = {
        {menus::Item::OptionsSound, &frmMain::_mnuOptionsSound_Action},
        {menus::Item::OptionsSpeed, &frmMain::_mnuOptionsSpeed_Action},
        {menus::Item::EditSelectAll, &frmMain::_mnuEditSelectAll_Action},
        {menus::Item::EditGotoline, &frmMain::_mnuEditGotoline_Action},
        {menus::Item::FileNew, &frmMain::_mnuFileNew_Action},
        {menus::Item::EditCopy, &frmMain::_mnuEditCopy_Action},
        {menus::Item::EditCut, &frmMain::_mnuEditCut_Action},
        {menus::Item::EditPaste, &frmMain::_mnuEditPaste_Action},
        {menus::Item::FileOpen, &frmMain::_mnuFileOpen_Action},
        {menus::Item::FileSaveAs, &frmMain::_mnuFileSaveAs_Action},
        {menus::Item::FileSave, &frmMain::_mnuFileSave_Action},
        {menus::Item::DebugFlowGraph, &frmMain::_mnuDebugFlowGraph_Action},
        {menus::Item::DebugRun, &frmMain::_mnuDebugRun_Action},
        {menus::Item::DebugStep, &frmMain::_mnuDebugStep_Action},
        {menus::Item::DebugReset, &frmMain::_mnuDebugReset_Action},
        {menus::Item::DebugRegisters, &frmMain::_mnuDebugRegisters_Action},
        {menus::Item::DebugStepBack, &frmMain::_mnuDebugStepBack_Action},
        {menus::Item::DebugRunBack, &frmMain::_mnuDebugRunBack_Action},
        {menus::Item::DebugGoToStep, &frmMain::_mnuDebugGoToStep_Action},
        {menus::Item::DebugHistory, &frmMain::_mnuDebugHistory_Action},
    };
    for (const auto& [item, handler] : handlers)
        menus::bindWindowHandler(*bar, item, this,
                                 [this, handler = handler] { (this->*handler)(); });
    using menus::Item;
    // These three are enabled from the start, while the others wait for Event_EnableMenuItems when
    // a menu opens.
    for (Item item : {Item::DebugRun, Item::DebugReset, Item::DebugRegisters})
        if (QAction* action = menuItem(item))
            action->setEnabled(true);
    bindClassicKeys();
    // Every menu, submenus included, enables its items just before it shows.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &frmMain::Event_EnableMenuItems);
    // Its shortcut works before the Debug menu is ever opened.
    if (QAction* graph = menuItem(menus::Item::DebugFlowGraph))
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
    const std::pair<menus::Item, void (frmMain::*)()> keys[] = {
        {menus::Item::DebugRun, &frmMain::_mnuDebugRun_Action},
        {menus::Item::DebugStep, &frmMain::_mnuDebugStep_Action},
        {menus::Item::DebugReset, &frmMain::_mnuDebugReset_Action},
        {menus::Item::DebugRegisters, &frmMain::_mnuDebugRegisters_Action},
    };
    // Each shortcut copies the item's current key; an item that is not found gets none.
    for (const auto& [item, handler] : keys) {
        const QAction* action = menuItem(item);
        if (!action)
            continue;
        auto* key = new QShortcut(action->shortcut(), this);
        key->setEnabled(false);
        // Connected straight to the handler rather than to the action, so it still works while the
        // action is hidden and cannot be triggered.
        connect(key, &QShortcut::activated, this, handler);
        classicKeys_.push_back(key);
    }
}

// Classic mode hides the Debug menu and its items and lets the stand-alone shortcuts carry their
// keys; turning it off does the reverse.
void frmMain::setClassic(bool on) {
    classic_ = on;
    for (QShortcut* key : classicKeys_)
        key->setEnabled(on);
    if (QMenu* debug = menus::find(*menuBar(), menus::Pulldown::Debug)) {
        debug->menuAction()->setVisible(!on);
        for (QAction* item : debug->actions())
            item->setVisible(!on);
    }
    enableBreakpointItems();
    drawBreakpointMarks();
}

QAction* frmMain::menuItem(menus::Item item) const {
    return menus::find(*menuBar(), item);
}

void frmMain::Event_EnableMenuItems() {
    // Runs on every menu's aboutToShow; items are only ever enabled here, never disabled.
    if (!isActiveWindow())
        return;
    using menus::Item;
    for (Item item : {Item::FileSave, Item::FileSaveAs, Item::EditCut, Item::EditCopy,
                      Item::EditPaste, Item::EditSelectAll, Item::EditGotoline, Item::OptionsSound,
                      Item::OptionsSpeed, Item::DebugFlowGraph})
        if (QAction* action = menuItem(item))
            action->setEnabled(true);
}

void frmMain::_mnuOptionsSound_Action() {
    if (QAction* sound = menuItem(menus::Item::OptionsSound))
        sound->setChecked(!sound->isChecked());
}

void frmMain::Play_Sound(int32_t t) {
    // The check mark is the setting: read it at every request, so a change
    // during a run is heard from the next step on.
    const QAction* setting = menuItem(menus::Item::OptionsSound);
    // Only sound numbers 0 to 3 play; any other number, an unchecked mark or a missing Sound item
    // plays nothing.
    if (!setting || !setting->isChecked() || t < 0 || t > 3)
        return;
    sound_->play(t);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A true answer from Event_CancelClose(false) keeps the window: the close is ignored and the
    // program goes on.
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    event->accept();
    // An accepted close also ends the event loop with exit code 0.
    Event_Close();
}

void frmMain::Event_Close() {
    QCoreApplication::exit(0);
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Every title change is pushed again to the native window, so the "[*]" handling noted below
    // cannot drop characters from it.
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
    // The native window may not exist before the first show, so the title is set here as well as
    // on each change.
    showTitleAsIs();
    QMainWindow::showEvent(event);
    // Centred only on the first show; later shows keep wherever the user moved the window.
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* screen = this->screen()) {
        // The frame, title bar included, is centred on the screen's available area, which leaves
        // out parts such as a taskbar, and the window is then moved to the frame's top left
        // corner.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace panel
