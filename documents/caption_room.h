// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPushButton;

namespace documents {

// The dialogs place their buttons at fixed spots sized for the English
// captions. A longer translation widens its button leftwards until the
// caption fits with a little air; the button on its left, if given, gives
// up that room and keeps the gap between them. A caption that already fits
// leaves both where they are.
void widenToCaption(QPushButton& button, QPushButton* left);

} // namespace documents
