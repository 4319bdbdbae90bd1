// SPDX-License-Identifier: GPL-3.0-or-later
#include "node_text.h"

#include <QCoreApplication>

namespace graph {

namespace {

using pelmora::ArrowKind;
using pelmora::NodeKind;

// The texts' translation context.
struct NodeText {
    // Gives NodeText a static tr whose context is "NodeText", without a QObject.
    Q_DECLARE_TR_FUNCTIONS(NodeText)
};

// -1 when no arrow of that kind leaves the line; arrowsOf drops arrows whose target is not a
// program line, so such a jump reads as line -1.
int32_t target(const pelmora::FlowGraph& g, int32_t line, ArrowKind kind) {
    const pelmora::FlowArrow* a = g.arrowFrom(line, kind);
    return a ? a->to : -1;
}

QString instructionPart(const pelmora::FlowGraph& g, const pelmora::FlowNode& n) {
    switch (n.kind) {
    case NodeKind::Inc:
        return NodeText::tr("INC register %1: go to line %2")
            .arg(n.reg)
            .arg(target(g, n.line, ArrowKind::Next));
    case NodeKind::Deb:
        return NodeText::tr("DEB register %1: if not empty go to line %2, else line %3")
            .arg(n.reg)
            .arg(target(g, n.line, ArrowKind::Next))
            .arg(target(g, n.line, ArrowKind::Empty));
    case NodeKind::End:
        return NodeText::tr("END");
    case NodeKind::NoInstruction:
        // A line without an instruction falls through to the text after the switch.
        break;
    }
    return NodeText::tr("no instruction: the machine stays here");
}

} // namespace

QString nodeMark(const pelmora::FlowNode& n) {
    switch (n.kind) {
    case NodeKind::Inc:
        return QString::number(n.reg) + u'+';
    case NodeKind::Deb:
        // U+2212, the minus sign rather than a hyphen: register 0 gives "0−".
        return QString::number(n.reg) + QChar(0x2212);
    case NodeKind::End:
        return QStringLiteral("END");
    case NodeKind::NoInstruction:
        break;
    }
    // Empty for a line without an instruction; label shows noInstructionText there instead.
    return {};
}

QString noInstructionText() {
    return NodeText::tr("no instruction");
}

QString nodeSentence(const pelmora::FlowGraph& g, const pelmora::FlowNode& n, bool executing) {
    QString s = NodeText::tr("line %1, %2").arg(n.line).arg(instructionPart(g, n));
    if (n.unreachable)
        s += NodeText::tr("; never reached");
    // markEmptyLine always sets cannotEnd on a line without an instruction, and its sentence
    // already says the machine stays there.
    if (n.cannotEnd && n.kind != NodeKind::NoInstruction)
        s += NodeText::tr("; never reaches END");
    if (executing)
        s += NodeText::tr("; executing");
    return s;
}

} // namespace graph
