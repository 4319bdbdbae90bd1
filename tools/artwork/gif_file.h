// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palette.h"

#include <QString>

// Writes the picture as a single-frame GIF. Returns an empty string on
// success, otherwise what went wrong.
QString writeGif(const QString& path, const IndexedImage& picture);
