#include "parser.h"
#include "verifier.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

QString commentedProgram(int lines) {
    QString text;
    for (int L = 0; L < lines; ++L)
        text += QStringLiteral("%1 DEB %2 %3 %4   # line %1: take a unit, or move on\n")
                    .arg(L % 256)
                    .arg(L % 10)
                    .arg((L + 1) % 256)
                    .arg((L + 2) % 256);
    return text;
}

void ParseAndVerify256Lines(benchmark::State& state) {
    const QString text = commentedProgram(256);
    pelmora::State s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser::ParseString(s, text));
        benchmark::DoNotOptimize(parser::VerifyProg(s));
    }
}
BENCHMARK(ParseAndVerify256Lines)->Unit(benchmark::kMicrosecond);

// A long text that parses to the end: comment lines after one instruction.
void ParseLargeText(benchmark::State& state) {
    QString text = QStringLiteral("1 END\n");
    const QString comment = QStringLiteral("   # a remark about the program, to fill the text\n");
    while (text.size() < state.range(0))
        text += comment;
    pelmora::State s;
    for (auto _ : state)
        benchmark::DoNotOptimize(parser::ParseString(s, text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
    state.SetComplexityN(text.size());
}
BENCHMARK(ParseLargeText)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The whole runner process on a program that never ends.
void RunnerStepsPerSecond(benchmark::State& state) {
    const std::string program =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
        "/pelmora-bench-forever.plm";
    std::ofstream(program) << "1 INC 0 2\n2 DEB 0 1 1\n";
    const int64_t steps = 100000000;
    const std::string command = std::string(PELMORA_RUNNER) + " --max-steps " +
                                std::to_string(steps) + " " + program + " >/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) == -1)
            state.SkipWithError("cannot start the runner");
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps * state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(RunnerStepsPerSecond)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
