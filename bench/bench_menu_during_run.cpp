// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the menus keep answering while a run steps at a 1 ms delay: the
// time from a menu choice being queued (as a click or a shortcut queues it)
// to its command having run, and from asking for the Options menu to it
// being on screen, with the steps still going on meanwhile.
#include "app.h"
#include "frm_main.h"
#include "menu.h"
#include "resource_folders.h"
#include "silent_sound.h"
#include "widget_benchmarks.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

App* application = nullptr;

// A program that never ends; every step changes a register and the highlight.
constexpr auto Forever = "1 INC 0 2\n2 DEB 0 3 3\n3 INC 5 4\n4 DEB 5 1 1";

struct RunningWindow {
    RunningWindow()
        : w(std::make_unique<Silent>(), application->menu(),
            std::make_shared<panel::ResourceFolders>(panel::resourceFolderCandidates())) {
        w.Event_Open();
        w.txtProg()->setPlainText(QString::fromLatin1(Forever));
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        w.machine().pelmora.pel_interval = 1;
        w.btnRun1_MouseDown();
        if (w.Status()->text() != QStringLiteral("Running"))
            qFatal("the benchmark's program does not run");
        QObject::connect(w.Timer2(), &QTimer::timeout, [this] { ++ticks; });
    }

    // Lets the run go on until done() holds; answers the milliseconds it took.
    template <typename Done> double waitFor(Done done) {
        QElapsedTimer clock;
        clock.start();
        while (!done())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return double(clock.nsecsElapsed()) / 1e6;
    }

    panel::frmMain w;
    int64_t ticks = 0;
};

void report(benchmark::State& state, double worstMs, int64_t steps, double seconds) {
    state.counters["worst_ms"] = worstMs;
    state.counters["steps/s"] = double(steps) / seconds;
}

// The window takes the application's menu bar as its own, so one window
// serves every benchmark.
RunningWindow* running = nullptr;

RunningWindow& runningWindow() {
    return *running;
}

void MenuChoiceDuringRun(benchmark::State& state) {
    RunningWindow& run = runningWindow();
    QAction* sound = application->menu()->item(QStringLiteral("mnuOptionsSound"));
    double worst = 0;
    QElapsedTimer total;
    total.start();
    const int64_t firstTick = run.ticks;
    for (auto _ : state) {
        const bool before = sound->isChecked();
        QMetaObject::invokeMethod(sound, &QAction::trigger, Qt::QueuedConnection);
        worst = std::max(worst, run.waitFor([&] { return sound->isChecked() != before; }));
        // Some steps between two choices, as a user's clicks would leave.
        const int64_t until = run.ticks + 5;
        run.waitFor([&] { return run.ticks >= until; });
    }
    report(state, worst, run.ticks - firstTick, total.nsecsElapsed() / 1e9);
}
BENCHMARK(MenuChoiceDuringRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

void MenuOpensDuringRun(benchmark::State& state) {
    RunningWindow& run = runningWindow();
    QMenu* options = application->menu()->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    double worst = 0;
    QElapsedTimer total;
    total.start();
    const int64_t firstTick = run.ticks;
    for (auto _ : state) {
        QMetaObject::invokeMethod(
            options, [options, &run] { options->popup(run.w.mapToGlobal(QPoint(60, 0))); },
            Qt::QueuedConnection);
        worst = std::max(worst, run.waitFor([&] { return options->isVisible(); }));
        options->hide();
        const int64_t until = run.ticks + 5;
        run.waitFor([&] { return run.ticks >= until; });
    }
    report(state, worst, run.ticks - firstTick, total.nsecsElapsed() / 1e9);
}
BENCHMARK(MenuOpensDuringRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks<App>(argc, argv, [](App& app, auto run) {
        app.bindMenuHandlers();
        application = &app;
        RunningWindow window;
        running = &window;
        return run();
    });
}
