// SPDX-License-Identifier: GPL-3.0-or-later
#include "flow_graph_view.h"
#include "frm_flow_graph.h"
#include "panel_fixture.h"

#include <QAccessible>
#include <QFileDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>

// The Flow Graph window beside a real main window: it follows the loaded
// program and the executing line, and it leads back to the program pane.
class TestFlowGraphWindow : public QObject {
    Q_OBJECT

private slots:
    // Each test function, and each data row, gets a new Panel whose main window is already shown,
    // so no program text, lit line or flow graph window carries over. cleanup destroys the Panel
    // again.
    void init();
    void cleanup();
    void litNodeFollowsTheMachine_data();
    void litNodeFollowsTheMachine();
    void followsReload();
    void clickSelectsPaneLine_data();
    void clickSelectsPaneLine();
    void breakpointShowsOnNode();
    void keysWalkAlongArrows_data();
    void keysWalkAlongArrows();
    void zoomKeysAndWheel();
    void exportThroughDialog();
    void classicModeHasNoGraph();

private:
    // Triggers the main window's flow graph menu item, then looks the window up as a child of the
    // main window. picture() calls this again, so the item is triggered a second time before the
    // grab.
    flow::frmFlowGraph* open();
    QImage picture();

    // Rebuilt in init and dropped in cleanup. Every helper reaches the main window and the machine
    // through it.
    std::unique_ptr<Panel> p;
};

namespace {

const QString Addition = QStringLiteral("# add\n1 DEB 0 2 3\n2 INC 1 1 # back\n3 END\n");

QAction* item(QWidget& w, const char* name) {
    return w.findChild<QAction*>(QString::fromLatin1(name));
}

// Accepts strong red with middling green and little blue. For example, (230, 140, 40) passes, but
// pure red (255, 0, 0) fails on green > 80. That keeps it apart from the breakpoint red, which
// needs green < 80.
bool isLitColour(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 80 && qGreen(c) < 200 && qBlue(c) < 80;
}

// A node's place in a picture drawn at the screen's pixel ratio.
QRectF inPixels(const QImage& image, QRectF node) {
    // Node rects are logical, while grab() yields an image at the device pixel ratio. At ratio 2,
    // a node at (10, 20) of size 40x30 becomes (20, 40) of size 80x60.
    const double ratio = image.devicePixelRatio();
    return {node.topLeft() * ratio, node.size() * ratio};
}

// Whether some pixel of the node's ring shows the lit colour.
bool showsLit(const QImage& image, QRectF logical) {
    const QRectF node = inPixels(image, logical);
    const QPointF c = node.center();
    // The radii reach 2 pixels past the node's half-size, so the 36 samples taken every 10 degrees
    // fall on the ring around the node rather than in its fill. For a node 80 pixels wide centred
    // at (60, 70), the 0-degree sample is (102, 70). Samples outside the image are skipped.
    const double rx = node.width() / 2 + 2;
    const double ry = node.height() / 2 + 2;
    for (int a = 0; a < 360; a += 10) {
        const QPoint at(int(c.x() + rx * std::cos(a * M_PI / 180)),
                        int(c.y() + ry * std::sin(a * M_PI / 180)));
        if (image.rect().contains(at) && isLitColour(image.pixel(at)))
            return true;
    }
    return false;
}

} // namespace

void TestFlowGraphWindow::init() {
    p = std::make_unique<Panel>();
    p->w().show();
}

void TestFlowGraphWindow::cleanup() {
    p.reset();
}

flow::frmFlowGraph* TestFlowGraphWindow::open() {
    item(p->w(), "mnuDebugFlowGraph")->trigger();
    return p->w().findChild<flow::frmFlowGraph*>();
}

QImage TestFlowGraphWindow::picture() {
    return open()->view()->grab().toImage();
}

void TestFlowGraphWindow::litNodeFollowsTheMachine_data() {
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("lit");

    QTest::newRow("Run then Step") << "run step" << 1;
    QTest::newRow("Step into the empty register's arrow") << "run step step" << 3;
    QTest::newRow("Step with a unit to move") << "inc run step step" << 2;
    QTest::newRow("Reset") << "run step reset" << -1;
    QTest::newRow("Run to END at full speed") << "fast" << 3;
}

void TestFlowGraphWindow::litNodeFollowsTheMachine() {
    QFETCH(QString, presses);
    QFETCH(int, lit);
    panel::frmMain& w = p->w();
    p->type(Addition);
    flow::frmFlowGraph* graph = open();
    // The words are acted on in order, and a word that matches no branch does nothing. "fast" sets
    // the interval to 1, presses Run and then waits until the interpreter stops.
    for (const QString& press : presses.split(u' ')) {
        if (press == u"fast")
            p->m().pelmora.pel_interval = 1;
        if (press == u"run" || press == u"fast")
            p->press(w.btnRun1());
        if (press == u"fast")
            QTRY_VERIFY(!p->m().interpreter.running);
        if (press == u"inc")
            p->press(w.btnInc1(0));
        if (press == u"step")
            p->press(w.btnStep());
        if (press == u"reset")
            p->press(w.btnReset());
    }
    // The main window, the view, the drawn picture and the node list must all agree. Only the lit
    // line shows the ring and carries the "; executing" suffix. With -1, no node does.
    QCOMPARE(w.litLine(), lit);
    QCOMPARE(graph->view()->litLine(), lit);
    const QImage image = picture();
    for (int32_t line = 1; line <= 3; ++line) {
        QCOMPARE(showsLit(image, graph->view()->nodeRect(line)), line == lit);
        QCOMPARE(graph->nodeList()->item(line - 1)->text().endsWith(u"; executing"), line == lit);
    }
}

void TestFlowGraphWindow::followsReload() {
    panel::frmMain& w = p->w();
    p->type(Addition);
    p->press(w.btnRun1());
    flow::frmFlowGraph* graph = open();
    QVERIFY(!graph->view()->nodeRect(3).isEmpty());
    p->type(QStringLiteral("1 INC 0 7\n7 END\n"));
    p->press(w.btnReset());
    QVERIFY(graph->view()->nodeRect(3).isEmpty());
    QVERIFY(!graph->view()->nodeRect(7).isEmpty());
    QCOMPARE(graph->view()->sentence(1), QStringLiteral("line 1, INC register 0: go to line 7"));
}

void TestFlowGraphWindow::clickSelectsPaneLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("selected");

    QTest::newRow("DEB") << 1 << "1 DEB 0 2 3";
    QTest::newRow("INC with a comment") << 2 << "2 INC 1 1 # back";
    QTest::newRow("END") << 3 << "3 END";
}

void TestFlowGraphWindow::clickSelectsPaneLine() {
    QFETCH(int, line);
    QFETCH(QString, selected);
    p->type(Addition);
    p->press(p->w().btnRun1());
    flow::FlowGraphView* view = open()->view();
    // The click goes to the centre of the node's logical rect. Mouse positions are logical, so no
    // pixel-ratio conversion is needed here.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->nodeRect(line).center().toPoint());
    QCOMPARE(p->w().txtProg()->textCursor().selectedText(), selected);
}

void TestFlowGraphWindow::breakpointShowsOnNode() {
    panel::frmMain& w = p->w();
    p->type(Addition);
    p->press(w.btnRun1());
    flow::frmFlowGraph* graph = open();
    w.breakpoints().toggle(2);
    emit w.breakpointsChanged();
    const QImage image = picture();
    // Samples one pixel a tenth of the way in from the node's top-left corner, which is inside the
    // node. For an 80x60 pixel node at (20, 40), that is (28, 46). The lit orange's green is above
    // 80, so it does not pass this red test.
    const auto red = [&image](QRectF logical) {
        const QRectF node = inPixels(image, logical);
        const QRgb c =
            image.pixel((node.topLeft() + QPointF(node.width(), node.height()) / 10).toPoint());
        return qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80;
    };
    QVERIFY(red(graph->view()->nodeRect(2)));
    QVERIFY(!red(graph->view()->nodeRect(1)));
}

// Right and Down follow a node's first arrow and E follows the empty-register arrow, while Left
// and Up go back along the path walked. For example, Right, Right, E, Left walks 1 to 2, 2 to 1, 1
// to 3, then back to 1. END has no arrow, so Right leaves focus on 3.
void TestFlowGraphWindow::keysWalkAlongArrows_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("spoken");

    const QString deb = "line 1, DEB register 0: if not empty go to line 2, else line 3";
    QTest::newRow("start") << QList<int>{} << 1 << deb;
    QTest::newRow("Right to INC") << QList<int>{Qt::Key_Right} << 2
                                  << "line 2, INC register 1: go to line 1";
    QTest::newRow("round the loop") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 1 << deb;
    QTest::newRow("E for the empty register") << QList<int>{Qt::Key_E} << 3 << "line 3, END";
    QTest::newRow("END goes nowhere") << QList<int>{Qt::Key_E, Qt::Key_Right} << 3 << "line 3, END";
    QTest::newRow("back") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_E, Qt::Key_Left} << 1
                          << deb;
    QTest::newRow("back twice") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up}
                                << 1 << deb;
}

void TestFlowGraphWindow::keysWalkAlongArrows() {
    QFETCH(QList<int>, keys);
    QFETCH(int, line);
    QFETCH(QString, spoken);
    p->type(Addition);
    p->press(p->w().btnRun1());
    flow::frmFlowGraph* graph = open();
    QVERIFY(QTest::qWaitForWindowActive(graph));
    QTest::keyClick(graph, Qt::Key_Tab);
    QVERIFY(graph->view()->hasFocus());
    for (const int key : keys)
        QTest::keyClick(graph->view(), Qt::Key(key));
    QCOMPARE(graph->view()->focusLine(), line);
    // The view's accessible name is the focused node's sentence, the same wording that sentence()
    // gave in followsReload.
    QCOMPARE(QAccessible::queryAccessibleInterface(graph->view())->text(QAccessible::Name), spoken);
}

void TestFlowGraphWindow::zoomKeysAndWheel() {
    p->type(Addition);
    p->press(p->w().btnRun1());
    flow::frmFlowGraph* graph = open();
    QVERIFY(QTest::qWaitForWindowActive(graph));
    flow::FlowGraphView* view = graph->view();
    // Ctrl+1 pins the zoom at 1.0 and records that size as natural. One Ctrl+Minus would only undo
    // the Ctrl+Plus, so it takes two presses to get below natural.
    QTest::keyClick(graph, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(view->zoom(), 1.0);
    const QSize natural = view->size();
    QTest::keyClick(graph, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(view->width() > natural.width());
    QTest::keyClick(graph, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(graph, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(view->width() < natural.width());
    // A vertical angle delta of 240 is two standard 120-unit wheel notches, and held with Ctrl it
    // zooms in past natural. Ctrl+0 then has to fit the view inside the central widget.
    QWheelEvent wheel(QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 240),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    QVERIFY(view->width() > natural.width());
    QTest::keyClick(graph, Qt::Key_0, Qt::ControlModifier);
    QVERIFY(view->width() <= graph->centralWidget()->width());
}

void TestFlowGraphWindow::exportThroughDialog() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("handout"));
    p->type(Addition);
    p->press(p->w().btnRun1());
    p->press(p->w().btnStep());
    flow::frmFlowGraph* graph = open();
    // Runs once the export's file dialog has started its modal loop. It picks a name with no
    // extension and accepts, and the test then expects ".svg" to be added and an element with the
    // id "line2" to be in the file.
    QTimer::singleShot(0, [&file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    item(*graph, "mnuGraphExport")->trigger();
    QSvgRenderer svg(file + QStringLiteral(".svg"));
    QVERIFY(svg.isValid() && svg.elementExists(QStringLiteral("line2")));
}

// In classic mode, the flow graph item is hidden, and triggering it anyway opens no window.
void TestFlowGraphWindow::classicModeHasNoGraph() {
    p->w().setClassic(true);
    QVERIFY(!item(p->w(), "mnuDebugFlowGraph")->isVisible());
    item(p->w(), "mnuDebugFlowGraph")->trigger();
    QVERIFY(!p->w().findChild<flow::frmFlowGraph*>());
}

PELMORA_GUI_TEST_MAIN(TestFlowGraphWindow)
#include "tst_flow_graph_window.moc"
