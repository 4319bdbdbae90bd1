// SPDX-License-Identifier: GPL-3.0-or-later
#include "interpreter.h"
#include "loading.h"
#include "random_programs.h"
#include "registers.h"
#include "run_history.h"

#include <QTest>

namespace {

// Runs a program straight on, step after step, for the states a history
// must give back.
class ForwardRun final : public pelmora::Display {
public:
    ForwardRun(const pelmora::State& program,
               const std::array<int32_t, pelmora::RegisterCount>& r) {
        m.pelmora = program;
        m.pelmora.Register = r;
        m.interpreter.pc = 1;
        m.interpreter.last_line = -1;
    }

    pelmora::Moment moment() const {
        pelmora::Moment now;
        now.registers = m.pelmora.Register;
        now.pc = m.interpreter.pc;
        now.lastLine = m.interpreter.last_line;
        now.halted = halted;
        now.count = count;
        return now;
    }
    // The count rises before the line runs. Step_Program reports a halt through
    // setStepEnabled(false), and the count is then reset to 0, so the halted moment carries count
    // 0.
    void step() {
        ++count;
        interpreter::Step_Program(m, *this);
        if (halted)
            count = 0;
    }
    // The states after steps 0 to n, or to the halt.
    std::vector<pelmora::Moment> states(int n) {
        std::vector<pelmora::Moment> all{moment()};
        while (int(all.size()) <= n && !halted) {
            step();
            all.push_back(moment());
        }
        return all;
    }

    // Display callbacks that cannot change the machine do nothing. Only the register buttons and
    // the enabling of Step feed back into the state.
    void select_line(int32_t) override {}
    void deselect_line(int32_t) override {}
    void Play_Sound(int32_t) override {}
    void btnInc_Click(int32_t r) override { pelmora::incrementRegister(m.pelmora, r); }
    void btnDec_Click(int32_t r) override { pelmora::decrementRegister(m.pelmora, r); }
    void setRunTimerPeriod(int32_t) override {}
    void setStepEnabled(bool enabled) override { halted = !enabled; }
    void setStatus(const QString&) override {}
    QString programText() const override { return {}; }
    void focusProgram() override {}
    void GoLineProc(int32_t) override {}

    Machine m;
    bool halted = false;
    int64_t count = 0;
};

// The machine's part of a moment; the listing's part is the window's, and
// its tests compare pictures.
bool sameMachine(const pelmora::Moment& a, const pelmora::Moment& b) {
    return a.registers == b.registers && a.pc == b.pc && a.lastLine == b.lastLine &&
           a.halted == b.halted && a.count == b.count;
}

// A text that fails to load ends the whole test program, since every row here is meant to load
// cleanly.
pelmora::State loaded(const QString& text) {
    const pelmora::LoadedProgram l = pelmora::loadProgramText(text);
    if (!l.fault.isEmpty())
        qFatal("%s: %s", qPrintable(text), qPrintable(l.fault));
    return l.program;
}

using Registers = std::array<int32_t, pelmora::RegisterCount>;

void recordAll(pelmora::RunHistory& h, const pelmora::State& program,
               const std::vector<pelmora::Moment>& states) {
    // Step 0 opens the history. Each later moment is handed over through a callable that stepped
    // may invoke to obtain it.
    h.begin(program, states[0]);
    for (size_t n = 1; n < states.size(); ++n)
        h.stepped([&] { return states[n]; });
}

} // namespace

class TestRunHistory : public QObject {
    Q_OBJECT

private slots:
    void backAndForth_data();
    void backAndForth();
    void changeStartsNewHistory();
    void records_data();
    void records();
    void outsideTheHistory();
    void longRunStaysBounded();
};

void TestRunHistory::backAndForth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Registers>("registers");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("halt at END") << "1 DEB 0 2 3\n2 INC 1 1\n3 END" << Registers{4, 3} << 1u;
    QTest::newRow("INC at 15") << "1 INC 0 2\n2 INC 0 1" << Registers{13} << 2u;
    QTest::newRow("DEB at 0") << "1 DEB 0 1 2\n2 DEB 0 2 1" << Registers{1} << 3u;
    QTest::newRow("no line 1") << "2 END\n3 INC 0 2" << Registers{} << 4u;
    QTest::newRow("jump to line 0") << "0 INC 0 1\n1 DEB 1 0 2\n2 END" << Registers{0, 9} << 5u;
    // Fifty random programs, seeds 10 to 59. Each seed also drives the order of moves below.
    for (quint32 seed = 10; seed < 60; ++seed) {
        const RandomProgram p = randomProgram(seed);
        QTest::addRow("random %u", seed) << p.text << p.registers << seed;
    }
}

// Forward N steps, back k, forward k again, then jumps anywhere: every move
// lands on the state a straight run reaches at that step.
void TestRunHistory::backAndForth() {
    QFETCH(QString, text);
    QFETCH(Registers, registers);
    QFETCH(quint32, seed);
    const pelmora::State program = loaded(text);
    // Runs at most 900 steps, fewer if the program halts.
    const auto states = ForwardRun(program, registers).states(900);
    pelmora::RunHistory h;
    recordAll(h, program, states);
    const int64_t n = int64_t(states.size()) - 1;
    QCOMPARE(h.last(), n);

    QRandomGenerator g(seed);
    // k ranges from 0 to n. For example, n = 5 and k = 2 give moves 5, 4, 3, 3, 4, 5, then 30
    // random steps.
    const int64_t k = g.bounded(qint64(n + 1));
    std::vector<int64_t> moves;
    for (int64_t s = n; s >= n - k; --s)
        moves.push_back(s);
    for (int64_t s = n - k; s <= n; ++s)
        moves.push_back(s);
    for (int i = 0; i < 30; ++i)
        moves.push_back(g.bounded(qint64(n + 1)));
    for (const int64_t s : moves) {
        QVERIFY(h.moveTo(s));
        QCOMPARE(h.current(), s);
        QVERIFY2(sameMachine(h.at(s), states[size_t(s)]), qPrintable(QString::number(s)));
    }
}

// A register set by hand at a past step: the steps after it are gone, and
// the run from there is the run of the changed machine.
void TestRunHistory::changeStartsNewHistory() {
    const pelmora::State program = loaded("1 DEB 0 2 3\n2 INC 1 1\n3 END");
    // With 12 in register 0, each unit takes two steps, so the run halts at step 26, well inside
    // 400.
    const auto states = ForwardRun(program, Registers{12, 0}).states(400);
    pelmora::RunHistory h;
    recordAll(h, program, states);
    QVERIFY(h.moveTo(7));
    pelmora::Moment changed = states[7];
    changed.registers[0] = 1;
    // The change cuts the history at step 7: last() becomes 7 and step 8 cannot be reached until
    // new steps are recorded.
    h.changed(changed);
    QCOMPARE(h.last(), int64_t(7));
    QVERIFY(h.at(7) == changed);
    QVERIFY(!h.moveTo(8));

    // pc, last line and count are copied from the changed moment, so the new steps continue its
    // numbering from 8.
    ForwardRun again(program, changed.registers);
    again.m.interpreter.pc = changed.pc;
    again.m.interpreter.last_line = changed.lastLine;
    again.count = changed.count;
    for (int64_t s = 8; !again.halted; ++s) {
        again.step();
        h.stepped([&] { return again.moment(); });
        QVERIFY(sameMachine(h.at(s), again.moment()));
    }
    // Steps before the change survive the cut.
    QVERIFY(sameMachine(h.at(3), states[3]));
}

void TestRunHistory::records_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Registers>("registers");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("changed");
    const QString addition = QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 END");
    // With registers 2 and 3: step 1 is DEB on register 0 (2 to 1), step 2 is INC on register 1 (3
    // to 4), step 5 is DEB finding 0 and branching without a change, and step 6 is END with reg
    // -1.
    QTest::newRow("DEB takes one") << addition << Registers{2, 3} << 1 << 1 << 0 << 1 << true;
    QTest::newRow("INC adds one") << addition << Registers{2, 3} << 2 << 2 << 1 << 4 << true;
    QTest::newRow("DEB at 0 branches") << addition << Registers{2, 3} << 5 << 1 << 0 << 0 << false;
    QTest::newRow("END") << addition << Registers{2, 3} << 6 << 3 << -1 << 0 << false;
    QTest::newRow("INC at 15") << "1 INC 4 1" << Registers{0, 0, 0, 0, 15} << 300 << 1 << 4 << 15
                               << false;
    QTest::newRow("empty line 1") << "2 END" << Registers{} << 3 << 1 << -1 << 0 << false;
}

// The table's row of a step, also one far from a checkpoint.
void TestRunHistory::records() {
    QFETCH(QString, text);
    QFETCH(Registers, registers);
    QFETCH(int, step);
    const pelmora::State program = loaded(text);
    pelmora::RunHistory h;
    recordAll(h, program, ForwardRun(program, registers).states(step));
    // The range is inclusive at both ends, so one step asks for exactly one row.
    const auto rows = h.records(step, step);
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(rows[0].step, int64_t(step));
    QTEST(rows[0].line, "line");
    QTEST(rows[0].reg, "reg");
    QTEST(rows[0].value, "value");
    QTEST(rows[0].changed, "changed");
}

void TestRunHistory::outsideTheHistory() {
    pelmora::RunHistory h;
    QVERIFY(!h.moveTo(0));
    QVERIFY(h.records(0, 10).empty());
    const pelmora::State program = loaded("1 INC 0 1");
    // The program never halts, so 21 moments are recorded, steps 0 to 20.
    recordAll(h, program, ForwardRun(program, Registers{}).states(20));
    QVERIFY(!h.moveTo(21));
    QVERIFY(!h.moveTo(-1));
    QCOMPARE(h.current(), int64_t(20));
    // The range is clipped to the recorded steps, giving 20 rows.
    QCOMPARE(h.records(-5, 100).size(), size_t(20));
}

// A hundred million steps keep their history within the bound, and a step
// deep inside it is still rebuilt from its checkpoint.
void TestRunHistory::longRunStaysBounded() {
    const pelmora::State program = loaded("1 INC 0 1");
    ForwardRun run(program, Registers{});
    pelmora::RunHistory h;
    h.begin(program, run.moment());
    const int64_t steps = 100'000'000;
    // The moments are made up rather than run: register 0 is held at RegisterMax and lastLine at
    // 1, so consecutive steps differ only in their count.
    for (int64_t s = 1; s <= steps; ++s)
        h.stepped([&] {
            pelmora::Moment m = run.moment();
            m.registers[0] = pelmora::RegisterMax;
            m.lastLine = 1;
            m.count = s;
            return m;
        });
    QVERIFY(h.checkpointBytes() <= pelmora::RunHistory::MaxBytes);
    QCOMPARE(h.first(), int64_t(0));
    // Reading a step this deep back must rebuild it from the checkpoints kept within MaxBytes. Its
    // count shows which step came back.
    const pelmora::Moment deep = h.at(steps - 1234567);
    QCOMPARE(deep.count, steps - 1234567);
    QCOMPARE(deep.registers[0], pelmora::RegisterMax);
}

QTEST_GUILESS_MAIN(TestRunHistory)
#include "tst_run_history.moc"
