// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_program.h"

#include "exit_codes.h"
#include "loading.h"
#include "run_to_end.h"
#include "wording.h"

#include <QByteArray>

namespace cli {

namespace {

namespace exit_code = pelmora::exit_code;

QByteArray canonical(int32_t line, const Instruction& ins) {
    const QByteArray n = QByteArray::number(line);
    switch (ins.OpCode) {
    case opcode::INC:
        return n + " INC " + QByteArray::number(ins.Register) + ' ' + QByteArray::number(ins.Line1);
    case opcode::DEB:
        return n + " DEB " + QByteArray::number(ins.Register) + ' ' +
               QByteArray::number(ins.Line1) + ' ' + QByteArray::number(ins.Line2);
    case opcode::END:
        return n + " END";
    default:
        return n + " (no instruction)";
    }
}

// All RegisterCount values, space-separated, e.g. "0 5 2".
QByteArray registerList(const pelmora::Registers& registers) {
    QByteArray out;
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r) {
        if (r > 0)
            out += ' ';
        out += QByteArray::number(registers[r]);
    }
    return out;
}

// Writes to a plain stream ignore short writes; only Output keeps failures.
void write(std::FILE* f, const QByteArray& line) {
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), f);
}

void write(Output& out, const QByteArray& line) {
    out.write(line);
}

// The one line on standard error that says why a run did not halt.
QByteArray unfinishedReport(const pelmora::RunResult& r) {
    // Endless runs report their cycle; every other unfinished run is taken as stopped by the step
    // limit.
    if (r.end == pelmora::RunEnd::Endless)
        return pelmora::endlessText(r.steps, r.cycleLength, r.cycleLines).toUtf8() + '\n';
    return pelmora::stepLimitStopped(r.steps).toUtf8() +
           " without reaching END (raise --max-steps to go on)\n";
}

// The steps a trace shows: up to END or the limit, or through the first
// repetition of an endless run.
int64_t tracedSteps(const pelmora::RunResult& r) {
    // Example: a cycle found after 10 steps with length 3 traces 13 steps, showing the cycle once
    // more.
    return r.end == pelmora::RunEnd::Endless ? r.steps + r.cycleLength : r.steps;
}

// Once the output is lost, no more lines are written that nobody receives.
void trace(const pelmora::RunEngine& engine, const pelmora::State& program, const Options& options,
           const pelmora::RunResult& r, Output& out) {
    // replay calls back once per step with the line run and the registers after it; the check
    // skips building lines once out has failed, though replay itself still runs to the end.
    engine.replay(options.registers, tracedSteps(r),
                  [&program, &out](int32_t line, const pelmora::Registers& after) {
                      if (!out.failed())
                          write(out, canonical(line, program.Program[line]) + " | " +
                                         registerList(after) + '\n');
                  });
}

} // namespace

// A load fault goes to err with code 2 and nothing on out; otherwise the trace comes first, so the
// registers and steps always end the output; out is not closed here.
int runProgram(const Options& options, const QString& text, Output& out, std::FILE* err) {
    const pelmora::LoadedProgram loaded = pelmora::loadProgramText(text);
    if (!loaded.fault.isEmpty()) {
        write(err, loaded.fault.toUtf8() + '\n');
        return exit_code::RunProgramFault;
    }
    const pelmora::RunEngine engine(loaded.program);
    const pelmora::RunResult r = engine.run(options.registers, options.maxSteps);
    if (options.trace)
        trace(engine, loaded.program, options, r, out);
    write(out, "registers: " + registerList(r.registers) +
                   "\nsteps: " + QByteArray::number(r.steps) + '\n');
    // Only Halted gives 0; Endless gives 3 and the step limit 1.
    if (r.end == pelmora::RunEnd::Halted)
        return exit_code::Success;
    write(err, unfinishedReport(r));
    return r.end == pelmora::RunEnd::Endless ? exit_code::RunNeverHalts : exit_code::RunStepLimit;
}

} // namespace cli
