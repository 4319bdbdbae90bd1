// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// Runs the benchmarks of an executable that needs widgets, offscreen unless
// another platform is asked for. AppType is the application class to create.
template <typename AppType = QApplication, typename Prepare>
int runWidgetBenchmarks(int argc, char** argv, Prepare prepare) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AppType app(argc, argv);
    return prepare(app, [&] {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    });
}

template <typename AppType = QApplication> int runWidgetBenchmarks(int argc, char** argv) {
    return runWidgetBenchmarks<AppType>(argc, argv, [](AppType&, auto run) { return run(); });
}
