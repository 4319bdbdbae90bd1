// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "frm_main.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

// The panel by keyboard alone: the Tab order, the registers' keys, and the
// ways out of the program pane and off a key that is being disabled.

namespace panel {

namespace {
constexpr int Places = pelmora::RegisterMax;
}

void PanelAccessibility::buildFocusAreas() {
    // Each register's block of bullets, and the listing's rows, with room
    // for the focus mark round them; neither reaches a key beside it.
    for (int r = 0; r < pelmora::RegisterCount; ++r) {
        const QRect bullets = window_.imgBullet(Places * r)->geometry() |
                              window_.imgBullet(Places * r + Places - 1)->geometry();
        auto* area =
            new FocusArea(FocusArea::Register, r, bullets.adjusted(-2, -2, 2, 2), backdrop());
        connect(area, &FocusArea::keyPressed, this,
                [this, r](QKeyEvent* event) { registerKey(r, event); });
        registers_[size_t(r)] = area;
    }
    listing_ = new FocusArea(
        FocusArea::Listing, -1,
        (window_.imgLine0(0)->geometry() | window_.imgLN1(pelmora::ListingRows - 1)->geometry())
            .adjusted(-2, -2, 2, 2),
        backdrop());
    connect(listing_, &FocusArea::keyPressed, this, &PanelAccessibility::listingKey);
    listing_->installEventFilter(this);
    connect(&window_, &frmMain::litLineChanged, this, &PanelAccessibility::followLitLine);
    connect(&window_, &frmMain::programLoaded, this, [this] { cursor_ = -1; });
}

void PanelAccessibility::openToTheKeyboard() {
    frmMain& window = window_;
    // Tab reaches the panel after the program pane: Run, Step, Reset, each
    // register, the listing, then the listing's scroll buttons. A register's
    // own keys do what its plus and minus do, so those are no Tab stops of
    // their own. A click never takes the focus, so the pane keeps it for a
    // mouse user.
    QList<QWidget*> order = {window.btnRun1(), window.btnStep(), window.btnReset()};
    for (int r = 0; r < pelmora::RegisterCount; ++r)
        order << registers_[size_t(r)];
    order << listing_ << window.btnScrollUp() << window.btnScrollDown();
    QWidget* previous = window.txtProg();
    for (QWidget* key : order) {
        key->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(previous, key);
        previous = key;
    }
    window.txtProg()->setAccessibleName(tr("Program"));
    window.txtProg()->verticalScrollBar()->setAccessibleName(tr("Program scroll bar"));
    window.txtProg()->horizontalScrollBar()->setAccessibleName(tr("Program horizontal scroll bar"));
    pane_ = window.txtProg();
    pane_->installEventFilter(this);
}

bool PanelAccessibility::eventFilter(QObject* watched, QEvent* event) {
    // A screen reader reads the listing itself as the focus enters it, then
    // the line the cursor stands on, as a list's current item.
    if (watched == listing_ && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, this, [this] {
            if (const int row = cursorRow(); row >= 0 && listing_->hasFocus())
                tellFocusedRow(row);
        });
        return false;
    }
    if (watched != pane_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::ShiftModifier;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || modifiers != Qt::ControlModifier)
        return QObject::eventFilter(watched, event);
    leavePane(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    return true;
}

void PanelAccessibility::leavePane(bool forward) {
    QWidget* pane = window_.txtProg();
    for (QWidget* w = pane;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == pane)
            return;
        if (w->window() == &window_ && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(&window_)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void PanelAccessibility::registerKey(int r, QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier)
        return;
    const int value = registerValue(r);
    // Up and Down are the plus and minus keys, with their sounds; the
    // others jump silently, as a click on a bullet does.
    switch (event->key()) {
    case Qt::Key_Up:
        window_.btnInc1(r)->click();
        break;
    case Qt::Key_Down:
        window_.btnDec1(r)->click();
        break;
    case Qt::Key_PageUp:
        setRegisterValue(r, value + 5);
        break;
    case Qt::Key_PageDown:
        setRegisterValue(r, value - 5);
        break;
    case Qt::Key_Home:
        setRegisterValue(r, 0);
        break;
    case Qt::Key_End:
        setRegisterValue(r, pelmora::RegisterMax);
        break;
    default:
        return;
    }
    event->accept();
}

void PanelAccessibility::listingKey(QKeyEvent* event) {
    const pelmora::State& s = window_.machine().pelmora;
    if ((event->modifiers() & ~Qt::KeypadModifier) || s.lenProgPointers == 0)
        return;
    const int at = cursor_ >= 0 ? cursor_ : s.Deviation;
    switch (event->key()) {
    case Qt::Key_Up:
        moveCursor(at - 1);
        break;
    case Qt::Key_Down:
        moveCursor(at + 1);
        break;
    case Qt::Key_PageUp:
        moveCursor(at - pelmora::ListingRows);
        break;
    case Qt::Key_PageDown:
        moveCursor(at + pelmora::ListingRows);
        break;
    case Qt::Key_Home:
        moveCursor(0);
        break;
    case Qt::Key_End:
        moveCursor(s.lenProgPointers - 1);
        break;
    default:
        return;
    }
    event->accept();
}

void PanelAccessibility::moveCursor(int position) {
    const pelmora::State& s = window_.machine().pelmora;
    cursor_ = std::clamp(position, 0, s.lenProgPointers - 1);
    // The listing scrolls as its scroll buttons scroll it, until the cursor's
    // line is in sight.
    while (cursor_ < s.Deviation && window_.btnScrollUp()->isEnabled())
        window_.btnScrollUp_Click();
    while (cursor_ >= s.Deviation + pelmora::ListingRows && window_.btnScrollDown()->isEnabled())
        window_.btnScrollDown_Click();
    // The rows' new texts are told before the cursor's row is read out.
    if (const int row = cursorRow(); !notify() && row >= 0)
        tellFocusedRow(row);
}

void PanelAccessibility::followLitLine(int32_t line) {
    const pelmora::State& s = window_.machine().pelmora;
    for (int p = 0; line >= 0 && p < s.lenProgPointers; ++p)
        if (s.ProgPointers[size_t(p)] == line)
            cursor_ = p;
}

int PanelAccessibility::cursorRow() const {
    const pelmora::State& s = window_.machine().pelmora;
    if (cursor_ < 0)
        return selectedRow();
    const int row = cursor_ - s.Deviation;
    return row >= 0 && row < pelmora::ListingRows ? row : -1;
}

int32_t PanelAccessibility::cursorLine() const {
    const pelmora::State& s = window_.machine().pelmora;
    return cursor_ >= 0 && cursor_ < s.lenProgPointers ? s.ProgPointers[size_t(cursor_)] : -1;
}

void PanelAccessibility::keepFocusFrom(QWidget* key) {
    if (key->hasFocus())
        listing_->setFocus(Qt::OtherFocusReason);
}

} // namespace panel
