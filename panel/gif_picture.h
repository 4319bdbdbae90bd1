// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace panel {

// Reads the first picture of a GIF file as an 8-bit indexed image of the
// file's screen size, its colour table padded to 256 entries; the picture's
// transparent colour, if it names one, is see-through. A missing, truncated
// or malformed file gives a null image.
QImage decodeGif(const QString& path);

} // namespace panel
