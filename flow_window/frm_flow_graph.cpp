// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_flow_graph.h"

#include "dot_text.h"
#include "flow_graph_view.h"
#include "graph_export.h"

#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <cmath>

namespace flow {

namespace {

// Each step multiplies the zoom by 1.25: two steps in from 1 give 1.5625, one step out gives 0.8.
constexpr double ZoomStep = 1.25;

QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                 const QList<QKeySequence>& keys) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcuts(keys);
    return a;
}

} // namespace

// The view, list and legend start without a parent; the scroll area, dock and status bar take them
// over below.
frmFlowGraph::frmFlowGraph(QWidget* parent)
    : QMainWindow(parent), view_(new FlowGraphView), scroll_(new QScrollArea(this)),
      nodeList_(new QListWidget), legend_(new QLabel) {
    setObjectName(QStringLiteral("frmFlowGraph"));
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Flow Graph"));
    // The view's fixed size, set by setZoom, is what makes the scroll area scroll once it outgrows
    // the viewport.
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Base);
    setCentralWidget(scroll_);
    auto* dock = new QDockWidget(tr("Nodes"), this);
    dock->setObjectName(QStringLiteral("dockNodes"));
    nodeList_->setObjectName(QStringLiteral("lstNodes"));
    nodeList_->setAccessibleName(tr("Nodes in line order"));
    dock->setWidget(nodeList_);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    // The dock starts hidden; its toggle action in the View menu shows it.
    dock->hide();
    legend_->setText(tr("Dashed arrow (e): the register is empty. Grey: never reached. "
                        "Tinted: never reaches END."));
    // The legend is wider than the window in every language: it wraps
    // rather than losing its end.
    legend_->setWordWrap(true);
    // Stretch 1 gives the legend all the width the status bar has left.
    statusBar()->addWidget(legend_, 1);
    buildMenus();
    // The view's signal is passed straight on as this window's own.
    connect(view_, &FlowGraphView::lineActivated, this, &frmFlowGraph::lineActivated);
    connect(view_, &FlowGraphView::zoomStepsRequested, this, &frmFlowGraph::zoomBy);
    connect(nodeList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // Each item carries its line in Qt::UserRole, set by fillNodeList.
        const int32_t line = item->data(Qt::UserRole).toInt();
        view_->setFocusLine(line);
        emit lineActivated(line);
    });
    resize(520, 640);
}

frmFlowGraph::~frmFlowGraph() = default;

void frmFlowGraph::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuGraphFile"));
    connect(addItem(file, "mnuGraphExport", tr("&Export..."), {QKeySequence(Qt::CTRL | Qt::Key_E)}),
            &QAction::triggered, this, &frmFlowGraph::exportGraph);
    file->addSeparator();
    connect(addItem(file, "mnuGraphClose", tr("&Close"), {QKeySequence(Qt::CTRL | Qt::Key_W)}),
            &QAction::triggered, this, &QWidget::close);
    QMenu* zoom = menuBar()->addMenu(tr("&View"));
    zoom->setObjectName(QStringLiteral("mnuGraphView"));
    connect(
        addItem(zoom, "mnuGraphZoomIn", tr("Zoom &In"),
                {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
        &QAction::triggered, this, &frmFlowGraph::zoomIn);
    connect(
        addItem(zoom, "mnuGraphZoomOut", tr("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
        &QAction::triggered, this, &frmFlowGraph::zoomOut);
    connect(addItem(zoom, "mnuGraphActualSize", tr("&Actual Size"),
                    {QKeySequence(Qt::CTRL | Qt::Key_1)}),
            &QAction::triggered, this, &frmFlowGraph::actualSize);
    connect(
        addItem(zoom, "mnuGraphFit", tr("&Fit to Window"), {QKeySequence(Qt::CTRL | Qt::Key_0)}),
        &QAction::triggered, this, &frmFlowGraph::fitToWindow);
    zoom->addSeparator();
    // findChild finds the dock made in the constructor, so buildMenus must run after it is
    // created, as the constructor orders; the toggle action stays checked in step with the dock's
    // visibility.
    QAction* list = findChild<QDockWidget*>()->toggleViewAction();
    list->setObjectName(QStringLiteral("mnuGraphNodeList"));
    list->setText(tr("&Nodes as a List"));
    list->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    zoom->addAction(list);
}

void frmFlowGraph::setProgram(const pelmora::State& s) {
    const pelmora::FlowGraph g = pelmora::flowGraph(s);
    const graph::Rendered svg = renderer_.render(graph::dotText(g), graph::Format::Svg);
    // On empty output or an SVG the view refuses, the status bar shows the renderer's error and
    // the old graph and list remain.
    if (svg.data.isEmpty() || !view_->setGraph(g, svg.data)) {
        statusBar()->showMessage(tr("The graph cannot be drawn: %1").arg(svg.error));
        return;
    }
    statusBar()->clearMessage();
    // The list is filled after setGraph, so its sentences come from the new graph.
    fillNodeList();
}

// The first showing fits the whole graph in; later ones keep the user's zoom.
void frmFlowGraph::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The flag makes the fit happen once, when the viewport first has its real size.
    if (!fitted_) {
        fitted_ = true;
        fitToWindow();
    }
}

void frmFlowGraph::fillNodeList() {
    nodeList_->clear();
    for (const pelmora::FlowNode& n : view_->graph().nodes) {
        auto* item = new QListWidgetItem(view_->sentence(n.line), nodeList_);
        item->setData(Qt::UserRole, n.line);
    }
}

void frmFlowGraph::setLitLine(int32_t line) {
    // The old lit line is read before the change, because both its sentence and the new one's
    // change.
    const int32_t was = view_->litLine();
    view_->setLitLine(line);
    for (int row = 0; row < nodeList_->count(); ++row) {
        QListWidgetItem* item = nodeList_->item(row);
        const int32_t itemLine = item->data(Qt::UserRole).toInt();
        // Only the items of those two lines are rewritten; every other sentence stays as it was.
        if (itemLine == was || itemLine == line)
            item->setText(view_->sentence(itemLine));
    }
}

void frmFlowGraph::setBreakpoints(const std::vector<int32_t>& lines) {
    view_->setBreakpoints(lines);
}

void frmFlowGraph::zoomBy(int steps) {
    // Negative steps divide: -2 from 1 gives 0.64; setZoom then clamps the result.
    view_->setZoom(view_->zoom() * std::pow(ZoomStep, steps));
}

void frmFlowGraph::zoomIn() {
    zoomBy(1);
}

void frmFlowGraph::zoomOut() {
    zoomBy(-1);
}

void frmFlowGraph::actualSize() {
    view_->setZoom(1.0);
}

void frmFlowGraph::fitToWindow() {
    const QSizeF natural = view_->naturalSize();
    // Two pixels are left on each side; a 500 by 600 viewport and a 1000 by 400 graph give
    // min(496/1000, 596/400) = 0.496.
    const QSize room = scroll_->viewport()->size() - QSize(4, 4);
    view_->setZoom(std::min(room.width() / natural.width(), room.height() / natural.height()));
}

void frmFlowGraph::exportGraph() {
    QFileDialog dialog(this, tr("Export Flow Graph"));
    dialog.setObjectName(QStringLiteral("dlgExportGraph"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters{tr("SVG picture (*.svg)"), tr("PDF document (*.pdf)"),
                              tr("PNG picture (*.png)"), tr("Graphviz DOT text (*.dot)")};
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString file = dialog.selectedFiles().front();
    if (QFileInfo(file).suffix().isEmpty()) {
        const QString filter = dialog.selectedNameFilter();
        // A name without a suffix takes the chosen filter's: from "PNG picture (*.png)" the text
        // after "(*" is ".png)", chopped to ".png", so "graph" becomes "graph.png".
        file += filter.mid(filter.indexOf(u"(*") + 2).chopped(1);
    }
    // Only the graph is passed on, not the view's lit line or marks.
    const graph::Exported e = graph::exportGraph(renderer_, view_->graph(), file);
    if (e.result == graph::ExportResult::Written)
        return;
    // An unknown format is answered with the list of known extensions; any other failure with the
    // exporter's own reason.
    const QString why = e.result == graph::ExportResult::UnknownFormat
                            ? tr("Name the file with %1.").arg(graph::knownExtensions())
                            : e.reason;
    QMessageBox::warning(this, windowTitle(),
                         tr("The graph could not be written to %1.").arg(file) + u'\n' + why);
}

} // namespace flow
