// SPDX-License-Identifier: GPL-3.0-or-later
#include "dot_text.h"

#include "node_text.h"

namespace graph {

namespace {

using pelmora::NodeKind;

// The defaults for fonts, nodes and arrows, then the start point as a small black dot with no
// label; dotText adds the nodes and arrows after it and the closing brace last.
const char* const Header =
    "digraph program {\n"
    "  graph [fontname=\"DejaVu Sans\", nodesep=0.35, ranksep=0.4];\n"
    "  node [fontname=\"DejaVu Sans\", fontsize=14, shape=circle, "
    "style=filled, fillcolor=white, margin=0.04];\n"
    "  edge [fontname=\"DejaVu Sans\", fontsize=11, arrowsize=0.8];\n"
    "  start [id=\"start\", shape=point, width=0.1, fillcolor=black, label=\"\"];\n";

// The positioning's search is bounded on a large graph: long jumps back make
// thousands of waypoints, and an unbounded search takes minutes on them.
constexpr size_t LargeGraph = 64;
// Graphviz's nslimit bounds the network simplex passes of positioning and searchsize the edges
// each pass searches; dotText adds these only above LargeGraph nodes, so 65 nodes get them and 64
// do not.
const char* const LargeGraphLimits = "  graph [nslimit=0.2, searchsize=10];\n";

// Never reached: drawn grey. Never reaching END: a tinted fill.
QByteArray colours(const pelmora::FlowNode& n) {
    // Both marks can apply together: an unreachable line that cannot end gets the grey outline and
    // text and the tinted fill.
    QByteArray a;
    if (n.unreachable)
        a += ", color=gray60, fontcolor=gray55";
    if (n.cannotEnd)
        a += ", fillcolor=\"#fbe0dc\"";
    return a;
}

QByteArray shape(const pelmora::FlowNode& n) {
    switch (n.kind) {
    case NodeKind::End:
        return ", shape=doublecircle";
    case NodeKind::NoInstruction:
        // A node's style replaces the header's whole, so filled is repeated here to keep the white
        // fill.
        return ", shape=box, style=\"dashed,rounded,filled\"";
    default:
        return {};
    }
}

QByteArray label(const pelmora::FlowNode& n) {
    const QString mark = n.kind == NodeKind::NoInstruction ? noInstructionText() : nodeMark(n);
    return "<" + mark.toHtmlEscaped().toUtf8() + "<BR/><FONT POINT-SIZE=\"9\">" +
           QByteArray::number(n.line) + "</FONT>>";
}

QByteArray nodeLine(const pelmora::FlowNode& n) {
    // The same "line" and number names the node in the arrows and its SVG id.
    const QByteArray id = "line" + QByteArray::number(n.line);
    return "  " + id + " [id=\"" + id + "\", label=" + label(n) + shape(n) + colours(n) + "];\n";
}

QByteArray arrowLine(const pelmora::FlowArrow& a) {
    // An xlabel sits beside the arrow rather than on it, marking the DEB's branch for an empty
    // register.
    const QByteArray style =
        a.kind == pelmora::ArrowKind::Empty ? " [style=dashed, xlabel=\"e\"]" : "";
    return "  line" + QByteArray::number(a.from) + " -> line" + QByteArray::number(a.to) + style +
           ";\n";
}

} // namespace

QByteArray dotText(const pelmora::FlowGraph& g) {
    QByteArray dot = Header;
    if (g.nodes.size() > LargeGraph)
        dot += LargeGraphLimits;
    for (const pelmora::FlowNode& n : g.nodes)
        dot += nodeLine(n);
    // flowGraph always gives the start line a node, so this arrow never names an undeclared one.
    dot += "  start -> line" + QByteArray::number(g.start) + ";\n";
    for (const pelmora::FlowArrow& a : g.arrows)
        dot += arrowLine(a);
    return dot + "}\n";
}

} // namespace graph
