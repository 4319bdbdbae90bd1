// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flow_graph.h"
#include "graph_renderer.h"
#include "state.h"

#include <QMainWindow>
#include <vector>

class QLabel;
class QListWidget;
class QScrollArea;

namespace flow {

class FlowGraphView;

// The Flow Graph window: the loaded program as a flow graph, its executing
// node lit, exported for handouts. It knows nothing of the main window; the
// owner feeds it the program, the lit line and the breakpoints.
class frmFlowGraph : public QMainWindow {
    Q_OBJECT

public:
    explicit frmFlowGraph(QWidget* parent = nullptr);
    ~frmFlowGraph() override;

    // Lays a newly loaded program out.
    void setProgram(const pelmora::State& s);
    void setLitLine(int32_t line);
    void setBreakpoints(const std::vector<int32_t>& lines);

    FlowGraphView* view() const { return view_; }
    QListWidget* nodeList() const { return nodeList_; }

    void zoomIn();
    void zoomOut();
    void actualSize();
    void fitToWindow();
    // Asks for a file and writes the graph there, without the lit node.
    void exportGraph();

signals:
    void lineActivated(int32_t line);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void fillNodeList();
    void zoomBy(int steps);

    graph::GraphRenderer renderer_;
    FlowGraphView* view_;
    QScrollArea* scroll_;
    QListWidget* nodeList_;
    QLabel* legend_;
    bool fitted_ = false;
};

} // namespace flow
