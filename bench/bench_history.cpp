// SPDX-License-Identifier: GPL-3.0-or-later
// What the run's history costs and gives: a run on the timer at the
// window's top speed and one step with its painting, each with the history
// recorded (argument 1) and without it, as classic mode runs (argument 0);
// reaching a step of a 100-million-step history, the farthest from its
// checkpoint; and the window shown at a step of a long run.
#include "frm_main.h"
#include "loading.h"
#include "looping_program.h"
#include "resource_folders.h"
#include "run_history.h"
#include "silent_sound.h"
#include "widget_benchmarks.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

struct Window {
    explicit Window(bool history)
        : w(std::make_unique<Silent>(), new QMenuBar,
            std::make_shared<panel::ResourceFolders>(QStringList{PELMORA_RESOURCES})) {
        w.Event_Open();
        w.setClassic(!history);
        w.txtProg()->setPlainText(loopingProgram());
        w.show();
        w.btnReset_click();
        if (!w.btnStep()->isEnabled())
            qFatal("the benchmark's program does not load");
        QApplication::processEvents();
    }
    panel::frmMain w;
};

void BM_RunOnTheTimer(benchmark::State& state) {
    Window win(state.range(0) != 0);
    win.w.machine().pelmora.pel_interval = 1;
    int64_t ticks = 0;
    QObject::connect(win.w.Timer2(), &QTimer::timeout, [&ticks] { ++ticks; });
    constexpr int64_t StepsPerIteration = 200;
    for (auto _ : state) {
        win.w.btnRun1_MouseDown();
        const int64_t end = ticks + StepsPerIteration;
        while (ticks < end)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        win.w.setRunTimerPeriod(0);
    }
    state.counters["steps/s"] = benchmark::Counter(double(state.iterations() * StepsPerIteration),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunOnTheTimer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The step itself, without the timer's wait: where recording would show.
void BM_StepPainted(benchmark::State& state) {
    Window win(state.range(0) != 0);
    for (auto _ : state) {
        win.w.btnStep_Click();
        QApplication::processEvents();
    }
    state.counters["steps/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StepPainted)->Arg(0)->Arg(1);

// A step Interval - 1 steps after its checkpoint, in a history of 100
// million steps: the slowest step to reach.
void BM_ReachStep(benchmark::State& state) {
    const pelmora::LoadedProgram l = pelmora::loadProgramText(loopingProgram());
    pelmora::RunHistory h;
    // Every checkpoint a state of the program at line 1: what it holds does
    // not change how long the steps after it take.
    pelmora::Moment start;
    h.begin(l.program, start);
    constexpr int64_t Steps = 100'000'000;
    for (int64_t s = 1; s <= Steps; ++s)
        h.stepped([&] {
            pelmora::Moment m = start;
            m.count = s;
            return m;
        });
    const int64_t far = Steps - pelmora::RunHistory::Interval - 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(h.at(far));
    state.counters["history MB"] = double(h.checkpointBytes()) / (1 << 20);
}
BENCHMARK(BM_ReachStep)->Unit(benchmark::kMicrosecond);

// The window put at a step of a long run: the machine rebuilt and the
// panel drawn and painted.
void BM_GoToStep(benchmark::State& state) {
    Window win(true);
    for (int i = 0; i < 20000; ++i)
        win.w.btnStep_Click();
    int64_t n = 0;
    for (auto _ : state) {
        win.w.goToStep(10000 + (n++ % 2) * 5000 + pelmora::RunHistory::Interval - 1);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_GoToStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
