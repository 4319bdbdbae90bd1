// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flow_graph.h"
#include "graph_renderer.h"

#include <QString>

namespace graph {

enum class ExportResult { Written, UnknownFormat, DrawingFailed, CannotWrite };

struct Exported {
    ExportResult result = ExportResult::Written;
    QString reason; // why it failed, for the message
};

// Writes the graph in the format the file's extension names. The file is
// replaced only by a whole drawing: a failure leaves what was there.
Exported exportGraph(GraphRenderer& renderer, const pelmora::FlowGraph& g, const QString& file);

} // namespace graph
