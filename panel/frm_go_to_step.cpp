// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_go_to_step.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace panel {

frmGoToStep::frmGoToStep(int64_t first, int64_t last, int64_t current, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      first_(first), last_(last) {
    setObjectName(QStringLiteral("frmGoToStep"));
    setWindowTitle(tr("Go to Step"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // The & makes Alt+S a mnemonic that, through the buddy set below, moves the focus to the
    // field.
    auto* prompt = new QLabel(tr("&Step (%1 to %2):").arg(first).arg(last), this);
    layout->addWidget(prompt);
    txtStep_ = new QLineEdit(QString::number(current), this);
    txtStep_->setObjectName(QStringLiteral("txtStep"));
    // Selected so that the first key typed replaces the current step.
    txtStep_->selectAll();
    prompt->setBuddy(txtStep_);
    layout->addWidget(txtStep_);
    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setWordWrap(true);
    // Hidden until a rejected entry needs a reason.
    lblMessage_->hide();
    layout->addWidget(lblMessage_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    // OK goes through the check rather than straight to accept, so a bad entry keeps the dialog
    // open; Cancel closes it at once.
    connect(buttons, &QDialogButtonBox::accepted, this, &frmGoToStep::cmdOK_Action);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmGoToStep::cmdOK_Action() {
    int64_t step = 0;
    const QString why = fault(txtStep_->text(), step);
    if (why.isEmpty()) {
        // step_ is set only on a valid entry, so a cancelled dialog leaves step() at 0.
        step_ = step;
        accept();
        return;
    }
    lblMessage_->setText(why);
    lblMessage_->show();
    // The layout grows a window only to its minimum, which counts a wrapped
    // message as one short line; the message needs its whole height.
    adjustSize();
    // A screen reader reads the message as the field takes the focus again.
    txtStep_->setAccessibleDescription(why);
    txtStep_->setFocus();
    txtStep_->selectAll();
}

// The checks run in order: not a number, negative, past last, before first; the first that fails
// gives the message. With first 5 and last 40, " 50 " trims to 50, passes the first two and fails
// the third.
QString frmGoToStep::fault(const QString& field, int64_t& step) const {
    bool ok = false;
    // Surrounding spaces are dropped; a fraction, letters or an empty field leave ok false.
    step = field.trimmed().toLongLong(&ok);
    if (!ok)
        return tr("\"%1\" is not a step number: type a whole number from %2 to %3.")
            .arg(field.trimmed())
            .arg(first_)
            .arg(last_);
    // Caught before the range checks, so a negative number gets the "counted from 0" message
    // rather than the "no longer kept" one.
    if (step < 0)
        return tr("Steps are counted from 0: type a number from %1 to %2.").arg(first_).arg(last_);
    if (step > last_)
        return tr("The run has reached step %1 only: type a number from %2 to %1.")
            .arg(last_)
            .arg(first_);
    if (step < first_)
        return tr("Steps before %1 are no longer kept: type a number from %1 to %2.")
            .arg(first_)
            .arg(last_);
    return {};
}

} // namespace panel
