// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace documents {

// Every window is laid out for type measured on a 72-dpi screen, where a
// point is one pixel: a size of N takes N pixels at scale 1 (and 2N at scale
// 2), so each text fits its control whatever the screen's resolution.
QFont layoutFont(QFont font, int size);

} // namespace documents
