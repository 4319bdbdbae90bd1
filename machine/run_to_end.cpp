#include "run_to_end.h"

#include "headless_display.h"
#include "interpreter.h"

#include <algorithm>

namespace pelmora {

namespace {

// What decides the machine's future: where it stands and what it holds.
struct MachineState {
    int32_t pc = 0;
    std::array<int32_t, RegisterCount> registers{};
    bool operator==(const MachineState&) const = default;
};

MachineState stateOf(const Machine& m) {
    return {m.interpreter.pc, m.pelmora.Register};
}

// Compared on every step: written out, as std::array's == calls memcmp.
bool isAt(const Machine& m, const MachineState& s) {
    if (m.interpreter.pc != s.pc)
        return false;
    for (int32_t r = 0; r < RegisterCount; ++r)
        if (m.pelmora.Register[r] != s.registers[r])
            return false;
    return true;
}

void startRun(Machine& m) {
    m.interpreter.pc = 1;
    m.interpreter.last_line = -1;
    m.interpreter.running = true;
}

// A copy of m's program and settings at the start of its run.
struct Replay {
    Replay(const Machine& m, const std::array<int32_t, RegisterCount>& start)
        : machine(m), display(machine.pelmora, QString()) {
        machine.pelmora.Register = start;
        startRun(machine);
    }
    void step() { interpreter::Step_Program(machine, display); }

    Machine machine;
    HeadlessDisplay display;
};

// Finds M by running a second machine L steps ahead of a first until both
// stand in the same state, then records the cycle's lines from there.
// Answers state M.
MachineState findCycleStart(const Machine& m, const std::array<int32_t, RegisterCount>& start,
                            RunResult& r) {
    Replay behind(m, start);
    Replay ahead(m, start);
    for (int64_t i = 0; i < r.cycleLength; ++i)
        ahead.step();
    r.steps = 0;
    while (stateOf(ahead.machine) != stateOf(behind.machine)) {
        ahead.step();
        behind.step();
        ++r.steps;
    }
    const MachineState atM = stateOf(behind.machine);
    const int64_t kept = std::min<int64_t>(r.cycleLength, CycleLinesKept);
    for (int64_t i = 0; i < kept; ++i) {
        r.cycleLines.push_back(behind.machine.interpreter.pc);
        behind.step();
    }
    return atM;
}

using LineSet = std::array<bool, LineCount>;

std::vector<int32_t> linesOf(const LineSet& marked) {
    std::vector<int32_t> lines;
    for (int32_t line = 0; line < LineCount; ++line)
        if (marked[line])
            lines.push_back(line);
    return lines;
}

void noteSaturatedInc(const State& s, int32_t line, LineSet& saturated) {
    const Instruction& ins = s.Program[line];
    if (ins.OpCode == opcode::INC && s.Register[ins.Register] >= RegisterMax)
        saturated[line] = true;
}

enum class Stop { Count, End, Repeat };

// Executes up to count steps, stopping early at END or back in state saved;
// done counts the steps executed.
template <class AfterStep>
Stop stepFrom(Machine& m, Display& d, const MachineState& saved, int64_t count, int64_t& done,
              LineSet& saturated, const AfterStep& afterStep) {
    for (done = 0; done < count;) {
        const int32_t line = m.interpreter.pc;
        noteSaturatedInc(m.pelmora, line, saturated);
        interpreter::Step_Program(m, d);
        ++done;
        afterStep(line);
        if (!m.interpreter.running)
            return Stop::End;
        if (isAt(m, saved))
            return Stop::Repeat;
    }
    return Stop::Count;
}

template <class AfterStep>
RunResult run(Machine& m, Display& d, int64_t maxSteps, const AfterStep& afterStep) {
    const std::array<int32_t, RegisterCount> start = m.pelmora.Register;
    startRun(m);
    RunResult r;
    r.end = RunEnd::StepLimit;
    LineSet saturated{};
    // Brent's algorithm: each state is compared with the one saved, which is
    // saved anew after 1, 2, 4, 8, ... steps.
    MachineState saved = stateOf(m);
    int64_t power = 1;
    while (r.steps < maxSteps) {
        int64_t done = 0;
        const Stop stop =
            stepFrom(m, d, saved, std::min(power, maxSteps - r.steps), done, saturated, afterStep);
        r.steps += done;
        if (stop == Stop::End) {
            r.end = RunEnd::Halted;
            break;
        }
        if (stop == Stop::Repeat) {
            r.end = RunEnd::Endless;
            r.cycleLength = done;
            break;
        }
        saved = stateOf(m);
        if (power < maxSteps) // past the limit a larger power changes nothing
            power *= 2;
    }
    if (r.end == RunEnd::Endless) {
        const MachineState atM = findCycleStart(m, start, r);
        m.interpreter.pc = atM.pc;
        m.pelmora.Register = atM.registers;
    }
    r.registers = m.pelmora.Register;
    r.saturatedIncLines = linesOf(saturated);
    return r;
}

} // namespace

RunResult runToEnd(Machine& m, Display& d, int64_t maxSteps) {
    return run(m, d, maxSteps, [](int32_t) {});
}

RunResult runToEnd(Machine& m, Display& d, int64_t maxSteps,
                   const std::function<void(int32_t line)>& afterStep) {
    return run(m, d, maxSteps, afterStep);
}

} // namespace pelmora
