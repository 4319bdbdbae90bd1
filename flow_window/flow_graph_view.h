// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flow_graph.h"

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>
#include <map>
#include <vector>

namespace flow {

// The laid-out graph, drawn from Graphviz's SVG at any zoom, with the
// executing node lit and breakpoints marked on top: neither needs a new
// layout. A Tab stop: the arrow keys walk along the graph's arrows.
class FlowGraphView : public QWidget {
    Q_OBJECT

public:
    explicit FlowGraphView(QWidget* parent = nullptr);

    // A new drawing of a new graph; answers false (keeping the old one)
    // when the SVG cannot be read.
    bool setGraph(const pelmora::FlowGraph& g, const QByteArray& svg);
    const pelmora::FlowGraph& graph() const { return graph_; }

    void setLitLine(int32_t line); // -1: none
    int32_t litLine() const { return litLine_; }
    void setBreakpoints(const std::vector<int32_t>& lines);

    // The node the keyboard stands on.
    int32_t focusLine() const { return focusLine_; }
    void setFocusLine(int32_t line);

    // 1 draws the graph at the size Graphviz gives it.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    QSizeF naturalSize() const;

    // Where a line's node stands on the widget; empty when it has none.
    QRectF nodeRect(int32_t line) const;
    // The node of a line read as one sentence, and every node in line order.
    QString sentence(int32_t line) const;
    QStringList sentences() const;

signals:
    // The user chose the node of a line (a click, Return).
    void lineActivated(int32_t line);
    // Ctrl and the wheel: steps up (positive) or down.
    void zoomStepsRequested(int steps);
    void focusLineChanged(int32_t line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void findNodes();
    int32_t lineAt(QPointF p) const;
    void walk(pelmora::ArrowKind kind);
    void walkBack();
    void moveFocus(int32_t line);
    void paintMarks(QPainter& p) const;
    void announceFocus();
    const QPixmap& drawing();
    void updateNode(int32_t line);

    QSvgRenderer renderer_;
    // The graph drawn at the widget's size and pixel ratio: a step that
    // moves the lit node repaints from it instead of from the SVG.
    QPixmap drawing_;
    pelmora::FlowGraph graph_;
    std::map<int32_t, QRectF> nodes_; // in the SVG's own coordinates
    std::vector<int32_t> breakpoints_;
    std::vector<int32_t> walked_; // where the arrow keys came from
    int32_t litLine_ = -1;
    int32_t focusLine_ = -1;
    double zoom_ = 1.0;
};

} // namespace flow
