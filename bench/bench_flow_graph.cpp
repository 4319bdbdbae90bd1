// SPDX-License-Identifier: GPL-3.0-or-later
// The Flow Graph window: Graphviz's layout and the first drawing of a
// program, and a run at a 1 ms delay with the window open and lit at every
// step (compare BM_RunAtOneMillisecond of bench_panel).
#include "flow_graph_view.h"
#include "frm_flow_graph.h"
#include "frm_main.h"
#include "menu.h"
#include "parser.h"
#include "resource_folders.h"
#include "silent_sound.h"
#include "widget_benchmarks.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

// lines program lines, every one used, in loops of eight as programs are
// written: INC and DEB by turns, each DEB's empty register back to its
// loop's first line, the loop's last DEB on to the next loop; END at line 0.
QString loops(int lines) {
    QStringList text;
    for (int i = 1; i < lines; ++i) {
        const int first = (i - 1) / 8 * 8 + 1;
        const int next = (i + 1) % lines;
        if (i % 8 == 0)
            text << QStringLiteral("%1 DEB %2 %3 %4").arg(i).arg(i % 10).arg(first).arg(next);
        else if (i % 2)
            text << QStringLiteral("%1 INC %2 %3").arg(i).arg(i % 10).arg(next);
        else
            text << QStringLiteral("%1 DEB %2 %3 %4").arg(i).arg(i % 10).arg(next).arg(first);
    }
    text << QStringLiteral("0 END");
    return text.join(u'\n');
}

// Twenty lines that loop for ever without filling a register.
QString endlessLoop() {
    QStringList text;
    for (int i = 1; i < 20; i += 2)
        text << QStringLiteral("%1 INC 0 %2").arg(i).arg(i + 1)
             << QStringLiteral("%1 DEB 0 %2 %2").arg(i + 1).arg(i + 2 > 20 ? 1 : i + 2);
    return text.join(u'\n');
}

void BM_LayoutAndFirstDrawing(benchmark::State& state) {
    pelmora::State program;
    if (parser::ParseString(program, loops(int(state.range(0)))).error_code != pelmora::Fault::None)
        qFatal("the benchmark's program does not parse");
    for (auto _ : state) {
        flow::frmFlowGraph window;
        window.setProgram(program);
        benchmark::DoNotOptimize(window.view()->grab());
    }
}
BENCHMARK(BM_LayoutAndFirstDrawing)->Arg(12)->Arg(256)->Unit(benchmark::kMillisecond);

// Steps a second the run timer achieves at a 1 ms delay, the graph open.
void BM_RunWithGraphOpen(benchmark::State& state) {
    panel::frmMain w(std::make_unique<Silent>(), new Menu,
                     std::make_shared<panel::ResourceFolders>(QStringList{PELMORA_RESOURCES}));
    w.Event_Open();
    w.txtProg()->setPlainText(endlessLoop());
    w.show();
    w.menuBar()->findChild<QAction*>(QStringLiteral("mnuDebugFlowGraph"))->trigger();
    w.machine().pelmora.pel_interval = 1;
    int64_t ticks = 0;
    QObject::connect(w.Timer2(), &QTimer::timeout, [&ticks] { ++ticks; });
    constexpr int64_t StepsPerIteration = 200;
    for (auto _ : state) {
        w.btnRun1_MouseDown();
        const int64_t end = ticks + StepsPerIteration;
        while (ticks < end)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        w.setRunTimerPeriod(0);
    }
    state.counters["steps/s"] = benchmark::Counter(double(state.iterations() * StepsPerIteration),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunWithGraphOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
