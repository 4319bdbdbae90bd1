// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_format.h"

#include <QFileInfo>

namespace graph {

std::optional<Format> formatOfFileName(const QString& name) {
    // The text after the last dot, lowered: "Flow.SVG" gives Svg, "a.tar.dot" gives Dot, and a
    // name without a dot gives nullopt.
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == u"svg")
        return Format::Svg;
    if (suffix == u"pdf")
        return Format::Pdf;
    if (suffix == u"png")
        return Format::Png;
    if (suffix == u"dot")
        return Format::Dot;
    return std::nullopt;
}

QString knownExtensions() {
    return QStringLiteral(".svg, .pdf, .png or .dot");
}

} // namespace graph
