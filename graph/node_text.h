// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flow_graph.h"

#include <QString>

namespace graph {

// The node's mark as the textbooks write it: "3+", "0−", "END"; a line
// without an instruction has none.
QString nodeMark(const pelmora::FlowNode& n);

// The node as one spoken sentence: "line 2, DEB register 0: if not empty go
// to line 1, else line 3". executing adds that the machine stands there.
QString nodeSentence(const pelmora::FlowGraph& g, const pelmora::FlowNode& n, bool executing);

// The caption of a line without an instruction.
QString noInstructionText();

} // namespace graph
