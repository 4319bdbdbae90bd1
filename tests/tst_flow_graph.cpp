// SPDX-License-Identifier: GPL-3.0-or-later
#include "flow_graph.h"
#include "parser.h"
#include "program_lines.h"

#include <QTest>

using pelmora::ArrowKind;
using pelmora::FlowGraph;
using pelmora::NodeKind;

namespace {

// Gives a node as "line:" then "reg+" for INC, "reg-" for DEB, "END" or "none", adding "grey" when
// unreachable and "stuck" when it cannot reach END.
QString nodeText(const pelmora::FlowNode& n) {
    QString t = QString::number(n.line) + u':';
    switch (n.kind) {
    case NodeKind::Inc:
        t += QString::number(n.reg) + u'+';
        break;
    case NodeKind::Deb:
        t += QString::number(n.reg) + u'-';
        break;
    case NodeKind::End:
        t += u"END";
        break;
    case NodeKind::NoInstruction:
        t += u"none";
        break;
    }
    if (n.unreachable)
        t += u" grey";
    if (n.cannotEnd)
        t += u" stuck";
    return t;
}

// Nodes in line order, then arrows: "a>b" next, "a~b" empty register.
QString structure(const FlowGraph& g) {
    QStringList parts;
    for (const auto& n : g.nodes)
        parts << nodeText(n);
    parts << u"start>"_qs + QString::number(g.start);
    for (const auto& a : g.arrows)
        parts << QString::number(a.from) + (a.kind == ArrowKind::Next ? u'>' : u'~') +
                     QString::number(a.to);
    return parts.join(u", ");
}

} // namespace

// Flow graphs of parsed programs, and where a program line sits in the text.
class TestFlowGraph : public QObject {
    Q_OBJECT

private slots:
    void structureOfPrograms_data();
    void structureOfPrograms();
    void textLineOfNode_data();
    void textLineOfNode();
};

void TestFlowGraph::structureOfPrograms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // DEB 0 2 3 gives a next arrow 1>2 and an empty-register arrow 1~3.
    QTest::newRow("addition") << "1 DEB 0 2 3\n2 INC 1 1\n3 END"
                              << "1:0-, 2:1+, 3:END, start>1, 1>2, 1~3, 2>1";
    // Both arrows are kept even when they go to the same line.
    QTest::newRow("DEB with both targets alike") << "1 DEB 4 2 2\n2 END"
                                                 << "1:4-, 2:END, start>1, 1>2, 1~2";
    QTest::newRow("jump to a line without instruction")
        << "1 INC 0 7\n2 END"
        << "1:0+ stuck, 2:END grey, 7:none stuck, start>1, 1>7";
    QTest::newRow("line jumping to itself") << "1 INC 2 1\n2 END"
                                            << "1:2+ stuck, 2:END grey, start>1, 1>1";
    QTest::newRow("no line 1") << "2 INC 0 3\n3 END"
                               << "1:none stuck, 2:0+ grey, 3:END grey, start>1, 2>3";
    QTest::newRow("lines 0 and 255") << "0 END\n1 DEB 9 255 0\n255 INC 9 1"
                                     << "0:END, 1:9-, 255:9+, start>1, 1>255, 1~0, 255>1";
    QTest::newRow("unreachable code") << "1 END\n5 INC 0 6\n6 END"
                                      << "1:END, 5:0+ grey, 6:END grey, start>1, 5>6";
    QTest::newRow("loop with no path to END")
        << "1 DEB 0 2 4\n2 INC 1 3\n3 INC 1 2\n4 END"
        << "1:0-, 2:1+ stuck, 3:1+ stuck, 4:END, start>1, 1>2, 1~4, 2>3, 3>2";
    // A node can be both grey and stuck.
    QTest::newRow("unreachable line that cannot end") << "1 END\n8 INC 0 8"
                                                      << "1:END, 8:0+ grey stuck, start>1, 8>8";
}

void TestFlowGraph::structureOfPrograms() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    pelmora::State s;
    // The program must parse cleanly before its graph is compared.
    QCOMPARE(parser::ParseString(s, text).error_code, pelmora::Fault::None);
    QCOMPARE(structure(pelmora::flowGraph(s)), expected);
}

void TestFlowGraph::textLineOfNode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("textLine");

    const QString addition = "# adds\n\n1 DEB 0 2 3\r\n2 INC 1 1 # back\r3 END";
    QTest::newRow("after comments and a blank line") << addition << 1 << 3;
    QTest::newRow("after a CR LF pair") << addition << 2 << 4;
    QTest::newRow("after a lone CR") << addition << 3 << 5;
    // A program line not in the text gives 0.
    QTest::newRow("no such line") << addition << 4 << 0;
    QTest::newRow("line 0 last, no line end") << "1 END\n0 END" << 0 << 2;
    // When a line number appears twice, the first text line holding it is given.
    QTest::newRow("the first of two") << "5 END\n5 INC 0 5" << 5 << 1;
}

void TestFlowGraph::textLineOfNode() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, textLine);
    QCOMPARE(pelmora::textLineOfProgramLine(text, line), textLine);
}

QTEST_APPLESS_MAIN(TestFlowGraph)
#include "tst_flow_graph.moc"
