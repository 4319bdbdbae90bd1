// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_main.h"
#include "registers.h"

namespace panel {

namespace {
// Bullets per register: bullet n belongs to register n / Places, at place n % Places.
constexpr int32_t Places = pelmora::RegisterMax;
}

// The click plays a sound and grows the row only when the increment is accepted. AddBullet runs
// after the value rose, so Register[r] - 1 is the bullet just filled.
void frmMain::btnInc_Click(int32_t r) {
    if (!pelmora::incrementRegister(machine_.pelmora, r))
        return;
    Play_Sound(0);
    AddBullet(r);
}

// A refused decrement plays sound 2 and draws nothing.
void frmMain::btnDec_Click(int32_t r) {
    if (!pelmora::decrementRegister(machine_.pelmora, r)) {
        Play_Sound(2);
        return;
    }
    Play_Sound(1);
    RemoveBullet(r);
}

void frmMain::AddBullet(int32_t r) {
    imgBullet_[Places * r + machine_.pelmora.Register[r] - 1]->takePicture(*imgBlt_on());
}

void frmMain::RemoveBullet(int32_t r) {
    // Runs after the decrement, so Register[r] now indexes the bullet just emptied.
    imgBullet_[Places * r + machine_.pelmora.Register[r]]->takePicture(*imgBlt_off());
}

void frmMain::DrawRegister(int32_t r) {
    for (int32_t k = 0; k < Places; ++k)
        imgBullet_[Places * r + k]->takePicture(k < machine_.pelmora.Register[r] ? *imgBlt_on()
                                                                                 : *imgBlt_off());
}

void frmMain::DrawBullets() {
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r)
        DrawRegister(r);
}

void frmMain::btnInc1_MouseDown(int r) {
    btnInc_MouseDown(r);
    btnInc_Click(r);
    registersEdited();
}

void frmMain::btnInc1_MouseUp(int r) {
    btnInc_MouseUp(r);
}

void frmMain::btnDec1_MouseDown(int r) {
    btnDec_MouseDown(r);
    btnDec_Click(r);
    registersEdited();
}

// A click sets the register to the clicked place, counted from 1; clicking the place equal to the
// current value clears it to 0. With Places 15, n 17 sets register 1 to 3.
void frmMain::imgBullet_MouseDown(int n) {
    const int32_t r = n / Places;
    const int32_t v = n % Places + 1;
    int32_t& value = machine_.pelmora.Register[r];
    value = value == v ? 0 : v;
    DrawRegister(r);
    registersEdited();
}

} // namespace panel
