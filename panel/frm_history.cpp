// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_history.h"

#include "frm_main.h"
#include "history_words.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace panel {

namespace {
// Columns counts the names before it, giving the table's column count.
enum Column { StepColumn, LineColumn, InstructionColumn, RegisterColumn, ValueColumn, Columns };

// The slider counts in int: a run beyond its range shows its end there.
int sliderPlace(int64_t step) {
    // A step of 3,000,000,000 lands on INT_MAX, so beyond that point the slider stays at its right
    // end.
    return int(std::min<int64_t>(step, std::numeric_limits<int>::max()));
}
} // namespace

// Parented to the main window as a Qt::Tool window, so Qt deletes it with the main window.
frmHistory::frmHistory(frmMain& main) : QWidget(&main, Qt::Tool), main_(main) {
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(tr("Run History"));
    auto* layout = new QVBoxLayout(this);
    lblStep_ = new QLabel(this);
    lblStep_->setObjectName(QStringLiteral("lblStep"));
    layout->addWidget(lblStep_);
    lblLine_ = new QLabel(this);
    lblLine_->setObjectName(QStringLiteral("lblLine"));
    layout->addWidget(lblLine_);
    sldStep_ = new QSlider(Qt::Horizontal, this);
    sldStep_->setObjectName(QStringLiteral("sldStep"));
    sldStep_->setAccessibleName(tr("Step"));
    layout->addWidget(sldStep_);
    tblSteps_ = new QTableWidget(0, Columns, this);
    tblSteps_->setObjectName(QStringLiteral("tblSteps"));
    tblSteps_->setAccessibleName(tr("Steps around the one shown"));
    tblSteps_->setHorizontalHeaderLabels(
        {tr("Step"), tr("Line"), tr("Instruction"), tr("Register"), tr("Value")});
    tblSteps_->verticalHeader()->hide();
    tblSteps_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSteps_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSteps_->setSelectionMode(QAbstractItemView::SingleSelection);
    tblSteps_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(tblSteps_);
    resize(420, 480);
    // The Debug menu's keys work here too, on the main window's machine.
    if (const QMenu* debug = menus::find(*main.menuBar(), menus::Pulldown::Debug))
        addActions(debug->actions());

    connect(sldStep_, &QSlider::valueChanged, this, &frmHistory::sldStep_Changed);
    // A click and an activation (Enter or a double click) on a row both lead to the same step.
    connect(tblSteps_, &QTableWidget::cellClicked, this, &frmHistory::tblSteps_Chosen);
    connect(tblSteps_, &QTableWidget::cellActivated, this, &frmHistory::tblSteps_Chosen);
    connect(&main_, &frmMain::historyChanged, this, &frmHistory::historyChanged);
    refresh();
}

void frmHistory::historyChanged() {
    // A hidden window is refreshed by showEvent when it opens; a pending one already has a queued
    // refresh that will cover this change.
    if (refreshPending_ || !isVisible())
        return;
    refreshPending_ = true;
    // Queued, so it runs once the current event handling ends; the flag is cleared before refresh,
    // so a change that comes during or after it queues a fresh one.
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshPending_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void frmHistory::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void frmHistory::refresh() {
    const pelmora::RunHistory& h = main_.history();
    {
        // The blocker keeps setRange and setValue from emitting valueChanged, which would call
        // goToStep and move the machine just to show where it is.
        const QSignalBlocker blocker(sldStep_);
        sldStep_->setRange(sliderPlace(h.first()), sliderPlace(h.last()));
        sldStep_->setValue(sliderPlace(h.current()));
    }
    // Disabled on an empty history, so it sends no step.
    sldStep_->setEnabled(!h.empty());
    if (h.empty()) {
        lblStep_->setText(tr("No run yet: press Run or Reset."));
        lblLine_->clear();
    } else {
        lblStep_->setText(tr("Step %1 of %2").arg(h.current()).arg(h.last()));
        // The records of the current step alone; empty when that step has no record, which the
        // label shows as before the first step.
        const auto done = h.records(h.current(), h.current());
        lblLine_->setText(done.empty() ? tr("Before the first step")
                                       : tr("Line %1: %2")
                                             .arg(done[0].line)
                                             .arg(HistoryWords::instruction(done[0].instruction)));
    }
    fillTable();
}

void frmHistory::fillTable() {
    const pelmora::RunHistory& h = main_.history();
    const QSignalBlocker blocker(tblSteps_);
    tblSteps_->setRowCount(0);
    if (h.empty())
        return;
    // A window of at most 2*Around+1 steps, clipped to the history: with first 0, last 100 and
    // current 5 it covers steps 0 to 15.
    const int64_t from = std::max(h.first(), h.current() - Around);
    const int64_t to = std::min(h.last(), h.current() + Around);
    const auto rows = h.records(from, to);
    // One row per step from from to to, filled by the placeholder row and the records together.
    tblSteps_->setRowCount(int(to - from + 1));
    const auto put = [this](int row, int column, const QString& text) {
        tblSteps_->setItem(row, column, new QTableWidgetItem(text));
    };
    // The first step held has no record: the state before it is gone, or
    // it is the start.
    int row = 0;
    // A placeholder row for step from when the records start after it; only step 0 is labelled, as
    // the start.
    if (rows.empty() || rows.front().step > from) {
        put(row, StepColumn, QString::number(from));
        put(row, InstructionColumn, from == 0 ? tr("start") : QString());
        ++row;
    }
    for (const pelmora::StepRecord& r : rows) {
        put(row, StepColumn, QString::number(r.step));
        put(row, LineColumn, QString::number(r.line));
        put(row, InstructionColumn, HistoryWords::instruction(r.instruction));
        // Register and value stay blank for a step that changed no register.
        put(row, RegisterColumn, r.changed ? QString::number(r.reg) : QString());
        put(row, ValueColumn, r.changed ? QString::number(r.value) : QString());
        ++row;
    }
    // The current step's row is its distance from from: current 5 with from 0 selects row 5.
    tblSteps_->setCurrentCell(int(h.current() - from), StepColumn);
}

void frmHistory::sldStep_Changed(int value) {
    // The slider's value is the step number itself, as sliderPlace set it.
    main_.goToStep(value);
}

void frmHistory::tblSteps_Chosen(int row) {
    const QTableWidgetItem* step = tblSteps_->item(row, StepColumn);
    // The step number is read from the row's first cell, so the placeholder row works too; a row
    // with no item there is ignored.
    if (step)
        main_.goToStep(step->text().toLongLong());
}

} // namespace panel
