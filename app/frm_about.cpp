// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_about.h"

#include "app.h"
#include "application_icon.h"
#include "layout_font.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The picture at the screen's own pixels: on a scaled screen the same
// drawing from the icon theme at that many pixels, where the 32-pixel
// picture blown up would be soft.
QPixmap atPixelRatio(const QPixmap& picture, qreal ratio) {
    // A null picture, or a screen at ratio 1 or less, keeps the given picture. Otherwise the icon
    // is drawn again at the picture's device-independent size: for example, 32x32 at ratio 2 asks
    // for 64 device pixels.
    if (picture.isNull() || ratio <= 1)
        return picture;
    return panel::applicationIcon().pixmap(picture.deviceIndependentSize().toSize(), ratio);
}

QString developers() {
    return frmAbout::tr("The Pelmora developers");
}

} // namespace

using documents::layoutFont;

// The box is frameless and modal at a fixed 358 by 222, and every child is placed by absolute
// geometry, so changing the size means moving the children too.
frmAbout::frmAbout(const App& app, const QPixmap& icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), app_(app) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(358, 222);
    setModal(true);
    // Without a title bar the box needs an edge of its own.
    auto* edge = new QFrame(this);
    // The frame takes the whole fixed rectangle, which is why setFixedSize comes before it.
    edge->setGeometry(rect());
    edge->setFrameStyle(QFrame::Box | QFrame::Plain);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(15, 15, 32, 32);
    picIcon->setPixmap(atPixelRatio(icon, devicePixelRatioF()));

    // These placeholder texts stay on screen until Event_Open replaces them.
    lblTitle_ = label(QStringLiteral("lblTitle"), QStringLiteral("Application Title"),
                      {65, 15, 242, 30}, 12);
    QFont bold = lblTitle_->font();
    bold.setBold(true);
    lblTitle_->setFont(bold);
    lblVersion_ =
        label(QStringLiteral("lblVersion"), QStringLiteral("Version"), {65, 48, 242, 14}, 12);
    // Both headings take their size from label; the loop only adds the underline.
    for (QLabel* heading :
         {label(QStringLiteral("StaticText1"), tr("Author:"), {65, 74, 85, 19}, 12),
          label(QStringLiteral("StaticText2"), tr("Programmer:"), {65, 95, 85, 19}, 12)}) {
        QFont underlined = heading->font();
        underlined.setUnderline(true);
        heading->setFont(underlined);
    }
    label(QStringLiteral("StaticText3"), developers(), {163, 74, 186, 19}, 12);
    label(QStringLiteral("StaticText4"), developers(), {163, 95, 191, 19}, 12);
    label(QStringLiteral("StaticText5"), tr("A teaching tool of the Pelmora project"),
          {64, 126, 278, 20}, 12);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(15, 151, 327, 1);
    line->setStyleSheet(QStringLiteral("background: black"));

    // At 10 points, smaller than the rest, the sentence wraps within 241 by 51 and stays inside
    // the box.
    QLabel* disclaimer = label(QStringLiteral("lblDisclaimer"),
                               tr("This program is provided as is, without "
                                  "warranty of any kind."),
                               {15, 164, 241, 51}, 10);
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(264, 188, 78, 21);
    cmdOK->setFont(layoutFont(cmdOK->font(), 12));
    // As the default button, it is pressed by Enter, and the box closes through accept.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Action);
}

// Each label is a child of the dialog, which owns and deletes it; its font comes from layoutFont
// at the given pointSize.
QLabel* frmAbout::label(const QString& name, const QString& text, QRect geometry, int pointSize) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(layoutFont(l->font(), pointSize));
    return l;
}

// Call this after construction and before exec, because it reads app_'s Title, Major and Minor,
// which App::Event_Open sets.
void frmAbout::Event_Open() {
    setWindowTitle(tr("About %1").arg(app_.Title));
    lblVersion_->setText(tr("Version %1.%2").arg(app_.Major).arg(app_.Minor));
    lblTitle_->setText(app_.Title);
    // A screen reader reads a dialog's focused button, not the labels round
    // it: the button carries what the box says.
    QStringList said;
    // The names are in reading order, each heading before its credit; a name that is not found is
    // skipped.
    for (const char* name : {"lblTitle", "lblVersion", "StaticText1", "StaticText3", "StaticText2",
                             "StaticText4", "StaticText5", "lblDisclaimer"})
        if (const auto* l = findChild<QLabel*>(QString::fromLatin1(name)))
            said << l->text();
    if (auto* ok = findChild<QPushButton*>(QStringLiteral("cmdOK")))
        ok->setAccessibleDescription(said.join(QLatin1Char(' ')));
}

void frmAbout::cmdOK_Action() {
    accept();
}
