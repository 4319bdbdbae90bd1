// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_main.h"
#include "layout_font.h"
#include "panel_geometry.h"
#include "program_pane.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace panel {

namespace {

// The canvases of each listing column, in the order of geometry::Column.
constexpr std::array<const char*, geometry::columnCount> ListingColumnNames = {
    "imgLine0", "imgLine1", "imgOp", "imgReg", "imgLP0", "imgLP1", "imgLN0", "imgLN1"};

} // namespace

// Builds the whole panel in one pass. The background canvas becomes the central widget, and
// makeTemplate, makeCanvas and buildPane all parent their widgets to panel_, so panel_ must be set
// before any builder below runs.
void frmMain::buildPanel() {
    panel_ = new Canvas(QStringLiteral("bkgrnd"), -1, this);
    panel_->setFixedSize(geometry::window);
    panel_->setPicture(pictures_.bkgrnd());
    setCentralWidget(panel_);
    buildTemplates();
    buildPane();
    buildButtons();
    buildRegisters();
    buildListing();
    buildBreakpointMarks();
}

// Makes a canvas that only holds a picture and never shows itself. digit(), clearLine and drawLine
// hand templates like it to takePicture of visible canvases; being disabled and hidden, it takes
// no clicks and draws nothing of its own.
Canvas* frmMain::makeTemplate(const QString& name, int index, const QPixmap& picture) {
    auto* canvas = new Canvas(name, index, panel_);
    canvas->setPicture(picture);
    canvas->setEnabled(false);
    canvas->hide();
    return canvas;
}

// Makes a visible canvas at a fixed rectangle on the panel. No picture is set here; the listing
// and register code give it one later through takePicture.
Canvas* frmMain::makeCanvas(const QString& name, int index, QRect geometry) {
    auto* canvas = new Canvas(name, index, panel_);
    canvas->setGeometry(geometry);
    return canvas;
}

// Slot 0 of each two-picture template holds the first picture named ("on" for the buttons,
// bullet() for blt) and slot 1 the second. For inc, deb and end, slot h is the picture drawLine
// uses with highlight h: 0 for an ordinary row, 1 for the lit row.
void frmMain::buildTemplates() {
    Pictures& p = pictures_;
    const auto pair = [this](std::array<Canvas*, 2>& slot, const QString& on, const QString& off,
                             const QPixmap& a, const QPixmap& b) {
        slot = {makeTemplate(on, -1, a), makeTemplate(off, -1, b)};
    };
    pair(tmpl_.run, "imgRun_on", "imgRun_off", p.playon(), p.playoff());
    pair(tmpl_.step, "imgStep_on", "imgStep_off", p.stepon(), p.stepoff());
    pair(tmpl_.reset, "imgReset_on", "imgReset_off", p.reseton(), p.resetoff());
    pair(tmpl_.up, "imgUp_on", "imgUp_off", p.upon(), p.upoff());
    pair(tmpl_.down, "imgDown_on", "imgDown_off", p.downon(), p.downoff());
    pair(tmpl_.plus, "imgPlus_on", "imgPlus_off", p.pluson(), p.plusoff());
    pair(tmpl_.minus, "imgMinus_on", "imgMinus_off", p.minuson(), p.minusoff());
    pair(tmpl_.blt, "imgBlt_on", "imgBlt_off", p.bullet(), p.bullet2());
    tmpl_.inc = {makeTemplate("imgINC", 0, p.incR()), makeTemplate("imgINC", 1, p.incG())};
    tmpl_.deb = {makeTemplate("imgDEB", 0, p.debR()), makeTemplate("imgDEB", 1, p.debG())};
    tmpl_.end = {makeTemplate("imgEND", 0, p.endR()), makeTemplate("imgEND", 1, p.endG())};
    tmpl_.noOp = makeTemplate("imgNoOp", -1, p.noOp());
    // Twenty digit templates in two sets of ten: i 0–9 load R0–R9 and i 10–19 load G0–G9. digit(d,
    // h) reads lcd[10 * h + d], so h 0 picks the R set and h 1 the G set; for example d 7 with h 1
    // gives lcd[17], loaded from G7.
    for (int i = 0; i < 20; ++i) {
        const QString resource = QString(i < 10 ? u'R' : u'G') + QString::number(i % 10);
        tmpl_.lcd[i] = makeTemplate("imgLCD", i, p.byName(resource));
    }
    // none blanks a listing cell, both in clearLine and for a zero tens digit; noOp above is the
    // op column's own empty picture.
    tmpl_.none = makeTemplate("imgNone", -1, p.none());
}

// Creates the program pane, the version label and the status line, each placed by a fixed geometry
// rectangle on the panel.
void frmMain::buildPane() {
    txtProg_ = new documents::ProgramPane(panel_);
    txtProg_->setObjectName(QStringLiteral("txtProg"));
    txtProg_->setGeometry(geometry::programPane);
    txtProg_->setFrameShape(QFrame::NoFrame);
    // A program line is one line of the pane, also for a screen reader that
    // reads the pane line by line; a line wider than the pane scrolls
    // sideways, and a program whose lines fit shows no scroll bar for it.
    txtProg_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtProg_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtProg_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtProg_->setFont(documents::layoutFont(txtProg_->font(), 12));
    QPalette palette = txtProg_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    txtProg_->setPalette(palette);
    // Every change to the pane's text, whether typed or set by code, runs txtProg_TextChange.
    connect(txtProg_, &QPlainTextEdit::textChanged, this, &frmMain::txtProg_TextChange);

    lblVersion_ = new QLabel(QStringLiteral("1.0"), panel_);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setGeometry(geometry::versionLabel);
    QFont bold = documents::layoutFont(lblVersion_->font(), 16);
    bold.setBold(true);
    lblVersion_->setFont(bold);
    lblVersion_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion_->setStyleSheet(QStringLiteral("color: #D1D1D1"));

    // The status line starts empty; setStatus writes it as runs start, step and stop.
    Status_ = new QLabel(panel_);
    Status_->setObjectName(QStringLiteral("Status"));
    Status_->setGeometry(geometry::statusLine);
    Status_->setFont(documents::layoutFont(Status_->font(), 12));
    Status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Status_->setStyleSheet(QStringLiteral("color: black"));
}

// Each button acts on the press. Step, Reset and the two scroll buttons run their MouseDown
// handler and then their Click action from the same mouseDown, and btnRun1_MouseDown does the
// run's whole work itself. Only the scroll buttons also answer mouseUp.
void frmMain::buildButtons() {
    btnRun1_ = makeCanvas("btnRun1", -1, geometry::runButton);
    btnStep_ = makeCanvas("btnStep", -1, geometry::stepButton);
    btnReset_ = makeCanvas("btnReset", -1, geometry::resetButton);
    btnScrollUp_ = makeCanvas("btnScrollUp", -1, geometry::scrollUp);
    btnScrollDown_ = makeCanvas("btnScrollDown", -1, geometry::scrollDown);
    connect(btnRun1_, &Canvas::mouseDown, this, &frmMain::btnRun1_MouseDown);
    connect(btnStep_, &Canvas::mouseDown, this, [this] {
        btnStep_MouseDown();
        btnStep_Click();
    });
    connect(btnReset_, &Canvas::mouseDown, this, [this] {
        btnReset_MouseDown();
        btnReset_click();
    });
    connect(btnScrollUp_, &Canvas::mouseDown, this, [this] {
        btnScrollUp_MouseDown();
        btnScrollUp_Click();
    });
    connect(btnScrollUp_, &Canvas::mouseUp, this, &frmMain::btnScrollUp_MouseUp);
    connect(btnScrollDown_, &Canvas::mouseDown, this, [this] {
        btnScrollDown_MouseDown();
        btnScrollDown_Click();
    });
    connect(btnScrollDown_, &Canvas::mouseUp, this, &frmMain::btnScrollDown_MouseUp);
}

// Lays out 150 bullet canvases as rows r of 15 places k, with n = 15 * r + k; for example n 37 is
// row 2, place 7. Every bullet calls imgBullet_MouseDown.
void frmMain::buildRegisters() {
    for (int n = 0; n < 150; ++n) {
        const int r = n / 15;
        const int k = n % 15;
        imgBullet_[n] = makeCanvas("imgBullet", n, geometry::bullet(r, k));
        connect(imgBullet_[n], &Canvas::mouseDown, this, &frmMain::imgBullet_MouseDown);
    }
    // Each register gets a plus and a minus button carrying its number r as index. The plus button
    // answers both press and release, the minus button only the press.
    for (int r = 0; r < pelmora::RegisterCount; ++r) {
        btnInc1_[r] = makeCanvas("btnInc1", r, geometry::plusButton(r));
        btnDec1_[r] = makeCanvas("btnDec1", r, geometry::minusButton(r));
        connect(btnInc1_[r], &Canvas::mouseDown, this, &frmMain::btnInc1_MouseDown);
        connect(btnInc1_[r], &Canvas::mouseUp, this, &frmMain::btnInc1_MouseUp);
        connect(btnDec1_[r], &Canvas::mouseDown, this, &frmMain::btnDec1_MouseDown);
    }
}

// Fills listing_ column by column, so listing_[c][row] is the cell of column c at screen row row.
// Its name comes from ListingColumnNames, so all cells of one column share a name and differ only
// in the row index; for example column 2, row 5 is "imgOp" with index 5.
void frmMain::buildListing() {
    for (int c = 0; c < geometry::columnCount; ++c) {
        for (int row = 0; row < pelmora::ListingRows; ++row) {
            Canvas* cell = makeCanvas(QString::fromLatin1(ListingColumnNames[size_t(c)]), row,
                                      geometry::listingCell(row, c));
            // Listing cells take no input: a click reaches the panel.
            cell->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Column-major storage lets clearLine blank one row by walking the columns.
            listing_[size_t(c)][row] = cell;
        }
    }
}

} // namespace panel
