// SPDX-License-Identifier: GPL-3.0-or-later
#include "caption_room.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace documents {

namespace {

// The width the button needs for its caption on one line, with its frame.
int neededWidth(const QPushButton& button) {
    // Pixels of air on each side of the caption.
    constexpr int Air = 2;
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // The '&' that marks a keyboard shortcut is not drawn, so it is left out of the measured
    // caption.
    const QString caption = QString(button.text()).remove(u'&');
    // The frame and padding are what the button's width holds beyond its contents rectangle; the
    // caption's advance and the air are added to them.
    return button.width() - contents.width() + button.fontMetrics().horizontalAdvance(caption) +
           2 * Air;
}

} // namespace

void widenToCaption(QPushButton& button, QPushButton* left) {
    const int needed = neededWidth(button);
    if (needed <= button.width())
        return;
    QRect at = button.geometry();
    // Measured before the move; QRect's right edge is inclusive, so a neighbour ending at 60 and a
    // button starting at 70 give a gap of 10.
    const int gap = left ? at.left() - left->geometry().right() : 0;
    // The right edge stays put: a button spanning 70 to 129 that needs 70 pixels now starts at 60.
    at.setLeft(at.right() + 1 - needed);
    button.setGeometry(at);
    // In that example, the neighbour ending at 60 would come within the gap, so its right edge
    // becomes 60 - 10 = 50.
    if (left && left->geometry().right() + gap > at.left()) {
        QRect neighbour = left->geometry();
        neighbour.setRight(at.left() - gap);
        left->setGeometry(neighbour);
    }
}

} // namespace documents
