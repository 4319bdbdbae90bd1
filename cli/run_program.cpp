#include "run_program.h"

#include "headless_display.h"
#include "interpreter.h"
#include "loading.h"

#include <QByteArray>

namespace cli {

namespace {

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

} // namespace

int runProgram(const Options& options, const QString& text, std::FILE* out, std::FILE* err) {
    Machine m;
    pelmora::openMachine(m);
    m.pelmora.Register = options.registers;
    pelmora::HeadlessDisplay display(m.pelmora, text);
    if (!pelmora::loadProgram(m, display)) {
        write(err, display.status().toUtf8() + '\n');
        return ProgramFault;
    }
    m.interpreter.running = true;
    m.interpreter.last_line = -1;
    int64_t steps = 0;
    while (m.interpreter.running && steps < options.maxSteps) {
        const int32_t line = m.interpreter.pc;
        interpreter::Step_Program(m, display);
        ++steps;
        if (options.trace)
            write(out, canonical(line, m.pelmora.Program[line]) + " | " + registerList(m.pelmora) +
                           '\n');
    }
    write(out,
          "registers: " + registerList(m.pelmora) + "\nsteps: " + QByteArray::number(steps) + '\n');
    return m.interpreter.running ? StepLimit : Halted;
}

} // namespace cli
