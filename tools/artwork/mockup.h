// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture_set.h"

#include <QImage>
#include <QString>

// Pictures for the documentation, built from the pictures exactly as the
// GIF files hold them.
namespace mockup {

// The whole window as the app lays it out: registers 0 to 9 holding 0 to 9,
// a short program in the listing with one row lit.
QImage panel(const std::vector<Picture>& pictures);
// Every picture enlarged and named; see-through white shown as a checkerboard.
QImage contactSheet(const std::vector<Picture>& pictures);

} // namespace mockup
