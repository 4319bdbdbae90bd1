// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "frm_history.h"
#include "modal_answers.h"
#include "panel_fixture.h"
#include "random_programs.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

namespace {

using Registers = std::array<int32_t, pelmora::RegisterCount>;

// Everything a student sees of the machine, and the Step key.
struct Seen {
    // Checks that moving through a run's recorded steps, by Step Back, the history window, Go to
    // Step and Run Back, leaves the window exactly as a fresh run stepped straight to that step
    // would. Seen captures what the panel shows, from registers and counters to the template
    // behind every listing cell. verifyAt compares the panel under test with one that fresh builds
    // on a second Panel. loadAndStep is the common setup: it types the program, sets the
    // registers, presses Reset and then presses Step. Menu actions are found by object name
    // through item, and dialogs are answered by a callback that answerModal must receive before
    // the action opens them.
    Registers registers{};
    int32_t pc = 0;
    int32_t lastLine = 0;
    int32_t litLine = 0;
    int32_t deviation = 0;
    int steps = 0;
    QString status;
    bool stepEnabled = false;
    bool scrollUp = false;
    bool scrollDown = false;
    // The template each listing cell shows, by name.
    QStringList listing;

    // Every field takes part, so a difference in a single listing cell's template fails the
    // comparison even when registers and counters agree.
    bool operator==(const Seen& o) const {
        return registers == o.registers && pc == o.pc && lastLine == o.lastLine &&
               litLine == o.litLine && deviation == o.deviation && steps == o.steps &&
               status == o.status && stepEnabled == o.stepEnabled && scrollUp == o.scrollUp &&
               scrollDown == o.scrollDown && listing == o.listing;
    }
};

Seen seen(Panel& p) {
    panel::frmMain& w = p.w();
    Seen s;
    s.registers = p.m().pelmora.Register;
    s.pc = p.m().interpreter.pc;
    s.lastLine = p.m().interpreter.last_line;
    s.litLine = w.litLine();
    s.deviation = p.m().pelmora.Deviation;
    s.steps = w.stepCount();
    s.status = w.Status()->text();
    s.stepEnabled = w.btnStep()->isEnabled();
    s.scrollUp = w.btnScrollUp()->isEnabled();
    s.scrollDown = w.btnScrollDown()->isEnabled();
    // Each row adds eight entries in the listing's left-to-right cell order, so entry 8·row+column
    // names one cell; a cell with no template adds an empty string so that later positions never
    // shift.
    for (int row = 0; row < pelmora::ListingRows; ++row)
        for (const panel::Canvas* cell :
             {w.imgLine0(row), w.imgLine1(row), w.imgOp(row), w.imgReg(row), w.imgLP0(row),
              w.imgLP1(row), w.imgLN0(row), w.imgLN1(row)})
            s.listing << (cell->shownTemplate()
                              ? cell->shownTemplate()->objectName() +
                                    QString::number(cell->shownTemplate()->index())
                              : QString());
    return s;
}

// Turns a Seen into one line for failure messages; mid(0, 24) keeps only the first three rows of
// eight cells each, to keep the message short.
QString described(const Seen& s) {
    QStringList r;
    for (const int32_t v : s.registers)
        r << QString::number(v);
    return QStringLiteral(
               "registers %1 pc %2 last %3 lit %4 dev %5 steps %6 status '%7' step %8 %9 %10 %11")
        .arg(r.join(','))
        .arg(s.pc)
        .arg(s.lastLine)
        .arg(s.litLine)
        .arg(s.deviation)
        .arg(s.steps)
        .arg(s.status)
        .arg(s.stepEnabled)
        .arg(s.scrollUp)
        .arg(s.scrollDown)
        .arg(s.listing.mid(0, 24).join(' '));
}

// A window loaded by Reset with the program and registers, stepped n times
// by presses on Step or until Step turns off.
void loadAndStep(Panel& p, const QString& text, const Registers& registers, int n) {
    // The registers are written straight into the model after typing and before Reset, so the run
    // that Reset starts begins from them.
    p.type(text);
    p.m().pelmora.Register = registers;
    p.w().DrawBullets();
    p.press(p.w().btnReset());
    // Stops early once Step turns off, as after END halts the run, so n may exceed the steps a
    // program can take; fresh and the panel under test stop at the same place either way.
    for (int i = 0; i < n && p.w().btnStep()->isEnabled(); ++i)
        p.press(p.w().btnStep());
}

// Looks the action up by objectName among the menu bar's descendants; findChild returns null when
// none matches.
QAction* item(Panel& p, const char* name) {
    return p.w().menuBar()->findChild<QAction*>(QString::fromLatin1(name));
}

// Only an announcement that is currently shown counts; with none, or a hidden one, the answer is
// an empty string.
QString announced(Panel& p) {
    const auto* announcement = p.w().findChild<panel::Announcement*>();
    return announcement && announcement->shown() ? announcement->text() : QString();
}

const QString Addition = QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 END");

} // namespace

// Lets the QTest data columns and QFETCH carry the register array as a QVariant.
Q_DECLARE_METATYPE(Registers)

// Step Back, the history window, Go to Step and Run Back through the real
// widgets: every move must show what a run stepped straight there shows.
class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void init() { p = std::make_unique<Panel>(); }
    void cleanup() { p.reset(); }

    void backAndForth_data();
    void backAndForth();
    void stepBackIsSilentAndSpoken();
    void itemsFollowTheRun();
    void goToStepRefuses_data();
    void goToStepRefuses();
    void goToStep();
    void historyWindow();
    void changeAtPastStep();
    void runBack_data();
    void runBack();
    void runBackStops_data();
    void runBackStops();
    void classicKeepsNoHistory();

private:
    // The window as a fresh run stepped straight to step n leaves it.
    Seen fresh(const QString& text, const Registers& registers, int n) {
        Panel q;
        loadAndStep(q, text, registers, n);
        return seen(q);
    }
    // Compares the whole Seen of the panel under test with a straight run to n, and prints both
    // through described when they differ.
    void verifyAt(const QString& text, const Registers& registers, int n) {
        const Seen now = seen(*p);
        const Seen expected = fresh(text, registers, n);
        QVERIFY2(now == expected, qPrintable(QStringLiteral("step %1: %2 instead of %3")
                                                 .arg(n)
                                                 .arg(described(now), described(expected))));
    }

    std::unique_ptr<Panel> p;
};

void TestHistory::backAndForth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Registers>("registers");
    QTest::addColumn<int>("n");
    QTest::addColumn<quint32>("seed");
    // With 3 in register 0, Addition halts well before 20 presses, so the run passes END and Step
    // turns off; stepping back must then come back across the halt.
    QTest::newRow("halt at END, back across it") << Addition << Registers{3, 1} << 20 << 1u;
    // 13 in register 0 climbs to 15 and then INC leaves it at 15, so history must restore values
    // on both sides of that limit.
    QTest::newRow("INC at 15") << "1 INC 0 2\n2 INC 0 1" << Registers{13} << 8 << 2u;
    // The first DEB takes register 0 from 1 to 0; every later DEB finds 0 and branches, which here
    // goes to the same line as the decrement would.
    QTest::newRow("DEB at 0") << "1 DEB 0 2 2\n2 DEB 0 1 1" << Registers{1} << 8 << 3u;
    QTest::newRow("no line 1") << "2 END\n3 INC 0 2" << Registers{} << 4 << 4u;
    QTest::newRow("jump to line 0")
        << "0 INC 0 1\n1 DEB 1 0 2\n2 END" << Registers{0, 3} << 12 << 5u;
    QTest::newRow("listing scrolls")
        << "1 INC 0 20\n2 END\n3 END\n4 END\n5 END\n6 END\n7 END\n8 END\n9 END\n10 END\n11 "
           "END\n12 END\n13 END\n20 DEB 0 1 2"
        << Registers{} << 10 << 6u;
    // Twelve generated programs with their starting registers, for seeds 100 to 111; the same seed
    // also drives the random choices inside backAndForth.
    for (quint32 seed = 100; seed < 112; ++seed) {
        const RandomProgram r = randomProgram(seed);
        QTest::addRow("random %u", seed) << r.text << r.registers << 25 << seed;
    }
}

// Forward n, back k by Step Back, forward k by Step, then jumps by the
// history window's slider and by Go to Step.
void TestHistory::backAndForth() {
    QFETCH(QString, text);
    QFETCH(Registers, registers);
    QFETCH(int, n);
    QFETCH(quint32, seed);
    p->w().show();
    loadAndStep(*p, text, registers, n);
    // last is the newest recorded step, which can be below n when Step turned off early.
    const int last = int(p->w().history().last());
    QRandomGenerator g(seed);
    // k lies in 0..last, so going back k steps never passes step 0; for last 8 and k 3 the checks
    // run at steps 7, 6 and 5, then forward at 6, 7 and 8.
    const int k = g.bounded(last + 1);
    for (int s = last - 1; s >= last - k; --s) {
        item(*p, "mnuDebugStepBack")->trigger();
        verifyAt(text, registers, s);
    }
    for (int s = last - k + 1; s <= last; ++s) {
        p->press(p->w().btnStep());
        verifyAt(text, registers, s);
    }
    item(*p, "mnuDebugHistory")->trigger();
    auto* history = p->w().findChild<panel::frmHistory*>();
    QVERIFY(history);
    // Six jumps to random steps in 0..last: even ones go through the slider, odd ones through the
    // Go to Step dialog, and each is checked both by history().current() and by a full comparison.
    for (int i = 0; i < 6; ++i) {
        const int s = g.bounded(last + 1);
        if (i % 2 == 0) {
            QApplication::processEvents(); // the window follows once the event loop runs
            history->sldStep()->setValue(s);
        } else {
            // The answer must be registered before the action is triggered, because the action
            // opens the dialog and waits for it to close.
            answerModal([s](QWidget* dialog) {
                dialog->findChild<QLineEdit*>(QStringLiteral("txtStep"))
                    ->setText(QString::number(s));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                                  Qt::LeftButton);
            });
            item(*p, "mnuDebugGoToStep")->trigger();
        }
        QCOMPARE(p->w().history().current(), int64_t(s));
        verifyAt(text, registers, s);
    }
}

void TestHistory::stepBackIsSilentAndSpoken() {
    loadAndStep(*p, Addition, Registers{2, 0}, 6);
    const auto heard = p->sound->played;
    item(*p, "mnuDebugStepBack")->trigger();
    QCOMPARE(announced(*p),
             QStringLiteral("back to step 5, line 1, DEB register 0; register 0 is 0"));
    item(*p, "mnuDebugStepBack")->trigger();
    QCOMPARE(announced(*p),
             QStringLiteral("back to step 4, line 2, INC register 1; register 1 is 2"));
    // Stepping back plays nothing: the sound log still matches the one taken before the first Step
    // Back.
    QCOMPARE(p->sound->played, heard);
}

// Step Back and Run Back only with a step to undo and no run in progress.
void TestHistory::itemsFollowTheRun() {
    QVERIFY(!item(*p, "mnuDebugStepBack")->isEnabled());
    loadAndStep(*p, Addition, Registers{5}, 0);
    // Reset with no steps leaves nothing to undo, yet Go to Step is already on with only step 0
    // recorded.
    QVERIFY(!item(*p, "mnuDebugStepBack")->isEnabled());
    QVERIFY(item(*p, "mnuDebugGoToStep")->isEnabled());
    p->press(p->w().btnStep());
    QVERIFY(item(*p, "mnuDebugStepBack")->isEnabled());
    QVERIFY(item(*p, "mnuDebugRunBack")->isEnabled());
    // Both backward items turn off while a continuous run lasts, and the Step press below stops
    // that run and turns Step Back on again.
    p->press(p->w().btnRun1());
    QVERIFY(!item(*p, "mnuDebugStepBack")->isEnabled());
    QVERIFY(!item(*p, "mnuDebugRunBack")->isEnabled());
    p->press(p->w().btnStep());
    QVERIFY(item(*p, "mnuDebugStepBack")->isEnabled());
    // A program that fails to load at Reset turns off Step Back and Go to Step.
    p->type(QStringLiteral("1 FOO"));
    p->press(p->w().btnReset());
    QVERIFY(!item(*p, "mnuDebugStepBack")->isEnabled());
    QVERIFY(!item(*p, "mnuDebugGoToStep")->isEnabled());
}

void TestHistory::goToStepRefuses_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    // Addition with 3 in register 0, stepped 4 times, gives steps 0 to 4, the range every message
    // quotes.
    QTest::newRow("beyond the last")
        << "9"
        << "The run has reached step 4 only: type a number from 0 to 4.";
    QTest::newRow("negative") << "-2"
                              << "Steps are counted from 0: type a number from 0 to 4.";
    QTest::newRow("text") << "two"
                          << "\"two\" is not a step number: type a whole number from 0 to 4.";
    // An empty field is refused as text and quoted as a pair of empty quotes.
    QTest::newRow("empty") << ""
                           << "\"\" is not a step number: type a whole number from 0 to 4.";
}

// A field that names no step gets its message, whole on the dialog's lines,
// the dialog stays, and the machine stays where it was.
void TestHistory::goToStepRefuses() {
    QFETCH(QString, field);
    loadAndStep(*p, Addition, Registers{3}, 4);
    const Seen before = seen(*p);
    QString message;
    bool stayed = false;
    QSize shown;
    QSize needed;
    answerModal([&](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("txtStep"))->setText(field);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        // Delivers the posted events, such as layout requests, so the label's text and size are
        // settled before they are read.
        QCoreApplication::sendPostedEvents();
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblMessage"));
        message = label->text();
        shown = label->size();
        // needed pairs the label's smallest useful width with the height its text needs at its
        // current width; the check below fails if the wrapped message would be cut off.
        needed = {label->minimumSizeHint().width(), label->heightForWidth(label->width())};
        // Read inside the callback, while the dialog is still open after the refused OK.
        stayed = dialog->isVisible();
    });
    item(*p, "mnuDebugGoToStep")->trigger();
    QTEST(message, "message");
    QVERIFY2(needed.height() <= shown.height() && needed.width() <= shown.width(),
             qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(shown.width())
                            .arg(shown.height())));
    QVERIFY(stayed);
    // The refused entry leaves every visible field and the current step as they were.
    QVERIFY(seen(*p) == before);
    QCOMPARE(p->w().history().current(), int64_t(4));
}

void TestHistory::goToStep() {
    loadAndStep(*p, Addition, Registers{3}, 7);
    answerModal([](QWidget* dialog) {
        // Spaces around the number, and Return in place of OK, are both accepted.
        dialog->findChild<QLineEdit*>(QStringLiteral("txtStep"))->setText(QStringLiteral(" 2 "));
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("txtStep")), Qt::Key_Return);
    });
    item(*p, "mnuDebugGoToStep")->trigger();
    verifyAt(Addition, Registers{3}, 2);
    // Go to Step announces without Step Back's "back to" prefix; here it names the INC that raised
    // register 1 to 1 on the way to step 2.
    QCOMPARE(announced(*p), QStringLiteral("step 2, line 2, INC register 1; register 1 is 1"));
}

// The history window: its own window, the main one keeps its size; a row
// chosen puts the machine there, and the window follows the panel's moves.
void TestHistory::historyWindow() {
    p->w().show();
    const QSize size = p->w().size();
    loadAndStep(*p, Addition, Registers{3, 1}, 5);
    item(*p, "mnuDebugHistory")->trigger();
    auto* history = p->w().findChild<panel::frmHistory*>();
    QVERIFY(history && history->isWindow() && history->isVisible());
    QCOMPARE(p->w().size(), size);
    QCOMPARE(history->lblStep()->text(), QStringLiteral("Step 5 of 5"));
    QCOMPARE(history->lblLine()->text(), QStringLiteral("Line 1: DEB 0 2 3"));
    QTableWidget* table = history->tblSteps();
    // One row for each of steps 0 to 5. Column 2 names the instruction that led to the step,
    // "start" for step 0, and columns 3 and 4 give its register and new value: here INC raised
    // register 1 from 1 to 2.
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("start"));
    QCOMPARE(table->item(2, 2)->text(), QStringLiteral("INC 1 1"));
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(2, 4)->text(), QStringLiteral("2"));

    const QRect row3 = table->visualItemRect(table->item(3, 0));
    // A click on a row moves the machine to that step at once; the label and the slider catch up
    // only after the event loop runs.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row3.center());
    verifyAt(Addition, Registers{3, 1}, 3);
    QApplication::processEvents();
    QCOMPARE(history->lblStep()->text(), QStringLiteral("Step 3 of 5"));
    QCOMPARE(history->sldStep()->value(), 3);

    // A Step Back from the main window moves the history window's slider and current row with it.
    item(*p, "mnuDebugStepBack")->trigger();
    QApplication::processEvents();
    QCOMPARE(history->sldStep()->value(), 2);
    QCOMPARE(table->currentRow(), 2);
    QCOMPARE(p->w().size(), size);
}

// A register set by hand at a past step: the history now ends there, and
// Step runs the changed machine.
void TestHistory::changeAtPastStep() {
    // With 4 in register 0, step 2 follows one DEB and one INC, so register 0 is 3 there; the
    // press by hand raises it back to 4.
    loadAndStep(*p, Addition, Registers{4}, 6);
    QVERIFY(p->w().goToStep(2));
    p->press(p->w().btnInc1(0));
    // Changing a register drops every later step, so the changed step becomes the last, and the
    // register keeps its new value.
    QCOMPARE(p->w().history().last(), int64_t(2));
    QCOMPARE(p->m().pelmora.Register[0], 4);
    p->press(p->w().btnStep());
    QCOMPARE(p->w().history().last(), int64_t(3));
    // The next Step runs DEB on the changed 4, giving 3 and a new step 3; stepping back then
    // restores the 4 set by hand, not the old run's value.
    QCOMPARE(p->m().pelmora.Register[0], 3);
    item(*p, "mnuDebugStepBack")->trigger();
    QCOMPARE(p->m().pelmora.Register[0], 4);
}

void TestHistory::runBack_data() {
    QTest::addColumn<QList<int>>("breakpoints");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("status");
    // Addition with 3 in register 0: steps 0..7 stand at lines 1 2 1 2 1 2 1 3.
    QTest::newRow("to the start") << QList<int>{} << 0 << "";
    QTest::newRow("to the breakpoint before") << QList<int>{2} << 5 << "Breakpoint at line 2";
    QTest::newRow("breakpoint at line 1") << QList<int>{1} << 4 << "Breakpoint at line 1";
}

void TestHistory::runBack() {
    QFETCH(QList<int>, breakpoints);
    loadAndStep(*p, Addition, Registers{3}, 6);
    for (const int line : breakpoints)
        p->w().breakpoints().toggle(line);
    // An interval of 1 keeps the backward run short enough for QTRY_VERIFY, which polls while the
    // event loop runs.
    p->m().pelmora.pel_interval = 1;
    const auto heard = p->sound->played;
    item(*p, "mnuDebugRunBack")->trigger();
    QVERIFY(p->w().runningBack());
    QVERIFY(!item(*p, "mnuDebugStepBack")->isEnabled() || p->w().runningBack());
    // runningBack is still true right after the trigger, so the backward run moves on through the
    // event loop, not inside the trigger.
    QTRY_VERIFY(!p->w().runningBack());
    QTEST(int(p->w().history().current()), "step");
    QTEST(p->w().Status()->text(), "status");
    // Running back plays no sound, like Step Back.
    QCOMPARE(p->sound->played, heard);
}

void TestHistory::runBackStops_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Run Back again") << "mnuDebugRunBack";
    QTest::newRow("Step") << "step";
    QTest::newRow("Reset") << "reset";
}

void TestHistory::runBackStops() {
    QFETCH(QString, how);
    loadAndStep(*p, Addition, Registers{3}, 6);
    item(*p, "mnuDebugRunBack")->trigger();
    QVERIFY(p->w().runningBack());
    // Each of the three controls must end the backward run at once, with no turn of the event loop
    // in between.
    if (how == QStringLiteral("step"))
        p->press(p->w().btnStep());
    else if (how == QStringLiteral("reset"))
        p->press(p->w().btnReset());
    else
        item(*p, "mnuDebugRunBack")->trigger();
    QVERIFY(!p->w().runningBack());
    // Afterwards Step Back is on exactly when a step lies before the current one.
    QVERIFY(item(*p, "mnuDebugStepBack")->isEnabled() == (p->w().history().current() > 0));
}

void TestHistory::classicKeepsNoHistory() {
    // In classic mode no history is recorded, and Go to Step reports failure without changing
    // anything the window shows.
    p->w().setClassic(true);
    loadAndStep(*p, Addition, Registers{3}, 3);
    QVERIFY(p->w().history().empty());
    const Seen before = seen(*p);
    QVERIFY(!p->w().goToStep(2));
    QVERIFY(seen(*p) == before);
}

PELMORA_GUI_TEST_MAIN(TestHistory)
#include "tst_history.moc"
