// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace documents {

// The caution sign of the warning messages, 32 by 32 layout pixels, painted
// in the pixels of the widget's screen: the style's own is a 32-pixel image
// that turns blocky when a scaled screen blows it up.
QPixmap cautionIcon(const QWidget& widget);

// The platform's modal warning box with its OK button and the caution sign
// above; returns once the user has dismissed it.
void showWarning(QWidget* parent, const QString& text);

// The information box, titled, with its OK button and the information sign.
void showInformation(QWidget* parent, const QString& title, const QString& text);

} // namespace documents
