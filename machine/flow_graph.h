// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state.h"

#include <cstdint>
#include <vector>

namespace pelmora {

// The loaded program as the textbooks draw it: a node per line that holds an
// instruction, and one for each line a jump (or the start) reaches that holds
// none, where the machine stays for ever.
enum class NodeKind { Inc, Deb, End, NoInstruction };

// Next: an INC's arrow and a DEB's arrow after a successful decrement.
// Empty: a DEB's arrow for a register that already held 0.
enum class ArrowKind { Next, Empty };

struct FlowNode {
    int32_t line = 0;
    NodeKind kind = NodeKind::NoInstruction;
    int32_t reg = 0;          // INC and DEB only
    bool unreachable = false; // no run from line 1 gets here
    bool cannotEnd = false;   // no path from here leads to an END
};

struct FlowArrow {
    int32_t from = 0;
    int32_t to = 0;
    ArrowKind kind = ArrowKind::Next;
};

struct FlowGraph {
    std::vector<FlowNode> nodes;   // ascending line numbers
    std::vector<FlowArrow> arrows; // in the order of their source lines
    int32_t start = 1;             // the line the start arrow enters

    // The node of a line, or nullptr when the graph has none there.
    const FlowNode* node(int32_t line) const;
    // The arrow of the given kind leaving a line, or nullptr.
    const FlowArrow* arrowFrom(int32_t line, ArrowKind kind) const;
};

// Built from the program store and the checker's own reachability analysis.
FlowGraph flowGraph(const State& s);

} // namespace pelmora
