// SPDX-License-Identifier: GPL-3.0-or-later
#include "flow_graph.h"

#include "program_analysis.h"

#include <algorithm>
#include <array>

namespace pelmora {

namespace {

// Program lines are indexed 0 to LineCount - 1.
bool isLine(int32_t line) {
    return line >= 0 && line < LineCount;
}

NodeKind kindOf(const Instruction& ins) {
    switch (ins.OpCode) {
    case opcode::INC:
        return NodeKind::Inc;
    case opcode::DEB:
        return NodeKind::Deb;
    case opcode::END:
        return NodeKind::End;
    default:
        return NodeKind::NoInstruction;
    }
}

// Arrows come line by line in ascending order, a DEB's Next before its Empty; targets outside the
// program lines are dropped, so they get no node and arrowFrom gives nullptr.
std::vector<FlowArrow> arrowsOf(const State& s) {
    std::vector<FlowArrow> arrows;
    for (int32_t line = 0; line < LineCount; ++line) {
        const Instruction& ins = s.Program[line];
        if (ins.OpCode == opcode::INC || ins.OpCode == opcode::DEB)
            arrows.push_back({line, ins.Line1, ArrowKind::Next});
        if (ins.OpCode == opcode::DEB)
            arrows.push_back({line, ins.Line2, ArrowKind::Empty});
    }
    std::erase_if(arrows, [](const FlowArrow& a) { return !isLine(a.to); });
    return arrows;
}

// binary_search needs the lines sorted ascending.
bool listed(const std::vector<int32_t>& lines, int32_t line) {
    return std::binary_search(lines.begin(), lines.end(), line);
}

// A line without an instruction is reached when the start enters it or an
// arrow from a reached node does; it never leads to an END.
void markEmptyLine(FlowNode& n, const FlowGraph& g, const std::vector<int32_t>& unreachable) {
    n.cannotEnd = true;
    n.unreachable = n.line != g.start;
    for (const FlowArrow& a : g.arrows)
        if (a.to == n.line && !listed(unreachable, a.from))
            n.unreachable = false;
}

} // namespace

// A linear scan; nullptr for a line nothing holds or reaches, such as an empty line no arrow
// enters.
const FlowNode* FlowGraph::node(int32_t line) const {
    const auto it = std::find_if(nodes.begin(), nodes.end(),
                                 [line](const FlowNode& n) { return n.line == line; });
    return it == nodes.end() ? nullptr : &*it;
}

const FlowArrow* FlowGraph::arrowFrom(int32_t line, ArrowKind kind) const {
    const auto it = std::find_if(arrows.begin(), arrows.end(), [line, kind](const FlowArrow& a) {
        return a.from == line && a.kind == kind;
    });
    return it == arrows.end() ? nullptr : &*it;
}

FlowGraph flowGraph(const State& s) {
    FlowGraph g;
    g.arrows = arrowsOf(s);
    std::array<bool, LineCount> present{};
    // The start line always gets a node, even when empty, so dotText's start arrow has a target.
    present[g.start] = true;
    for (int32_t line = 0; line < LineCount; ++line)
        present[line] = present[line] || s.Program[line].OpCode != opcode::Empty;
    for (const FlowArrow& a : g.arrows)
        present[a.to] = true;
    const std::vector<int32_t> unreachable = unreachableLines(s);
    const std::vector<int32_t> cannotEnd = linesThatCannotEnd(s);
    for (int32_t line = 0; line < LineCount; ++line) {
        if (!present[line])
            continue;
        const Instruction& ins = s.Program[line];
        FlowNode n{line, kindOf(ins), ins.Register, listed(unreachable, line),
                   listed(cannotEnd, line)};
        // The analysis's flags stand for instruction lines; markEmptyLine sets both anew for an
        // empty one.
        if (n.kind == NodeKind::NoInstruction)
            markEmptyLine(n, g, unreachable);
        // Lines are visited in ascending order, which keeps nodes sorted.
        g.nodes.push_back(n);
    }
    return g;
}

} // namespace pelmora
