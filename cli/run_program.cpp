#include "run_program.h"

#include "exit_codes.h"
#include "headless_display.h"
#include "loading.h"
#include "run_to_end.h"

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

QByteArray registerList(const pelmora::State& s) {
    QByteArray out;
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r) {
        if (r > 0)
            out += ' ';
        out += QByteArray::number(s.Register[r]);
    }
    return out;
}

void write(std::FILE* f, const QByteArray& line) {
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), f);
}

void write(Output& out, const QByteArray& line) {
    out.write(line);
}

QByteArray lineList(const pelmora::RunResult& r) {
    QByteArray out;
    for (const int32_t line : r.cycleLines) {
        if (!out.isEmpty())
            out += ", ";
        out += QByteArray::number(line);
    }
    if (static_cast<int64_t>(r.cycleLines.size()) < r.cycleLength)
        out += ", ...";
    return out;
}

// The one line on standard error that says why a run did not halt.
QByteArray unfinishedReport(const pelmora::RunResult& r) {
    if (r.end == pelmora::RunEnd::Endless)
        return "endless: from step " + QByteArray::number(r.steps) + " the program repeats every " +
               QByteArray::number(r.cycleLength) + " steps (lines " + lineList(r) + ")\n";
    return "step limit: stopped after " + QByteArray::number(r.steps) +
           " steps without reaching END (raise --max-steps to go on)\n";
}

pelmora::RunResult run(const Options& options, Machine& m, pelmora::Display& d, Output& out) {
    if (!options.trace)
        return pelmora::runToEnd(m, d, options.maxSteps);
    // Once the output is lost, the run goes on to its end and exit code
    // without writing lines nobody receives.
    return pelmora::runToEnd(m, d, options.maxSteps, [&m, &out](int32_t line) {
        if (!out.failed())
            write(out, canonical(line, m.pelmora.Program[line]) + " | " + registerList(m.pelmora) +
                           '\n');
    });
}

} // namespace

int runProgram(const Options& options, const QString& text, Output& out, std::FILE* err) {
    Machine m;
    pelmora::openMachine(m);
    m.pelmora.Register = options.registers;
    pelmora::HeadlessDisplay display(m.pelmora, text);
    if (!pelmora::loadProgram(m, display)) {
        write(err, display.status().toUtf8() + '\n');
        return exit_code::RunProgramFault;
    }
    const pelmora::RunResult r = run(options, m, display, out);
    write(out, "registers: " + registerList(m.pelmora) + "\nsteps: " + QByteArray::number(r.steps) +
                   '\n');
    if (r.end == pelmora::RunEnd::Halted)
        return exit_code::Success;
    write(err, unfinishedReport(r));
    return r.end == pelmora::RunEnd::Endless ? exit_code::RunNeverHalts : exit_code::RunStepLimit;
}

} // namespace cli
