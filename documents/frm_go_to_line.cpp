// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_go_to_line.h"

#include "caption_room.h"
#include "editing.h"
#include "layout_font.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>

namespace documents {

namespace {

// The field as a line number: its fraction dropped, 0 when it is no number,
// and within 32 bits, so a huge number is simply a line that does not exist.
int32_t lineNumber(const QString& field) {
    bool ok = false;
    const double value = field.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    const double whole = std::trunc(value);
    if (whole >= std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (whole <= std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

} // namespace

frmGoToLine::frmGoToLine(QPlainTextEdit& pane, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      pane(pane) {
    setObjectName(QStringLiteral("frmGoToLine"));
    setWindowTitle(tr("Go To Line"));
    setModal(true);
    setFixedSize(137, 77);
    setFont(layoutFont(font(), 12));

    Label1 = new QLabel(tr("Enter Line Number:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(7, 4, 120, 15);
    txtLineNum = new QLineEdit(this);
    txtLineNum->setObjectName(QStringLiteral("txtLineNum"));
    txtLineNum->setGeometry(7, 22, 120, 24);
    // Any number of characters; leading zeros do not change the line.
    txtLineNum->setMaxLength(std::numeric_limits<int>::max());
    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(7, 51, 54, 17);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(70, 51, 60, 17);
    widenToCaption(*cmdCancel, cmdOK);
    // Return always answers OK, whichever button has the focus; Escape and
    // the close box cancel.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    cmdOK->setDefault(true);
    setTabOrder(txtLineNum, cmdCancel);
    setTabOrder(cmdCancel, cmdOK);
    txtLineNum->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmGoToLine::cmdOK_Action);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGoToLine::cmdCancel_Action);
}

void frmGoToLine::cmdOK_Action() {
    GoLineProc(pane, lineNumber(txtLineNum->text()));
    accept();
}

void frmGoToLine::cmdCancel_Action() {
    reject();
}

} // namespace documents
