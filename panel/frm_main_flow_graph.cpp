// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "flow_graph_view.h"
#include "frm_flow_graph.h"
#include "frm_main.h"
#include "program_lines.h"

#include <QPlainTextEdit>

namespace panel {

// The window follows the loaded program, the listing's lit line and the
// breakpoints from its first opening on; closing it only hides it.
void frmMain::_mnuDebugFlowGraph_Action() {
    if (classic_)
        return;
    if (!flowGraph_) {
        flowGraph_ = new flow::frmFlowGraph(this);
        flowGraph_->setProgram(machine_.pelmora);
        flowGraph_->setLitLine(litLine_);
        flowGraph_->setBreakpoints(breakpoints_.lines());
        connect(this, &frmMain::programLoaded, flowGraph_,
                [this] { flowGraph_->setProgram(machine_.pelmora); });
        connect(this, &frmMain::litLineChanged, flowGraph_, &flow::frmFlowGraph::setLitLine);
        connect(this, &frmMain::breakpointsChanged, flowGraph_,
                [this] { flowGraph_->setBreakpoints(breakpoints_.lines()); });
        connect(flowGraph_, &flow::frmFlowGraph::lineActivated, this, [this](int32_t line) {
            if (const int32_t textLine = pelmora::textLineOfProgramLine(programText(), line))
                GoLineProc(textLine);
        });
        speakWalks(flowGraph_->findChild<flow::FlowGraphView*>());
    }
    flowGraph_->show();
    flowGraph_->raise();
    flowGraph_->activateWindow();
}

// Screen readers do not read a new name of the widget that has the focus, so
// each node that the keys walk to is announced. The lit node following a run
// is not: a run is heard only at its end.
void frmMain::speakWalks(flow::FlowGraphView* view) {
    auto* spoken = new Announcement(flowGraph_);
    connect(view, &flow::FlowGraphView::focusLineChanged, spoken,
            [this, view, spoken](int32_t line) {
                if (view->hasFocus() && !Timer1_.isActive() && !runBack_.isActive())
                    spoken->show(view->sentence(line));
            });
}

} // namespace panel
