// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_fixture.h"

#include <QTextCursor>

namespace {
// Adds register 0 into register 1.
const QString Addition = QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 END # done");
} // namespace

// Run, Step and Reset through presses on the real buttons.
class TestRunControl : public QObject {
    Q_OBJECT

private slots:
    // Each test function and data row gets a fresh Panel. Registers 0 and 1 start at 2 and 3, so
    // Addition leaves 0 and 5. The bullets are redrawn because the registers were written
    // directly.
    void init() {
        p = std::make_unique<Panel>();
        p->m().pelmora.Register[0] = 2;
        p->m().pelmora.Register[1] = 3;
        p->w().DrawBullets();
    }
    // Destroys the panel so no window or timer outlives the test.
    void cleanup() { p.reset(); }

    void stateTable();
    void runToEndOnTheTimer();
    void runDuringRunReloads();
    void faults_data();
    void faults();
    void faultRewindsAndDisablesStep();
    void stepSounds_data();
    void stepSounds();

private:
    enum class State { Idle, Ready, Running, Halted, Faulty };
    void verifyState(State state, const QString& status);
    void pressStep() { p->press(p->w().btnStep()); }

    std::unique_ptr<Panel> p;
};

// Expectations follow from the state: Step is enabled only when Ready or Running, the timer is
// active only when Running, and Idle, Halted and Faulty all require pc rewound to 1.
void TestRunControl::verifyState(State state, const QString& status) {
    panel::frmMain& w = p->w();
    const bool running = state == State::Running;
    const bool stepEnabled = state == State::Ready || running;
    QCOMPARE(p->m().interpreter.running, running);
    QCOMPARE(w.btnStep()->isEnabled(), stepEnabled);
    QCOMPARE(w.Timer2()->isActive(), running);
    QCOMPARE(w.Status()->text(), status);
    if (state == State::Idle || state == State::Halted || state == State::Faulty)
        QCOMPARE(p->m().interpreter.pc, 1);
}

void TestRunControl::stateTable() {
    panel::frmMain& w = p->w();
    Machine& m = p->m();
    verifyState(State::Idle, "");

    // Step is disabled while Idle, so the press leaves the button up.
    pressStep(); // disabled: takes no press
    QVERIFY(!w.btnStepDown());

    p->press(w.btnRun1());
    verifyState(State::Faulty, "Error: Empty Program");
    QVERIFY(shows(w.btnRun1(), w.imgRun_off()) && w.btnRunDown());

    // Reset loads the typed text without starting the timer, which gives Ready.
    p->type(Addition);
    p->press(w.btnReset());
    verifyState(State::Ready, "");
    QVERIFY(shows(w.btnReset(), w.imgReset_off()));

    p->press(w.btnRun1());
    verifyState(State::Running, "Running");
    QCOMPARE(w.Timer2()->interval(), 330);
    // No line has executed yet, so last_line holds -1.
    QCOMPARE(m.interpreter.last_line, -1);

    pressStep();
    verifyState(State::Ready, "Step");
    QVERIFY(shows(w.btnStep(), w.imgStep_off()) && w.btnStepDown());
    QCOMPARE(m.interpreter.pc, 2);
    QCOMPARE(m.pelmora.Register[0], 1);

    // Lines 2, 1, 2, 1, 3 remain.
    for (int i = 0; i < 4; ++i)
        pressStep();
    verifyState(State::Ready, "Step");
    QCOMPARE(m.interpreter.pc, 3);
    pressStep();
    verifyState(State::Halted, "");
    QCOMPARE(m.pelmora.Register[0], 0);
    QCOMPARE(m.pelmora.Register[1], 5);

    // Reset reloads and rewinds but keeps the registers.
    p->press(w.btnReset());
    verifyState(State::Ready, "");
    QCOMPARE(m.pelmora.Register[1], 5);

    p->press(w.btnRun1());
    verifyState(State::Running, "Running");
    QCOMPARE(m.interpreter.pc, 1);
}

void TestRunControl::runToEndOnTheTimer() {
    panel::frmMain& w = p->w();
    Machine& m = p->m();
    // A one-millisecond period lets the whole run finish well inside the five-second wait below.
    m.pelmora.pel_interval = 1;
    p->type(Addition);
    p->press(w.btnRun1());
    QCOMPARE(w.Timer2()->interval(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m.interpreter.running, 5000);

    verifyState(State::Halted, "");
    QCOMPARE(m.pelmora.Register[0], 0);
    QCOMPARE(m.pelmora.Register[1], 5);
    // Pictures 15 to 29 are compared against register 1's final value of 5: the first five are
    // lit, the rest off.
    for (int k = 0; k < 15; ++k)
        QVERIFY(shows(w.imgBullet(15 + k), k < 5 ? w.imgBlt_on() : w.imgBlt_off()));
    // The END line keeps its highlight; the others have lost theirs.
    QVERIFY(shows(w.imgOp(2), w.imgEND(1)));
    QVERIFY(shows(w.imgOp(0), w.imgDEB(0)));
    QVERIFY(shows(w.imgOp(1), w.imgINC(0)));
}

void TestRunControl::runDuringRunReloads() {
    panel::frmMain& w = p->w();
    Machine& m = p->m();
    p->type(Addition);
    p->press(w.btnRun1());
    w.Timer2_Action();
    w.Timer2_Action();
    QCOMPARE(m.interpreter.pc, 1);
    QCOMPARE(m.pelmora.Register[1], 4);

    // The listing is replaced while the timer runs. Pressing Run again reloads it and redraws the
    // glyphs; the third slot has no line left, so it shows the blank operation.
    p->type("1 INC 2 1\n5 END");
    p->press(w.btnRun1());
    verifyState(State::Running, "Running");
    QVERIFY(shows(w.imgOp(0), w.imgINC(0)));
    QVERIFY(shows(w.imgOp(1), w.imgEND(0)));
    QVERIFY(shows(w.imgOp(2), w.imgNoOp()));
    w.Timer2_Action();
    QCOMPARE(m.pelmora.Register[2], 3);
    // The reload left the registers alone, so register 1 still holds 4 after the first line of the
    // new program.
    QCOMPARE(m.pelmora.Register[1], 4);
    QVERIFY(shows(w.imgOp(0), w.imgINC(1)));
}

void TestRunControl::faults_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("selected");

    // The selected column holds the text the editor selects for the failing line. Faults with no
    // line number select nothing.
    QTest::newRow("first line") << "x END\n2 END"
                                << "(Line 1) Error: Line Number Expected"
                                << "x END";
    QTest::newRow("third line") << "1 INC 0 2\n2 END\n3 FOO 1"
                                << "(Line 3) Error: Invalid Operation"
                                << "3 FOO 1";
    QTest::newRow("after a CR LF pair") << "1 END\r\n2 END\r\n3 END 4"
                                        << "(Line 3) Error: Too Many Arguments"
                                        << "3 END 4";
    QTest::newRow("jump to a missing line") << "1 INC 0 9"
                                            << "Error: Invalid Argument"
                                            << "";
    QTest::newRow("no instructions") << "# nothing"
                                     << "Error: Empty Program"
                                     << "";
}

void TestRunControl::faults() {
    QFETCH(QString, text);
    QFETCH(QString, status);
    QFETCH(QString, selected);
    panel::frmMain& w = p->w();
    p->type(text);
    p->press(w.btnRun1());
    verifyState(State::Faulty, status);
    QCOMPARE(w.txtProg()->textCursor().selectedText(), selected);
    // A load fault executes no line, so register 0 keeps its starting 2.
    QCOMPARE(p->m().pelmora.Register[0], 2);
}

void TestRunControl::faultRewindsAndDisablesStep() {
    panel::frmMain& w = p->w();
    Machine& m = p->m();
    p->type(Addition);
    p->press(w.btnRun1());
    w.Timer2_Action();
    QCOMPARE(m.interpreter.pc, 2);

    p->type(Addition + "\nbroken");
    p->press(w.btnRun1());
    verifyState(State::Faulty, "(Line 4) Error: Line Number Expected");
    pressStep();
    QCOMPARE(m.pelmora.Register[1], 3);

    p->type(Addition);
    p->press(w.btnRun1());
    verifyState(State::Running, "Running");
    QCOMPARE(m.interpreter.pc, 1);
}

void TestRunControl::stepSounds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("reg0");
    QTest::addColumn<std::vector<int32_t>>("sounds");

    // Sound numbers match the files sound0 to sound3, named increment, decrement, empty and halt
    // in tst_resources. INC and DEB below 15 or above 0 play two sounds. Hitting 15, hitting 0 or
    // reaching END plays one.
    QTest::newRow("INC") << "1 INC 0 1" << 3 << std::vector<int32_t>{0, 0};
    QTest::newRow("INC at 15") << "1 INC 0 1" << 15 << std::vector<int32_t>{0};
    QTest::newRow("DEB") << "1 DEB 0 1 1" << 3 << std::vector<int32_t>{1, 1};
    QTest::newRow("DEB at 0") << "1 DEB 0 1 1" << 0 << std::vector<int32_t>{2};
    QTest::newRow("END") << "1 END" << 3 << std::vector<int32_t>{3};
}

void TestRunControl::stepSounds() {
    QFETCH(QString, text);
    QFETCH(int, reg0);
    QFETCH(std::vector<int32_t>, sounds);
    p->m().pelmora.Register[0] = reg0;
    p->type(text);
    p->press(p->w().btnReset());
    // Cleared after Reset so that only the sounds of the single Step are compared.
    p->sound->played.clear();
    pressStep();
    QCOMPARE(p->sound->played, sounds);
}

PELMORA_GUI_TEST_MAIN(TestRunControl)
#include "tst_run_control.moc"
