// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flow_graph.h"

#include <QByteArray>

namespace graph {

// The graph in Graphviz's DOT language, styled for a handout: each node's
// SVG id is "line" and its line number, the start point's "start".
QByteArray dotText(const pelmora::FlowGraph& g);

} // namespace graph
