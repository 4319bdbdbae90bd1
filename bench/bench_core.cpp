// SPDX-License-Identifier: GPL-3.0-or-later
#include "c_step_loop.h"
#include "headless_display.h"
#include "interpreter.h"
#include "loading.h"
#include "parser.h"
#include "run_to_end.h"
#include "verifier.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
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

// Emits, from line entry on, a loop that halts after many steps and then
// goes to line exit; answers the next free line. Level 0 pours register 0
// into register 1 and back (62 steps); level k passes register 2k to
// register 2k + 1 and back, running level k - 1 for every unit on its way,
// some 30 times the steps of level k - 1.
int nestedPours(QString& text, int level, int entry, int exit) {
    const int a = 2 * level;
    const int b = a + 1;
    const auto line = [&text](int n, const QString& rest) {
        text += QStringLiteral("%1 %2\n").arg(n).arg(rest);
    };
    if (level == 0) {
        line(entry, QStringLiteral("DEB %1 %2 %3").arg(a).arg(entry + 1).arg(entry + 2));
        line(entry + 1, QStringLiteral("INC %1 %2").arg(b).arg(entry));
        line(entry + 2, QStringLiteral("DEB %1 %2 %3").arg(b).arg(entry + 3).arg(exit));
        line(entry + 3, QStringLiteral("INC %1 %2").arg(a).arg(entry + 2));
        return entry + 4;
    }
    const int forth = entry + 4;
    const int back = nestedPours(text, level - 1, forth, entry);
    line(entry, QStringLiteral("DEB %1 %2 %3").arg(a).arg(entry + 1).arg(entry + 2));
    line(entry + 1, QStringLiteral("INC %1 %2").arg(b).arg(forth));
    line(entry + 2, QStringLiteral("DEB %1 %2 %3").arg(b).arg(entry + 3).arg(exit));
    line(entry + 3, QStringLiteral("INC %1 %2").arg(a).arg(back));
    return nestedPours(text, level - 1, back, entry + 2);
}

QString nestedPoursProgram(int level) {
    QString text = QStringLiteral("0 END\n");
    nestedPours(text, level, 1, 0);
    return text;
}

// Registers 0, 2, 4, ... full: what every level pours.
void fillPouredRegisters(Machine& m) {
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r)
        m.pelmora.Register[r] = r % 2 == 0 ? pelmora::RegisterMax : 0;
}

Machine loadedMachine(const QString& text) {
    Machine m;
    pelmora::openMachine(m);
    pelmora::HeadlessDisplay d(m.pelmora, text);
    if (!pelmora::loadProgram(m, d))
        std::abort();
    return m;
}

// Level 3: about 1.7 million steps to END.
constexpr int BenchLevel = 3;

// The step rate without endless detection: Step_Program until END.
void StepProgramLoop(benchmark::State& state) {
    const Machine loaded = loadedMachine(nestedPoursProgram(BenchLevel));
    int64_t steps = 0;
    for (auto _ : state) {
        Machine m = loaded;
        fillPouredRegisters(m);
        pelmora::HeadlessDisplay d(m.pelmora, QString());
        m.interpreter.pc = 1;
        m.interpreter.last_line = -1;
        m.interpreter.running = true;
        while (m.interpreter.running) {
            interpreter::Step_Program(m, d);
            ++steps;
        }
        benchmark::DoNotOptimize(m.pelmora.Register);
    }
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(StepProgramLoop)->Unit(benchmark::kMillisecond);

pelmora::Registers pouredRegisters() {
    Machine m;
    fillPouredRegisters(m);
    return m.pelmora.Register;
}

// A run of the loaded program with the poured registers, to its end.
pelmora::RunResult runPoured(const Machine& loaded) {
    return pelmora::RunEngine(loaded.pelmora).run(pouredRegisters(), 1000000000);
}

// The same run with endless detection: the run engine until END.
void RunToEndHalting(benchmark::State& state) {
    const Machine loaded = loadedMachine(nestedPoursProgram(BenchLevel));
    int64_t steps = 0;
    for (auto _ : state) {
        const pelmora::RunResult r = runPoured(loaded);
        if (r.end != pelmora::RunEnd::Halted)
            state.SkipWithError("the benchmark's program did not halt");
        steps += r.steps;
    }
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(RunToEndHalting)->Unit(benchmark::kMillisecond);

// An endless run whose one-step cycle starts after a lead-in of
// 1.7 million steps: detection, then the replay that finds M.
void RunToEndEndless(benchmark::State& state) {
    QString text = nestedPoursProgram(BenchLevel);
    text.replace(QStringLiteral("0 END"), QStringLiteral("0 DEB 9 0 0"));
    const Machine loaded = loadedMachine(text);
    int64_t steps = 0;
    for (auto _ : state) {
        const pelmora::RunResult r = runPoured(loaded);
        if (r.end != pelmora::RunEnd::Endless)
            state.SkipWithError("the benchmark's program halted");
        steps += r.steps;
        state.counters["M"] = static_cast<double>(r.steps);
        state.counters["L"] = static_cast<double>(r.cycleLength);
    }
    state.counters["M/s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(RunToEndEndless)->Unit(benchmark::kMillisecond);

// A base-16 odometer over registers 0 to digits - 1, counting down from all
// 15 to all 0: line 1 takes units from register 0; line 1 + k borrows from
// register k and refills the registers below it to 15 through the INC chains
// from line 10 on, register k - 1's first; line digits + 1 is END. With
// endLine set, that line holds it instead of END.
QString odometerProgram(int digits, const QString& endLine = QStringLiteral("END")) {
    QString text = QStringLiteral("1 DEB 0 1 2\n");
    const auto refill = [](int k) { return 10 + 15 * (k - 1); }; // refills register k - 1
    for (int k = 1; k < digits; ++k)
        text += QStringLiteral("%1 DEB %2 %3 %4\n").arg(1 + k).arg(k).arg(refill(k)).arg(2 + k);
    text += QStringLiteral("%1 %2\n").arg(1 + digits).arg(endLine);
    for (int k = 1; k < digits; ++k)
        for (int i = 0; i < 15; ++i) {
            const int line = refill(k) + i;
            const int next = i < 14 ? line + 1 : (k == 1 ? 1 : refill(k - 1));
            text += QStringLiteral("%1 INC %2 %3\n").arg(line).arg(k - 1).arg(next);
        }
    return text;
}

pelmora::Registers odometerStart(int digits) {
    pelmora::Registers start{};
    for (int r = 0; r < digits; ++r)
        start[r] = pelmora::RegisterMax;
    return start;
}

// CPU time of the calling thread, which other processes on the machine do
// not lengthen as they do wall time.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The run engine's time over the plain step loop's on the same program and
// registers, each measured in turn in every iteration: a ratio that holds
// however busy the machine is. remembering: the engine keeps a memo as the
// checker does, a new one each run, so that the run meets no state it knows:
// the memo's whole cost.
void engineAgainstStepLoop(benchmark::State& state, const QString& text,
                           const pelmora::Registers& start, int64_t cSteps,
                           bool remembering = false) {
    const Machine loaded = loadedMachine(text);
    const pelmora::RunEngine engine(loaded.pelmora);
    const bench::StepTable table = bench::stepTable(loaded.pelmora);
    double engineSeconds = 0;
    double loopSeconds = 0;
    pelmora::RunResult r;
    for (auto _ : state) {
        pelmora::RunMemo memo;
        double t = threadSeconds();
        r = remembering ? engine.run(start, 1000000000, memo) : engine.run(start, 1000000000);
        engineSeconds += threadSeconds() - t;
        t = threadSeconds();
        std::array<int32_t, pelmora::RegisterCount> registers = start;
        benchmark::DoNotOptimize(bench::runSteps(table, registers.data(), cSteps));
        loopSeconds += threadSeconds() - t;
    }
    const double runs = double(state.iterations());
    state.counters["engine_ms"] = engineSeconds / runs * 1e3;
    state.counters["loop_ms"] = loopSeconds / runs * 1e3;
    state.counters["engine/loop"] = engineSeconds / loopSeconds;
    state.counters["steps"] = double(r.steps + r.cycleLength);
}

// Halts after 33.5 million steps (six digits); seven would take 537 million.
constexpr int OdometerDigits = 6;

// The steps the plain loop takes from start to END.
int64_t loopStepsToEnd(const QString& text, const pelmora::Registers& start) {
    std::array<int32_t, pelmora::RegisterCount> registers = start;
    return bench::runSteps(bench::stepTable(loadedMachine(text).pelmora), registers.data(),
                           bench::UntilEnd);
}

// The loop runs to END, as the engine does.
void haltingOdometerAgainstStepLoop(benchmark::State& state, bool remembering) {
    const QString text = odometerProgram(OdometerDigits);
    const pelmora::Registers start = odometerStart(OdometerDigits);
    engineAgainstStepLoop(state, text, start, loopStepsToEnd(text, start), remembering);
}

void EngineAgainstStepLoopHalting(benchmark::State& state) {
    haltingOdometerAgainstStepLoop(state, false);
}
BENCHMARK(EngineAgainstStepLoopHalting)->Unit(benchmark::kMillisecond)->Iterations(5);

void RememberingEngineAgainstStepLoopHalting(benchmark::State& state) {
    haltingOdometerAgainstStepLoop(state, true);
}
BENCHMARK(RememberingEngineAgainstStepLoopHalting)->Unit(benchmark::kMillisecond)->Iterations(5);

// The nested pours of level 4, 52 million steps, where DEB takes its second
// line far more often than on the odometer.
void EngineAgainstStepLoopPours(benchmark::State& state) {
    const QString text = nestedPoursProgram(4);
    engineAgainstStepLoop(state, text, pouredRegisters(), loopStepsToEnd(text, pouredRegisters()));
}
BENCHMARK(EngineAgainstStepLoopPours)->Unit(benchmark::kMillisecond)->Iterations(5);

// The odometer idling on its last line: the engine finds M (33.5 million)
// and L (1); the loop runs M + L steps, which is all a run must execute
// before its repetition could be seen.
void EngineAgainstStepLoopEndless(benchmark::State& state) {
    const QString text =
        odometerProgram(OdometerDigits, QStringLiteral("DEB 9 %1 %1").arg(OdometerDigits + 1));
    const pelmora::Registers start = odometerStart(OdometerDigits);
    const Machine loaded = loadedMachine(text);
    const pelmora::RunResult r = pelmora::RunEngine(loaded.pelmora).run(start, 1000000000);
    if (r.end != pelmora::RunEnd::Endless)
        state.SkipWithError("the endless odometer is not endless");
    engineAgainstStepLoop(state, text, start, r.steps + r.cycleLength);
}
BENCHMARK(EngineAgainstStepLoopEndless)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole runner process on a program that halts after about 52 million
// steps.
void RunnerStepsPerSecond(benchmark::State& state) {
    const std::string program =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
        "/pelmora-bench-nested-pours.plm";
    std::ofstream(program) << nestedPoursProgram(4).toStdString();
    const Machine m = loadedMachine(nestedPoursProgram(4));
    const int64_t steps = pelmora::RunEngine(m.pelmora).run(pouredRegisters(), 1000000000).steps;
    const std::string command = std::string(PELMORA_RUNNER) +
                                " --registers 15,0,15,0,15,0,15,0,15,0 --max-steps 1000000000 " +
                                program + " >/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("the runner did not reach END");
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps * state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(RunnerStepsPerSecond)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
