// SPDX-License-Identifier: GPL-3.0-or-later
#include "flow_graph_view.h"

#include "node_text.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace flow {

namespace {

const QColor LitFill(255, 196, 0, 110);
const QColor LitPen(230, 120, 0);
const QColor BreakpointColour(200, 30, 30);
// Zoom stays between a tenth and eight times the SVG's default size, which bounds the widget's
// fixed size.
constexpr double MinZoom = 0.1;
constexpr double MaxZoom = 8.0;

} // namespace

FlowGraphView::FlowGraphView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("flowGraphView"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Flow graph"));
}

bool FlowGraphView::setGraph(const pelmora::FlowGraph& g, const QByteArray& svg) {
    // A failed load returns before the graph, the node boxes or the cached drawing change.
    if (!renderer_.load(svg))
        return false;
    graph_ = g;
    // Emptying the cache makes drawing() render the new SVG, since its size check alone would
    // still match a graph of the same size.
    drawing_ = QPixmap();
    walked_.clear();
    findNodes();
    // The keyboard stays on its line if the new graph still has that node; otherwise it goes to
    // the start node.
    if (!graph_.node(focusLine_))
        focusLine_ = graph_.start;
    // Reapplying the current zoom resizes the widget to the new SVG's default size.
    setZoom(zoom_);
    update();
    announceFocus();
    return true;
}

void FlowGraphView::findNodes() {
    nodes_.clear();
    for (const pelmora::FlowNode& n : graph_.nodes) {
        const QString id = QStringLiteral("line%1").arg(n.line);
        if (renderer_.elementExists(id))
            nodes_[n.line] =
                renderer_.transformForElement(id).mapRect(renderer_.boundsOnElement(id));
    }
}

void FlowGraphView::setLitLine(int32_t line) {
    if (line == litLine_)
        return;
    // Both the old and the new node regions are repainted; for -1 or a line without a box,
    // updateNode does nothing because the rectangle is empty.
    updateNode(litLine_);
    litLine_ = line;
    updateNode(litLine_);
    // Focus follows the executing line only while this widget has the keyboard.
    if (hasFocus() && line >= 0 && graph_.node(line))
        moveFocus(line);
}

void FlowGraphView::updateNode(int32_t line) {
    if (const QRectF r = nodeRect(line); !r.isEmpty())
        update(r.adjusted(-r.width() / 4, -r.height() / 4, r.width() / 4, r.height() / 4)
                   .toAlignedRect());
}

void FlowGraphView::setBreakpoints(const std::vector<int32_t>& lines) {
    breakpoints_ = lines;
    update();
}

void FlowGraphView::setFocusLine(int32_t line) {
    if (graph_.node(line))
        moveFocus(line);
}

void FlowGraphView::moveFocus(int32_t line) {
    if (line == focusLine_)
        return;
    updateNode(focusLine_);
    focusLine_ = line;
    updateNode(focusLine_);
    announceFocus();
    emit focusLineChanged(line);
}

// The name a screen reader speaks when the keyboard moves: the node's sentence.
void FlowGraphView::announceFocus() {
    setAccessibleName(focusLine_ >= 0 && graph_.node(focusLine_) ? sentence(focusLine_)
                                                                 : tr("Flow graph"));
    setAccessibleDescription(tr("Flow graph; arrow keys follow the arrows, E the arrow for an "
                                "empty register, Left goes back."));
}

void FlowGraphView::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, MinZoom, MaxZoom);
    // expandedTo keeps the widget at least 1 by 1 even for an SVG with no size.
    setFixedSize((naturalSize() * zoom_).toSize().expandedTo(QSize(1, 1)));
    update();
}

QSizeF FlowGraphView::naturalSize() const {
    return renderer_.isValid() ? QSizeF(renderer_.defaultSize()) : QSizeF(1, 1);
}

QRectF FlowGraphView::nodeRect(int32_t line) const {
    const auto it = nodes_.find(line);
    if (it == nodes_.end())
        return {};
    const QRectF box = renderer_.viewBoxF();
    const double sx = width() / box.width();
    const double sy = height() / box.height();
    const QRectF& r = it->second;
    // For a viewBox of 0 0 200 100 on a 400 by 200 widget, sx and sy are 2, so a node at (50, 20,
    // 30, 10) stands at (100, 40, 60, 20).
    return {(r.x() - box.x()) * sx, (r.y() - box.y()) * sy, r.width() * sx, r.height() * sy};
}

QString FlowGraphView::sentence(int32_t line) const {
    const pelmora::FlowNode* n = graph_.node(line);
    // The sentence depends on whether the line is lit, so it changes when the lit line moves.
    return n ? graph::nodeSentence(graph_, *n, line == litLine_) : QString();
}

QStringList FlowGraphView::sentences() const {
    QStringList all;
    for (const pelmora::FlowNode& n : graph_.nodes)
        all << sentence(n.line);
    return all;
}

const QPixmap& FlowGraphView::drawing() {
    const double ratio = devicePixelRatioF();
    // The cache is rebuilt only when the size or pixel ratio changes, as after a zoom or a move to
    // another screen.
    if (drawing_.size() != size() * ratio || drawing_.devicePixelRatio() != ratio) {
        drawing_ = QPixmap(size() * ratio);
        drawing_.setDevicePixelRatio(ratio);
        // White under the SVG, because WA_OpaquePaintEvent promises that every pixel gets painted.
        drawing_.fill(Qt::white);
        QPainter p(&drawing_);
        p.setRenderHint(QPainter::Antialiasing);
        renderer_.render(&p, QRectF(rect()));
    }
    return drawing_;
}

void FlowGraphView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The source rectangle is in the pixmap's device pixels: the exposed rectangle times the
    // ratio.
    p.drawPixmap(event->rect(), drawing(),
                 QRectF(event->rect().topLeft() * devicePixelRatioF(),
                        event->rect().size() * devicePixelRatioF()));
    p.setRenderHint(QPainter::Antialiasing);
    // The marks go over the cached drawing on every paint, so moving the lit line or breakpoints
    // never rebuilds it.
    paintMarks(p);
}

void FlowGraphView::paintMarks(QPainter& p) const {
    if (const QRectF lit = nodeRect(litLine_); !lit.isEmpty()) {
        // The ring's pen is a 25th of the node's width, at least 2 pixels.
        p.setPen(QPen(LitPen, std::max(2.0, lit.width() / 25)));
        p.setBrush(LitFill);
        p.drawEllipse(lit.adjusted(-2, -2, 2, 2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(BreakpointColour);
    for (const int32_t line : breakpoints_)
        if (const QRectF r = nodeRect(line); !r.isEmpty())
            p.drawEllipse(QRectF(r.topLeft(), r.size() / 5));
    if (hasFocus())
        if (const QRectF r = nodeRect(focusLine_); !r.isEmpty()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 1.5, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(-4, -4, 4, 4));
        }
}

int32_t FlowGraphView::lineAt(QPointF point) const {
    // Where boxes overlap, the lowest line number containing the point wins.
    for (const auto& [line, box] : nodes_)
        if (nodeRect(line).contains(point))
            return line;
    return -1;
}

void FlowGraphView::mousePressEvent(QMouseEvent* event) {
    const int32_t line = lineAt(event->position());
    // Clicks off every node and buttons other than the left one get the default handling.
    if (line < 0 || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    moveFocus(line);
    emit lineActivated(line);
}

void FlowGraphView::walk(pelmora::ArrowKind kind) {
    // Only steps along an existing arrow are recorded, so going back retraces exactly the arrows
    // taken.
    if (const pelmora::FlowArrow* a = graph_.arrowFrom(focusLine_, kind)) {
        walked_.push_back(focusLine_);
        moveFocus(a->to);
    }
}

void FlowGraphView::walkBack() {
    if (walked_.empty())
        return;
    const int32_t back = walked_.back();
    walked_.pop_back();
    moveFocus(back);
}

void FlowGraphView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return walk(pelmora::ArrowKind::Next);
    case Qt::Key_E:
        return walk(pelmora::ArrowKind::Empty);
    case Qt::Key_Left:
    case Qt::Key_Up:
        return walkBack();
    case Qt::Key_Home:
        // Home starts a fresh path, so the history of earlier steps is dropped.
        walked_.clear();
        return moveFocus(graph_.start);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (graph_.node(focusLine_))
            emit lineActivated(focusLine_);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FlowGraphView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier))
        return QWidget::wheelEvent(event);
    // One notch is 120 eighths of a degree; smaller deltas from fine-grained wheels truncate to 0
    // steps and are dropped, yet the event is still accepted and does not scroll.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        emit zoomStepsRequested(steps);
    event->accept();
}

} // namespace flow
