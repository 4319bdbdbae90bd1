#include "frm_main.h"
#include "frm_speed.h"
#include "interpreter.h"
#include "loading.h"
#include "pane_text.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace panel {

void frmMain::btnRun1_MouseDown() {
    if (pelmora::loadProgram(machine_, *this)) {
        initializeDrawProgram();
        setStatus(QStringLiteral("Running"));
        setStepEnabled(true);
        machine_.interpreter.running = true;
        machine_.interpreter.last_line = -1;
        setRunTimerPeriod(machine_.pelmora.pel_interval);
    } else {
        btnReset_click();
    }
    btnRun_MouseDown();
}

void frmMain::btnStep_Click() {
    if (!btnStep_->isEnabled())
        return;
    setRunTimerPeriod(0);
    machine_.interpreter.running = false;
    setStatus(QStringLiteral("Step"));
    interpreter::Step_Program(machine_, *this);
}

void frmMain::btnReset_click() {
    setRunTimerPeriod(0);
    machine_.interpreter.running = false;
    setStatus(QString());
    machine_.interpreter.pc = 1;
    machine_.interpreter.last_line = -1;
    if (pelmora::loadProgram(machine_, *this)) {
        setStepEnabled(true);
        drawReloadedProgram();
    } else {
        setStepEnabled(false);
    }
}

void frmMain::Timer2_Action() {
    if (machine_.interpreter.running)
        interpreter::Step_Program(machine_, *this);
}

void frmMain::_mnuOptionsSpeed_Action() {
    frmSpeed dialog(machine_.pelmora.pel_interval, this);
    dialog.exec();
    txtProg_->setFocus();
}

void frmMain::setRunTimerPeriod(int32_t ms) {
    // A zero-interval Qt timer would fire on every pass of the event loop;
    // a period of 0 means the run timer rests.
    if (ms <= 0) {
        Timer2_.stop();
        return;
    }
    Timer2_.start(ms);
}

void frmMain::setStepEnabled(bool enabled) {
    btnStep_->setEnabled(enabled);
}

void frmMain::setStatus(const QString& text) {
    Status_->setText(text);
}

QString frmMain::programText() const {
    return documents::paneText(*txtProg_);
}

void frmMain::focusProgram() {
    txtProg_->setFocus();
}

} // namespace panel
