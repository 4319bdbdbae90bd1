// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_speed.h"

#include "accessibility.h"
#include "caption_room.h"
#include "layout_font.h"
#include "parser.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace panel {

namespace {

// The position of the first character at or after from that is no digit.
qsizetype skipDigits(QStringView text, qsizetype from) {
    while (from < text.size() && parser::ValidDigit(text[from]))
        ++from;
    return from;
}

// Both parts are views into the trimmed input; an empty fraction means there is no point, or
// nothing after it.
struct Decimal {
    QStringView whole;
    QStringView fraction;
};

// Splits "digits", "digits.digits", ".digits" or "digits." into its digits;
// nothing for any other text.
std::optional<Decimal> splitDecimal(QStringView text) {
    // point marks the end of the leading digits. "2.5" gives whole "2" and fraction "5", "5."
    // gives whole "5" and an empty fraction, and "." gives neither and so nothing. "2.5x" fails
    // because the digits after the point do not reach the end.
    const qsizetype point = skipDigits(text, 0);
    Decimal number{text.first(point), {}};
    if (point < text.size()) {
        if (text[point] != u'.' || skipDigits(text, point + 1) != text.size())
            return std::nullopt;
        number.fraction = text.sliced(point + 1);
    }
    if (number.whole.isEmpty() && number.fraction.isEmpty())
        return std::nullopt;
    return number;
}

// Places the widget and returns it, so construction and placement fit in one member initializer.
template <typename W> W* place(W* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

// The whole digits add up while saturating at 2147483647, so a long run of digits cannot overflow,
// and only the first fraction digit rounds. "2.5" gives 3 and "2.49" gives 2; ".4" gives 0, which
// the clamp raises to 1; "0.0" gives nothing.
std::optional<int32_t> parseDelay(QStringView text) {
    const std::optional<Decimal> number = splitDecimal(text.trimmed());
    if (!number)
        return std::nullopt;
    constexpr int64_t Max = std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    for (const QChar c : number->whole)
        value = std::min(Max, value * 10 + (c.unicode() - u'0'));
    const QStringView fraction = number->fraction;
    const bool fractionAboveZero =
        std::any_of(fraction.begin(), fraction.end(), [](QChar c) { return c != u'0'; });
    if (value == 0 && !fractionAboveZero)
        return std::nullopt;
    if (!fraction.isEmpty() && fraction[0] >= u'5')
        ++value;
    // Rounding up from Max is brought back down by the clamp.
    return static_cast<int32_t>(std::clamp<int64_t>(value, 1, Max));
}

// Holds pel_interval by reference and writes it only on an accepted OK. Widgets sit at fixed pixel
// rectangles in a fixed 152 by 81 window.
frmSpeed::frmSpeed(int32_t& pel_interval, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Label1(place(new QLabel(tr("Delay when playing:"), this), 7, 5, 163, 15)),
      txtSpeed(place(new QLineEdit(this), 7, 25, 45, 23)),
      Label2(place(new QLabel(tr("/ 1000 sec"), this), 58, 30, 72, 15)),
      cmdOK(place(new QPushButton(tr("&OK"), this), 7, 55, 68, 18)),
      cmdCancel(place(new QPushButton(tr("&Cancel"), this), 82, 55, 64, 18)),
      pel_interval_(pel_interval), refusal_(new Announcement(this)) {
    installAccessibleFactory();
    setWindowTitle(tr("Set Sepped"));
    setModal(true);
    setFixedSize(152, 81);
    setFont(documents::layoutFont(font(), 12));
    documents::widenToCaption(*cmdCancel, cmdOK);

    // Return always answers OK, whichever button has the focus; Escape and
    // the close box reject the dialog.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    cmdOK->setDefault(true);
    setTabOrder(txtSpeed, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtSpeed->setFocus();
    txtSpeed->setAccessibleName(tr("Delay when playing, in thousandths of a second"));

    connect(cmdOK, &QPushButton::clicked, this, &frmSpeed::cmdOK_Action);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSpeed::cmdCancel_Action);
    // Fills the field on construction.
    Event_Open();
}

void frmSpeed::Event_Open() {
    txtSpeed->setText(QString::number(pel_interval_));
    // Typing replaces the shown delay at once.
    txtSpeed->selectAll();
}

// A refused value keeps the dialog open with the typed text, and nothing is stored.
void frmSpeed::cmdOK_Action() {
    const std::optional<int32_t> delay = parseDelay(txtSpeed->text());
    if (!delay) {
        refusal_->show(tr("enter a number greater than 0"));
        return;
    }
    // The caller's interval changes here, through the reference, before accept closes the dialog.
    pel_interval_ = *delay;
    accept();
}

void frmSpeed::cmdCancel_Action() {
    reject();
}

} // namespace panel
