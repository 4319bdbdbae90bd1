// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "breakpoints.h"
#include "canvas.h"
#include "display.h"
#include "document_files.h"
#include "file_dialogs.h"
#include "menu_items.h"
#include "pictures.h"
#include "run_history.h"
#include "sound_output.h"
#include "state.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

class QKeyEvent;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QShortcut;

namespace flow {
class FlowGraphView;
class frmFlowGraph;
} // namespace flow

namespace panel {

class PanelAccessibility;
class frmHistory;

// The application's one document window: the machine panel on the left, the
// program pane on the right, the status line below. It owns the machine and
// shows it to the core through the Display interface.
class frmMain : public QMainWindow, public pelmora::Display {
    Q_OBJECT

public:
    // menu is the application's menu bar, shared with the application object;
    // resources gives the pictures (without them the panel is blank).
    frmMain(std::unique_ptr<SoundOutput> sound, QMenuBar* menu,
            std::shared_ptr<ResourceFinder> resources, QWidget* parent = nullptr);
    ~frmMain() override;

    Machine& machine() { return machine_; }
    pelmora::Breakpoints& breakpoints() { return breakpoints_; }
    // The program line whose listing row is lit; -1 when none is.
    int32_t litLine() const { return litLine_; }
    // The program line the listing's keyboard focus stands on: the line the
    // arrow keys moved to, else the lit line, else the line in the listing's
    // top row; -1 when the listing is empty.
    int32_t listingFocusLine() const;
    Pictures& pictures() { return pictures_; }

    // The start state, run once after the window is built.
    void Event_Open();

    // Classic mode: the window exactly as it is without the debugging tools.
    // The Debug menu and its items are hidden (a hidden item's shortcut does
    // nothing), and the tools' keys, clicks and marks are off.
    void setClassic(bool on);
    bool classic() const { return classic_; }

    // Controls, by name (and index for control arrays).
    QPlainTextEdit* txtProg() const { return txtProg_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QLabel* Status() const { return Status_; }
    Canvas* btnRun1() const { return btnRun1_; }
    Canvas* btnStep() const { return btnStep_; }
    Canvas* btnReset() const { return btnReset_; }
    Canvas* btnScrollUp() const { return btnScrollUp_; }
    Canvas* btnScrollDown() const { return btnScrollDown_; }
    Canvas* imgBullet(int n) const { return imgBullet_[n]; }
    Canvas* btnInc1(int r) const { return btnInc1_[r]; }
    Canvas* btnDec1(int r) const { return btnDec1_[r]; }
    Canvas* imgLine0(int row) const { return listing_[0][row]; }
    Canvas* imgLine1(int row) const { return listing_[1][row]; }
    Canvas* imgOp(int row) const { return listing_[2][row]; }
    Canvas* imgReg(int row) const { return listing_[3][row]; }
    Canvas* imgLP0(int row) const { return listing_[4][row]; }
    Canvas* imgLP1(int row) const { return listing_[5][row]; }
    Canvas* imgLN0(int row) const { return listing_[6][row]; }
    Canvas* imgLN1(int row) const { return listing_[7][row]; }
    QTimer* Timer1() { return &Timer1_; }
    QTimer* Timer2() { return &Timer2_; }

    // Template canvases: hidden holders of the panel's pictures.
    Canvas* imgRun_on() const { return tmpl_.run[0]; }
    Canvas* imgRun_off() const { return tmpl_.run[1]; }
    Canvas* imgStep_on() const { return tmpl_.step[0]; }
    Canvas* imgStep_off() const { return tmpl_.step[1]; }
    Canvas* imgReset_on() const { return tmpl_.reset[0]; }
    Canvas* imgReset_off() const { return tmpl_.reset[1]; }
    Canvas* imgUp_on() const { return tmpl_.up[0]; }
    Canvas* imgUp_off() const { return tmpl_.up[1]; }
    Canvas* imgDown_on() const { return tmpl_.down[0]; }
    Canvas* imgDown_off() const { return tmpl_.down[1]; }
    Canvas* imgPlus_on() const { return tmpl_.plus[0]; }
    Canvas* imgPlus_off() const { return tmpl_.plus[1]; }
    Canvas* imgMinus_on() const { return tmpl_.minus[0]; }
    Canvas* imgMinus_off() const { return tmpl_.minus[1]; }
    Canvas* imgBlt_on() const { return tmpl_.blt[0]; }
    Canvas* imgBlt_off() const { return tmpl_.blt[1]; }
    Canvas* imgINC(int h) const { return tmpl_.inc[h]; }
    Canvas* imgDEB(int h) const { return tmpl_.deb[h]; }
    Canvas* imgEND(int h) const { return tmpl_.end[h]; }
    Canvas* imgNoOp() const { return tmpl_.noOp; }
    Canvas* imgLCD(int i) const { return tmpl_.lcd[i]; }
    Canvas* imgNone() const { return tmpl_.none; }

    // Pressed flags.
    bool btnIncDown(int r) const { return btnIncDown_[r]; }
    bool btnDecDown(int r) const { return btnDecDown_[r]; }
    bool btnRunDown() const { return btnRunDown_; }
    bool btnStepDown() const { return btnStepDown_; }
    bool btnResetDown() const { return btnResetDown_; }
    bool btnScrollUpDown() const { return btnScrollUpDown_; }
    bool btnScrollDownDown() const { return btnScrollDownDown_; }

    // Pressed-button feedback: a press shows the pressed picture until the
    // next firing of Timer1; a release shows the normal one at once.
    void btnInc_MouseDown(int32_t r);
    void btnDec_MouseDown(int32_t r);
    void btnRun_MouseDown();
    void btnStep_MouseDown();
    void btnReset_MouseDown();
    void btnScrollUp_MouseDown();
    void btnScrollDown_MouseDown();
    void btnInc_MouseUp(int32_t r);
    void btnScrollUp_MouseUp();
    void btnScrollDown_MouseUp();
    void Timer1_Action();

    // Register panel.
    void btnInc_Click(int32_t r) override;
    void btnDec_Click(int32_t r) override;
    void AddBullet(int32_t r);
    void RemoveBullet(int32_t r);
    void DrawRegister(int32_t r);
    void DrawBullets();
    void btnInc1_MouseDown(int r);
    void btnInc1_MouseUp(int r);
    void btnDec1_MouseDown(int r);
    void imgBullet_MouseDown(int n);

    // Program listing.
    void clearLine(int32_t row);
    void drawLine(const Instruction& ins, int32_t row, int32_t h);
    void drawProgram(int32_t start);
    void initializeDrawProgram();
    // Redraws a program loaded again by Reset, keeping the scroll position
    // where the program still reaches it.
    void drawReloadedProgram();
    void select_line(int32_t line) override;
    void deselect_line(int32_t line) override;
    void btnScrollUp_Click();
    void btnScrollDown_Click();

    // Sound effects.
    void Play_Sound(int32_t t) override;

    // Run control.
    void btnRun1_MouseDown();
    void btnStep_Click();
    void btnReset_click();
    void Timer2_Action();

    // The rest of what the core needs from the window.
    void setRunTimerPeriod(int32_t ms) override;
    void setStepEnabled(bool enabled) override;
    void setStatus(const QString& text) override;
    void showFault(const error& e, pelmora::FaultStage stage) override;
    QString programText() const override;
    void focusProgram() override;
    void GoLineProc(int32_t line) override;

    // Breakpoints: a run stops before a line that has one. None of it works
    // in classic mode.
    void toggleBreakpoint(int32_t line);
    void clearBreakpoints();
    void _mnuDebugToggleBreakpoint_Action();
    void _mnuDebugClearBreakpoints_Action();
    // The mark beside a listing row's line number.
    Canvas* imgMark(int row) const { return marks_[size_t(row)]; }
    Canvas* imgBreakpoint() const { return markTemplate_; }
    // The run since the last load; the panel shows its step current().
    const pelmora::RunHistory& history() const { return history_; }
    // Puts the machine and the panel in the state after step n, as a run
    // straight to it leaves them, and says so; false, with nothing changed,
    // when the history does not hold step n.
    bool goToStep(int64_t n);
    bool runningBack() const { return runBack_.isActive(); }
    // The student set a register by hand: the history goes on from here.
    void registersEdited();
    // Steps since the machine last stood at line 1 by a Reset, a halt or
    // the start.
    int stepCount() const { return steps_; }

    // Menu handlers.
    void _mnuDebugStepBack_Action();
    void _mnuDebugRunBack_Action();
    void _mnuDebugGoToStep_Action();
    void _mnuDebugHistory_Action();
    void _mnuOptionsSound_Action();
    void _mnuOptionsSpeed_Action();
    void _mnuFileNew_Action();
    void _mnuFileOpen_Action();
    void _mnuFileSave_Action();
    void _mnuFileSaveAs_Action();
    void _mnuEditCut_Action();
    void _mnuEditCopy_Action();
    void _mnuEditPaste_Action();
    void _mnuEditSelectAll_Action();
    void _mnuEditGotoline_Action();
    void _mnuDebugFlowGraph_Action();
    void _mnuDebugRun_Action();
    void _mnuDebugStep_Action();
    void _mnuDebugReset_Action();
    void _mnuDebugRegisters_Action();
    void Event_EnableMenuItems();

    void txtProg_TextChange();
    // The pane's own context menu, its editing entries running the Edit items.
    void txtProg_ContextMenu(const QPoint& pos);
    // The program document behind the File menu and the close request.
    documents::DocumentFiles& documentFiles();
    // Replaces the file dialogs (tests answer their own); the document
    // starts afresh.
    void setFileDialogs(std::unique_ptr<documents::FileDialogs> dialogs);
    // Answers true to refuse the close.
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();

signals:
    // A Run or Reset loaded the pane's text without a fault.
    void programLoaded();
    // The listing lit another line, or none (-1).
    void litLineChanged(int32_t line);
    // A breakpoint was set or cleared.
    void breakpointsChanged();
    // The history grew, was cut, or the panel moved to another of its steps.
    void historyChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One step of the machine, counted: answers the steps since line 1, this
    // one included.
    int stepOnce();

    // The window's side of the history (frm_main_history.cpp).
    pelmora::Moment moment() const;
    void showMoment(const pelmora::Moment& m);
    void moveThroughHistory(int64_t n);
    void historyLoaded(bool sameRun);
    void historyStepped();
    void enableHistoryItems();
    void stopRunBack();
    void RunBack_Action();

    struct Templates {
        std::array<Canvas*, 2> run{}, step{}, reset{}, up{}, down{}, plus{}, minus{}, blt{};
        std::array<Canvas*, 2> inc{}, deb{}, end{};
        std::array<Canvas*, 20> lcd{};
        Canvas* noOp = nullptr;
        Canvas* none = nullptr;
    };

    void buildPanel();
    void buildTemplates();
    void buildButtons();
    void buildRegisters();
    void buildListing();
    void buildPane();
    void bindMenuHandlers();
    void speakWalks(flow::FlowGraphView* view);
    void buildBreakpointMarks();
    void bindBreakpointItems();
    void enableBreakpointItems();
    void drawBreakpointMarks();
    void keepBreakpointsOfProgram();
    // True when the click toggled the breakpoint of a row's line number.
    bool rowNumberClicked(QPoint at);
    // Ends the run before a line with a breakpoint; true when it did.
    bool stopAtBreakpoint();
    // Run, Step, Reset and Read Registers by key also in classic mode, where
    // their menu items are hidden.
    void bindClassicKeys();
    Canvas* makeTemplate(const QString& name, int index, const QPixmap& picture);
    Canvas* makeCanvas(const QString& name, int index, QRect geometry);
    void pressed(Canvas* button, const Canvas* picture, bool& flag);
    // The digit d, or the blank place for a leading zero, in highlight h.
    const Canvas& digit(int32_t d, int32_t h) const;
    const Canvas& tensDigit(int32_t d, int32_t h) const;
    // The listing position of a program line; lenProgPointers when absent.
    int32_t positionOf(int32_t line) const;
    QAction* menuItem(menus::Item item) const;
    void setLitLine(int32_t line);
    void showTitleAsIs();
    // The Edit item whose command an editing key of the pane stands for.
    QAction* editItemFor(const QKeyEvent& key) const;

    Machine machine_;
    pelmora::Breakpoints breakpoints_;
    int32_t litLine_ = -1;
    std::unique_ptr<SoundOutput> sound_;
    Pictures pictures_;
    Templates tmpl_;

    // The panel: the backdrop picture, holding every control.
    Canvas* panel_ = nullptr;
    QPlainTextEdit* txtProg_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* Status_ = nullptr;
    Canvas* btnRun1_ = nullptr;
    Canvas* btnStep_ = nullptr;
    Canvas* btnReset_ = nullptr;
    Canvas* btnScrollUp_ = nullptr;
    Canvas* btnScrollDown_ = nullptr;
    std::array<Canvas*, 150> imgBullet_{};
    std::array<Canvas*, pelmora::RegisterCount> btnInc1_{};
    std::array<Canvas*, pelmora::RegisterCount> btnDec1_{};
    // imgLine0, imgLine1, imgOp, imgReg, imgLP0, imgLP1, imgLN0, imgLN1.
    std::array<std::array<Canvas*, pelmora::ListingRows>, 8> listing_{};
    std::array<Canvas*, pelmora::ListingRows> marks_{};
    Canvas* markTemplate_ = nullptr;
    // The line of the last breakpoint stop while the machine still stands
    // there, and the line the current run started from such a stop.
    int32_t stoppedAt_ = -1;
    int32_t resumeAt_ = -1;
    QTimer Timer1_;
    QTimer Timer2_;

    std::array<bool, pelmora::RegisterCount> btnIncDown_{};
    std::array<bool, pelmora::RegisterCount> btnDecDown_{};
    bool btnRunDown_ = false;
    bool btnStepDown_ = false;
    bool btnResetDown_ = false;
    bool btnScrollUpDown_ = false;
    bool btnScrollDownDown_ = false;
    bool centred_ = false;
    bool classic_ = false;
    PanelAccessibility* accessibility_ = nullptr;
    flow::frmFlowGraph* flowGraph_ = nullptr; // made when first asked for
    std::vector<QShortcut*> classicKeys_;
    // Steps executed since the machine last stood at line 1 by a Reset, a
    // halt or the start; a screen reader's user hears it at the halt.
    int steps_ = 0;
    pelmora::RunHistory history_;
    QTimer runBack_;
    QPointer<frmHistory> historyWindow_;

    std::unique_ptr<documents::FileDialogs> fileDialogs_ =
        std::make_unique<documents::QtFileDialogs>();
    std::unique_ptr<documents::DocumentFiles> documentFiles_;
};

} // namespace panel

// The main window; created on first use when none exists.
panel::frmMain& frmMain();
