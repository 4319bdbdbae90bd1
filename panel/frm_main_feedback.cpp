// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_main.h"

namespace panel {

// Shows the pressed picture and raises the button's flag. Timer1 is then started as a single shot,
// and starting it again restarts its interval, so a second press before it fires puts off the
// restore of every pressed button.
void frmMain::pressed(Canvas* button, const Canvas* picture, bool& flag) {
    button->takePicture(*picture);
    flag = true;
    Timer1_.setSingleShot(true);
    Timer1_.start();
}

void frmMain::btnInc_MouseDown(int32_t r) {
    pressed(btnInc1_[r], imgPlus_off(), btnIncDown_[r]);
}

void frmMain::btnDec_MouseDown(int32_t r) {
    pressed(btnDec1_[r], imgMinus_off(), btnDecDown_[r]);
}

void frmMain::btnRun_MouseDown() {
    pressed(btnRun1_, imgRun_off(), btnRunDown_);
}

void frmMain::btnStep_MouseDown() {
    pressed(btnStep_, imgStep_off(), btnStepDown_);
}

void frmMain::btnReset_MouseDown() {
    pressed(btnReset_, imgReset_off(), btnResetDown_);
}

void frmMain::btnScrollUp_MouseDown() {
    pressed(btnScrollUp_, imgUp_off(), btnScrollUpDown_);
}

void frmMain::btnScrollDown_MouseDown() {
    pressed(btnScrollDown_, imgDown_off(), btnScrollDownDown_);
}

// The normal picture returns at once, but the flag stays set until Timer1 fires; that firing puts
// the same picture back and lowers the flag.
void frmMain::btnInc_MouseUp(int32_t r) {
    btnInc1_[r]->takePicture(*imgPlus_on());
}

void frmMain::btnScrollUp_MouseUp() {
    btnScrollUp_->takePicture(*imgUp_on());
}

void frmMain::btnScrollDown_MouseUp() {
    btnScrollDown_->takePicture(*imgDown_on());
}

// Only flagged buttons are redrawn, and each is lowered afterwards. One firing therefore restores
// every button pressed since the last firing, whatever order they were pressed in.
void frmMain::Timer1_Action() {
    const auto restore = [](Canvas* button, const Canvas* picture, bool& flag) {
        if (!flag)
            return;
        button->takePicture(*picture);
        flag = false;
    };
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r) {
        restore(btnInc1_[r], imgPlus_on(), btnIncDown_[r]);
        restore(btnDec1_[r], imgMinus_on(), btnDecDown_[r]);
    }
    restore(btnScrollUp_, imgUp_on(), btnScrollUpDown_);
    restore(btnScrollDown_, imgDown_on(), btnScrollDownDown_);
    restore(btnRun1_, imgRun_on(), btnRunDown_);
    restore(btnStep_, imgStep_on(), btnStepDown_);
    restore(btnReset_, imgReset_on(), btnResetDown_);
}

} // namespace panel
