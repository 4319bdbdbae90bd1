// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_font.h"

namespace documents {

QFont layoutFont(QFont font, int size) {
    font.setPixelSize(size);
    return font;
}

} // namespace documents
