// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_export.h"

#include "dot_text.h"

#include <QSaveFile>

namespace graph {

// Returns before the file is touched when the extension is unknown or no drawing comes back;
// QSaveFile writes elsewhere and only commit replaces the file, so a short write or failed commit
// leaves the old file.
Exported exportGraph(GraphRenderer& renderer, const pelmora::FlowGraph& g, const QString& file) {
    const std::optional<Format> format = formatOfFileName(file);
    if (!format)
        return {ExportResult::UnknownFormat, {}};
    const Rendered drawing = renderer.render(dotText(g), *format);
    if (drawing.data.isEmpty())
        return {ExportResult::DrawingFailed, drawing.error};
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(drawing.data) == drawing.data.size() &&
        out.commit())
        return {};
    return {ExportResult::CannotWrite, out.errorString()};
}

} // namespace graph
