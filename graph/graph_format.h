// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace graph {

enum class Format { Svg, Pdf, Png, Dot };

// The format a file name's extension asks for (any letter case), if any.
std::optional<Format> formatOfFileName(const QString& name);

// The extensions known, for messages: ".svg, .pdf, .png or .dot".
QString knownExtensions();

} // namespace graph
