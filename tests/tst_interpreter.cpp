// SPDX-License-Identifier: GPL-3.0-or-later
#include "interpreter.h"
#include "loading.h"
#include "parser.h"
#include "recording_display.h"
#include "verifier.h"

#include <QTest>

// Steps and loads through a display that records what the core asks of it.
class TestInterpreter : public QObject {
    Q_OBJECT

private slots:
    // Drives the interpreter core with no window: each test parses a program into a Machine, sets
    // registers, and calls Step_Program or loadProgram against a RecordingDisplay whose log lists
    // what the core asks of it, such as select, sound, inc and goto requests. init rebuilds and
    // opens the Machine before every test, so no program or register carries over between tests.
    // loadText must come before stepping, since it checks that the text parses and verifies and
    // also marks the machine as running; run then records the pc before each step.
    void init();
    void additionVisitsLines();
    void stepRequests_data();
    void stepRequests();
    void endHalts();
    void emptyLineOnlyMovesHighlight();
    void lineZeroKeepsHighlight();
    void load_data();
    void load();
    void failedParseKeepsOldList();

private:
    void loadText(const QString& text);
    QList<int> run(int maxSteps);

    Machine m;
};

void TestInterpreter::init() {
    m = Machine{};
    pelmora::openMachine(m);
}

void TestInterpreter::loadText(const QString& text) {
    QCOMPARE(parser::ParseString(m.pelmora, text).error_code, pelmora::Fault::None);
    QCOMPARE(parser::VerifyProg(m.pelmora).error_code, pelmora::Fault::None);
    // running must be true for run's loop to step at all; last_line -1 marks that no line has been
    // executed yet.
    m.interpreter.last_line = -1;
    m.interpreter.running = true;
}

// Steps until END or maxSteps, answering the lines executed.
QList<int> TestInterpreter::run(int maxSteps) {
    RecordingDisplay d(m.pelmora);
    QList<int> lines;
    // The pc is recorded before each step, so the list holds the lines executed; the loop ends
    // when END clears running or after maxSteps for programs that never halt.
    while (m.interpreter.running && lines.size() < maxSteps) {
        lines << m.interpreter.pc;
        interpreter::Step_Program(m, d);
    }
    return lines;
}

void TestInterpreter::additionVisitsLines() {
    loadText(QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 END # done"));
    m.pelmora.Register[0] = 2;
    m.pelmora.Register[1] = 3;
    // 2 plus 3: DEB and INC alternate twice, then DEB finds register 0 at 0 and branches to END,
    // which leaves pc back at 1.
    QCOMPARE(run(100), (QList<int>{1, 2, 1, 2, 1, 3}));
    QCOMPARE(m.pelmora.Register[0], 0);
    QCOMPARE(m.pelmora.Register[1], 5);
    QCOMPARE(m.interpreter.pc, 1);
}

void TestInterpreter::stepRequests_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("pc");

    // Register 4 starts at value; after one step it must hold after, and pc must be pc. Below 15,
    // INC asks for sound 0 both before and after its inc request.
    QTest::newRow("INC requests sound 0 twice")
        << "1 INC 4 2\n2 END" << 3 << QStringList{"select 1", "sound 0", "inc 4", "sound 0"} << 4
        << 2;
    QTest::newRow("INC at 15 requests it once")
        << "1 INC 4 2\n2 END" << 15 << QStringList{"select 1", "sound 0", "inc 4"} << 15 << 2;
    QTest::newRow("DEB requests sound 1 twice")
        << "1 DEB 4 2 3\n2 END\n3 END" << 3
        << QStringList{"select 1", "sound 1", "dec 4", "sound 1"} << 2 << 2;
    QTest::newRow("DEB at 0 branches with sound 2 once")
        << "1 DEB 4 2 3\n2 END\n3 END" << 0 << QStringList{"select 1", "sound 2"} << 0 << 3;
}

void TestInterpreter::stepRequests() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QStringList, log);
    QFETCH(int, after);
    QFETCH(int, pc);
    loadText(text);
    m.pelmora.Register[4] = value;
    RecordingDisplay d(m.pelmora);
    interpreter::Step_Program(m, d);
    QCOMPARE(d.log, log);
    QCOMPARE(m.pelmora.Register[4], after);
    QCOMPARE(m.interpreter.pc, pc);
}

void TestInterpreter::endHalts() {
    loadText(QStringLiteral("1 INC 0 5\n5 END"));
    RecordingDisplay d(m.pelmora);
    interpreter::Step_Program(m, d);
    d.log.clear();
    interpreter::Step_Program(m, d);
    QCOMPARE(d.log, (QStringList{"deselect 1", "select 5", "sound 3", "timer 0"}));
    QCOMPARE(m.interpreter.running, false);
    QCOMPARE(m.interpreter.pc, 1);
    QCOMPARE(m.interpreter.last_line, 5);
    QCOMPARE(d.stepEnabled, false);
    QCOMPARE(d.status, QString());
}

void TestInterpreter::emptyLineOnlyMovesHighlight() {
    loadText(QStringLiteral("2 END"));
    RecordingDisplay d(m.pelmora);
    interpreter::Step_Program(m, d);
    interpreter::Step_Program(m, d);
    QCOMPARE(d.log, QStringList{"select 1"}); // the second step selects nothing new
    QCOMPARE(m.interpreter.pc, 1);
    QVERIFY(m.interpreter.running);
}

void TestInterpreter::lineZeroKeepsHighlight() {
    loadText(QStringLiteral("1 INC 0 0\n0 INC 0 2\n2 END"));
    RecordingDisplay d(m.pelmora);
    for (int i = 0; i < 3; ++i)
        interpreter::Step_Program(m, d);
    QVERIFY(!d.log.contains("deselect 0"));
    QVERIFY(d.log.contains("deselect 1"));
}

void TestInterpreter::load_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("success leaves the status") << "1 END" << true << "before" << QStringList{};
    QTest::newRow("empty pane") << "" << false << "Error: Empty Program" << QStringList{};
    // A fault tied to a line asks the display to go to that line and take focus; faults without
    // one, such as an empty pane or a jump to a missing line, make no requests.
    QTest::newRow("fault on first line")
        << "x END" << false << "(Line 1) Error: Line Number Expected"
        << QStringList{"goto 1", "focus"};
    QTest::newRow("fault on third line")
        << "1 END\n2 END\n3 FOO" << false << "(Line 3) Error: Invalid Operation"
        << QStringList{"goto 3", "focus"};
    QTest::newRow("CR LF is one line end")
        << "1 END\r\n2 END 5" << false << "(Line 2) Error: Too Many Arguments"
        << QStringList{"goto 2", "focus"};
    QTest::newRow("jump to a missing line")
        << "1 INC 0 4" << false << "Error: Invalid Argument" << QStringList{};
}

void TestInterpreter::load() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, status);
    QFETCH(QStringList, log);
    RecordingDisplay d(m.pelmora, text);
    QCOMPARE(pelmora::loadProgram(m, d), ok);
    QCOMPARE(d.status, status);
    QCOMPARE(d.log, log);
    // Register 9 must hold 9 after every case, whether the load succeeded or not.
    QCOMPARE(m.pelmora.Register[9], 9);
}

void TestInterpreter::failedParseKeepsOldList() {
    RecordingDisplay d(m.pelmora, QStringLiteral("4 END\n5 END"));
    QVERIFY(pelmora::loadProgram(m, d));
    d.program = QStringLiteral("1 END\n2 END\n3 bad");
    QVERIFY(!pelmora::loadProgram(m, d));
    QCOMPARE(m.pelmora.Program[1].OpCode, opcode::END);
    QCOMPARE(m.pelmora.Program[2].OpCode, opcode::END);
    QCOMPARE(m.pelmora.Program[4].OpCode, opcode::Empty);
    QCOMPARE(m.pelmora.lenProgPointers, 2);
    QCOMPARE(m.pelmora.ProgPointers[0], 4);
}

QTEST_GUILESS_MAIN(TestInterpreter)
#include "tst_interpreter.moc"
