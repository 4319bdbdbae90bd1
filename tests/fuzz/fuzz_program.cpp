// Loads any text as a program and, when it loads, runs it for a few thousand
// steps, checking after each step what must always hold of the machine.

#include "fuzz_check.h"
#include "headless_display.h"
#include "interpreter.h"
#include "loading.h"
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

// A run to the end agrees with the plain step loop: a halt on the same step
// with the same registers, and an endless run whose state M recurs L steps
// later when stepped by hand.
void checkRunToEnd(const Machine& loaded, const Machine& stepped, int32_t steps) {
    Machine m = loaded;
    pelmora::HeadlessDisplay display(m.pelmora, QString());
    const pelmora::RunResult r = pelmora::runToEnd(m, display, Steps);
    if (!stepped.interpreter.running) {
        FUZZ_CHECK(r.end == pelmora::RunEnd::Halted && r.steps == steps);
        FUZZ_CHECK(r.registers == stepped.pelmora.Register);
        return;
    }
    if (r.end != pelmora::RunEnd::Endless)
        return;
    FUZZ_CHECK(r.cycleLength >= 1 && r.steps + r.cycleLength <= Steps);
    Machine again = loaded;
    pelmora::HeadlessDisplay quiet(again.pelmora, QString());
    again.interpreter.pc = 1;
    again.interpreter.running = true;
    again.interpreter.last_line = -1;
    for (int64_t i = 0; i < r.steps; ++i)
        interpreter::Step_Program(again, quiet);
    FUZZ_CHECK(again.pelmora.Register == r.registers);
    const int32_t pcAtM = again.interpreter.pc;
    for (int64_t i = 0; i < r.cycleLength; ++i)
        interpreter::Step_Program(again, quiet);
    FUZZ_CHECK(again.pelmora.Register == r.registers && again.interpreter.pc == pcAtM);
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
    checkRunToEnd(loaded, m, steps);
    return 0;
}
