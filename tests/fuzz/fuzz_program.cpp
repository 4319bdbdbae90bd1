// SPDX-License-Identifier: GPL-3.0-or-later
// Loads any text as a program and, when it loads, runs it for a few thousand
// steps, checking after each step what must always hold of the machine, and
// that the run engine answers what those steps do.

#include "fuzz_check.h"
#include "headless_display.h"
#include "interpreter.h"
#include "loading.h"
#include "reference_run.h"
#include "run_to_end.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int32_t Steps = 4000;

void checkRegisters(const pelmora::State& s) {
    for (const int32_t value : s.Register)
        FUZZ_CHECK(value >= 0 && value <= pelmora::RegisterMax);
}

// One step changes at most one register, and that by one.
void checkOneChange(const pelmora::State& before, const pelmora::State& after) {
    int32_t changed = 0;
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r) {
        FUZZ_CHECK(std::abs(after.Register[r] - before.Register[r]) <= 1);
        changed += after.Register[r] != before.Register[r] ? 1 : 0;
    }
    FUZZ_CHECK(changed <= 1);
}

bool sameRun(const pelmora::RunResult& a, const pelmora::RunResult& b) {
    return a.end == b.end && a.steps == b.steps && a.cycleLength == b.cycleLength &&
           a.registers == b.registers && a.cycleLines == b.cycleLines &&
           a.saturatedIncLines == b.saturatedIncLines;
}

// The run engine agrees with Step_Program stepped one by one with every
// state kept, within limits around the step where the run ends or first
// repeats, and so do its runs with a memo of the runs before; its replay
// shows the same steps.
void checkEngine(const Machine& loaded, const pelmora::RunResult& full) {
    const pelmora::RunEngine engine(loaded.pelmora);
    const pelmora::Registers& start = loaded.pelmora.Register;
    const int64_t decided = full.steps + full.cycleLength;
    pelmora::RunMemo memo;
    for (const int64_t limit : {decided, decided + 1, decided - 1, int64_t(Steps)}) {
        if (limit < 0)
            continue;
        const pelmora::RunResult got = engine.run(start, limit);
        FUZZ_CHECK(sameRun(got, reference::runKeepingEveryState(loaded.pelmora, start, limit)));
        FUZZ_CHECK(sameRun(engine.run(start, limit, memo), got));
    }
}

void checkReplay(const Machine& loaded, int64_t steps) {
    Machine m = loaded;
    pelmora::HeadlessDisplay display(m.pelmora, QString());
    m.interpreter.pc = 1;
    m.interpreter.running = true;
    m.interpreter.last_line = -1;
    pelmora::RunEngine(loaded.pelmora)
        .replay(loaded.pelmora.Register, steps, [&](int32_t line, const pelmora::Registers& after) {
            FUZZ_CHECK(line == m.interpreter.pc);
            interpreter::Step_Program(m, display);
            FUZZ_CHECK(after == m.pelmora.Register);
        });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Machine m;
    pelmora::openMachine(m);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    pelmora::HeadlessDisplay display(m.pelmora, text);
    if (!pelmora::loadProgram(m, display)) {
        FUZZ_CHECK(!display.status().isEmpty());
        return 0;
    }
    const Machine loaded = m;
    m.interpreter.running = true;
    m.interpreter.last_line = -1;
    int32_t steps = 0;
    while (m.interpreter.running && steps < Steps) {
        const pelmora::State before = m.pelmora;
        const Instruction ins = m.pelmora.Program[m.interpreter.pc];
        interpreter::Step_Program(m, display);
        ++steps;
        checkRegisters(m.pelmora);
        checkOneChange(before, m.pelmora);
        const int32_t pc = m.interpreter.pc;
        FUZZ_CHECK(pc >= 0 && pc < pelmora::LineCount);
        // Only END halts, and a halted machine waits at line 1.
        FUZZ_CHECK(m.interpreter.running == (ins.OpCode != opcode::END));
        if (!m.interpreter.running)
            FUZZ_CHECK(pc == 1);
        // A running machine only ever jumps to lines the program uses; an
        // empty line 1 is where a program without it stays.
        else if (ins.OpCode != opcode::Empty)
            FUZZ_CHECK(m.pelmora.Program[pc].OpCode != opcode::Empty);
    }
    FUZZ_CHECK(steps <= Steps && (steps == Steps || !m.interpreter.running));
    const pelmora::RunResult full =
        reference::runKeepingEveryState(loaded.pelmora, loaded.pelmora.Register, Steps);
    checkEngine(loaded, full);
    checkReplay(loaded, full.steps + full.cycleLength);
    return 0;
}
