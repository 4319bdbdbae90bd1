// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's share of a run: one interpreter step with its listing
// highlight and bullet updates, and a run on the timer at a 1 ms delay.
#include "frm_main.h"
#include "interpreter.h"
#include "looping_program.h"
#include "resource_folders.h"
#include "silent_sound.h"
#include "widget_benchmarks.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

struct Window {
    Window()
        : w(std::make_unique<Silent>(), new QMenuBar,
            std::make_shared<panel::ResourceFolders>(QStringList{PELMORA_RESOURCES})) {
        w.Event_Open();
        w.txtProg()->setPlainText(loopingProgram());
        w.show();
        w.btnRun1_MouseDown();
        if (w.Status()->text() != QStringLiteral("Running"))
            qFatal("the benchmark's program does not load");
        w.setRunTimerPeriod(0);
        QApplication::processEvents();
    }
    panel::frmMain w;
};

void BM_Step(benchmark::State& state) {
    Window win;
    for (auto _ : state)
        interpreter::Step_Program(win.w.machine(), win.w);
}
BENCHMARK(BM_Step);

void BM_StepDrawn(benchmark::State& state) {
    Window win;
    for (auto _ : state) {
        interpreter::Step_Program(win.w.machine(), win.w);
        // Paints what the step changed, as the event loop would.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StepDrawn);

// Steps a second the run timer achieves at a 1 ms delay, every step drawn.
void BM_RunAtOneMillisecond(benchmark::State& state) {
    Window win;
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
BENCHMARK(BM_RunAtOneMillisecond)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
