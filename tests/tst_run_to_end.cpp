// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading.h"
#include "program_analysis.h"
#include "reference_run.h"
#include "run_to_end.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <vector>

Q_DECLARE_METATYPE(pelmora::RunEnd)

namespace {

using Registers = std::array<int32_t, pelmora::RegisterCount>;

Registers registersFrom(const QList<int>& values) {
    Registers r{};
    for (qsizetype i = 0; i < values.size(); ++i)
        r[i] = values[i];
    return r;
}

QList<int> toList(const std::vector<int32_t>& v) {
    return QList<int>(v.begin(), v.end());
}

// A random verified program of a few lines over registers 0 to 2, its line
// numbers drawn from a few that include its first (1 + shift) and the last;
// unshifted, its first line sometimes missing, so that the machine idles
// there.
QString randomProgram(QRandomGenerator& random, int shift = 0) {
    QList<int> numbers{254, 255};
    for (int n = 0; n <= 6; ++n)
        numbers << n + shift;
    const int count = 1 + static_cast<int>(random.bounded(7));
    QList<int> used;
    while (used.size() < count) {
        const int n = numbers[random.bounded(numbers.size())];
        if (!used.contains(n))
            used << n;
    }
    if ((shift != 0 || random.bounded(8) != 0) && !used.contains(1 + shift))
        used[0] = 1 + shift;
    const auto target = [&] { return used[random.bounded(used.size())]; };
    QString text;
    for (const int line : used) {
        const int kind = static_cast<int>(random.bounded(8));
        const int reg = static_cast<int>(random.bounded(3));
        if (kind == 0)
            text += QStringLiteral("%1 END\n").arg(line);
        else if (kind < 4)
            text += QStringLiteral("%1 INC %2 %3\n").arg(line).arg(reg).arg(target());
        else
            text +=
                QStringLiteral("%1 DEB %2 %3 %4\n").arg(line).arg(reg).arg(target()).arg(target());
    }
    return text;
}

// Lines 1 to 5 take up to a thousand steps over registers 5 to 7, register 5
// times moving register 6 to register 7 and back, then go to line 11.
const QString LeadIn = QStringLiteral("1 DEB 5 2 11\n2 DEB 6 3 4\n3 INC 7 2\n4 DEB 7 5 1\n"
                                      "5 INC 6 4\n");

pelmora::State loaded(const QString& text) {
    const pelmora::LoadedProgram l = pelmora::loadProgramText(text);
    if (!l.fault.isEmpty())
        qFatal("%s: %s", qPrintable(text), qPrintable(l.fault));
    return l.program;
}

void compareRuns(const pelmora::RunResult& got, const pelmora::RunResult& expected,
                 const QByteArray& where) {
    QVERIFY2(got.end == expected.end, where);
    QVERIFY2(got.steps == expected.steps, where);
    QVERIFY2(got.cycleLength == expected.cycleLength, where);
    QVERIFY2(got.registers == expected.registers, where);
    QVERIFY2(got.cycleLines == expected.cycleLines, where);
    QVERIFY2(got.saturatedIncLines == expected.saturatedIncLines, where);
}

} // namespace

// Runs to the end with the repetition of a state decided, and the program's
// lines that can never run or never end.
class TestRunToEnd : public QObject {
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
    void agreesWithStepProgram();
    void memoAgreesWithRunsWithout();
    void longCycleKeepsItsFirstLines();
    void replayIsTheRun();
    void analysis_data();
    void analysis();
};

void TestRunToEnd::runs_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("start");
    QTest::addColumn<qint64>("maxSteps");
    QTest::addColumn<pelmora::RunEnd>("end");
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<qint64>("cycleLength");
    QTest::addColumn<QList<int>>("cycleLines");
    QTest::addColumn<QList<int>>("registers");
    QTest::addColumn<QList<int>>("saturated");

    using pelmora::RunEnd;
    const QString inAndOut = QStringLiteral("1 INC 0 2\n2 DEB 0 1 1");
    // Registers 0 and 1 pour into each other: 62 steps round.
    const QString pour = QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 DEB 1 4 1\n4 INC 0 3");
    QList<int> pourLines;
    for (int i = 0; i < 15; ++i)
        pourLines << 1 << 2;
    pourLines << 1;
    for (int i = 0; i < 15; ++i)
        pourLines << 3 << 4;
    pourLines << 3;

    QTest::newRow("addition halts")
        << "1 DEB 0 2 3\n2 INC 1 1\n3 END" << QList<int>{2, 3} << qint64(100) << RunEnd::Halted
        << qint64(6) << qint64(0) << QList<int>{} << QList<int>{0, 5} << QList<int>{};
    QTest::newRow("END on the last step allowed")
        << "1 DEB 0 2 3\n2 INC 1 1\n3 END" << QList<int>{2, 3} << qint64(6) << RunEnd::Halted
        << qint64(6) << qint64(0) << QList<int>{} << QList<int>{0, 5} << QList<int>{};
    QTest::newRow("step limit one short of END")
        << "1 DEB 0 2 3\n2 INC 1 1\n3 END" << QList<int>{2, 3} << qint64(5) << RunEnd::StepLimit
        << qint64(5) << qint64(0) << QList<int>{} << QList<int>{0, 5} << QList<int>{};
    QTest::newRow("no steps allowed")
        << "1 END" << QList<int>{4} << qint64(0) << RunEnd::StepLimit << qint64(0) << qint64(0)
        << QList<int>{} << QList<int>{4} << QList<int>{};
    QTest::newRow("no line 1") << "2 END" << QList<int>{7, 8} << qint64(1000000) << RunEnd::Endless
                               << qint64(0) << qint64(1) << QList<int>{1} << QList<int>{7, 8}
                               << QList<int>{};
    QTest::newRow("no line 1, one step allowed")
        << "2 END" << QList<int>{} << qint64(1) << RunEnd::Endless << qint64(0) << qint64(1)
        << QList<int>{1} << QList<int>{} << QList<int>{};
    QTest::newRow("cycle from step 0")
        << inAndOut << QList<int>{} << qint64(1000) << RunEnd::Endless << qint64(0) << qint64(2)
        << QList<int>{1, 2} << QList<int>{} << QList<int>{};
    // States 0 and 2 are the same: endless when the limit reaches step 2.
    QTest::newRow("cycle closing before the limit")
        << inAndOut << QList<int>{} << qint64(3) << RunEnd::Endless << qint64(0) << qint64(2)
        << QList<int>{1, 2} << QList<int>{} << QList<int>{};
    QTest::newRow("cycle closing at the limit")
        << inAndOut << QList<int>{} << qint64(2) << RunEnd::Endless << qint64(0) << qint64(2)
        << QList<int>{1, 2} << QList<int>{} << QList<int>{};
    QTest::newRow("cycle closing one step after the limit")
        << inAndOut << QList<int>{} << qint64(1) << RunEnd::StepLimit << qint64(1) << qint64(0)
        << QList<int>{} << QList<int>{1} << QList<int>{};
    // Back at the start after 3 steps, which Brent's search sees only at
    // step 6, after a limit of 3, 4 or 5.
    const QString threeLines = QStringLiteral("1 DEB 9 2 2\n2 DEB 9 3 3\n3 DEB 9 1 1");
    for (const qint64 limit : {3, 4, 5})
        QTest::addRow("three-line cycle within %lld steps", limit)
            << threeLines << QList<int>{} << limit << RunEnd::Endless << qint64(0) << qint64(3)
            << QList<int>{1, 2, 3} << QList<int>{} << QList<int>{};
    QTest::newRow("three-line cycle closing one step after the limit")
        << threeLines << QList<int>{} << qint64(2) << RunEnd::StepLimit << qint64(2) << qint64(0)
        << QList<int>{} << QList<int>{} << QList<int>{};
    QTest::newRow("cycle entered after one step")
        << inAndOut << QList<int>{15} << qint64(1000) << RunEnd::Endless << qint64(1) << qint64(2)
        << QList<int>{2, 1} << QList<int>{15} << QList<int>{1};
    // 15 rounds of 63 steps move register 1 to register 4 and back, then
    // line 9 repeats with register 3 empty.
    QTest::newRow("long lead-in")
        << "1 DEB 0 2 9\n2 DEB 1 3 5\n3 INC 2 2\n5 DEB 2 6 1\n6 INC 1 5\n9 DEB 3 9 9"
        << QList<int>{15, 15} << qint64(1000000) << RunEnd::Endless << qint64(946) << qint64(1)
        << QList<int>{9} << QList<int>{0, 15} << QList<int>{};
    QTest::newRow("long cycle") << pour << QList<int>{15} << qint64(1000000) << RunEnd::Endless
                                << qint64(0) << qint64(62) << pourLines << QList<int>{15}
                                << QList<int>{};
    // Seen at step 63 + 62, after the limit.
    QTest::newRow("long cycle closing at the limit")
        << pour << QList<int>{15} << qint64(62) << RunEnd::Endless << qint64(0) << qint64(62)
        << pourLines << QList<int>{15} << QList<int>{};
    QTest::newRow("long cycle closing one step after the limit")
        << pour << QList<int>{15} << qint64(61) << RunEnd::StepLimit << qint64(61) << qint64(0)
        << QList<int>{} << QList<int>{15} << QList<int>{};
    // Nine rounds add 18 to register 1, the last three units in vain; then
    // register 2 climbs to 15 and line 4 goes on adding nothing.
    QTest::newRow("INC at 15") << "1 DEB 0 2 4\n2 INC 1 3\n3 INC 1 1\n4 INC 2 4" << QList<int>{9}
                               << qint64(1000) << RunEnd::Endless << qint64(43) << qint64(1)
                               << QList<int>{4} << QList<int>{0, 15, 15} << QList<int>{2, 3, 4};
    QTest::newRow("INC at 15 before END")
        << "1 INC 3 2\n2 END" << QList<int>{0, 0, 0, 15} << qint64(10) << RunEnd::Halted
        << qint64(2) << qint64(0) << QList<int>{} << QList<int>{0, 0, 0, 15} << QList<int>{1};
}

void TestRunToEnd::runs() {
    QFETCH(QString, text);
    QFETCH(QList<int>, start);
    QFETCH(qint64, maxSteps);
    const pelmora::State program = loaded(text);
    const pelmora::RunResult r = pelmora::RunEngine(program).run(registersFrom(start), maxSteps);
    QTEST(r.end, "end");
    QTEST(qint64(r.steps), "steps");
    QTEST(qint64(r.cycleLength), "cycleLength");
    QTEST(toList(r.cycleLines), "cycleLines");
    QFETCH(QList<int>, registers);
    QCOMPARE(r.registers, registersFrom(registers));
    QTEST(toList(r.saturatedIncLines.lines()), "saturated");
    compareRuns(r, reference::runKeepingEveryState(program, registersFrom(start), maxSteps),
                "reference");
}

// Many small programs on many inputs, each with limits around the step where
// it ends or first repeats: everything a run answers is what Step_Program
// gives, stepped one by one with every state kept. Every other program comes
// after a lead-in, so that its cycles begin hundreds of steps into the run.
void TestRunToEnd::agreesWithStepProgram() {
    QRandomGenerator random(11);
    for (int p = 0; p < 400; ++p) {
        const QString text =
            p % 2 == 0 ? randomProgram(random) : LeadIn + randomProgram(random, 10);
        const pelmora::State program = loaded(text);
        const pelmora::RunEngine engine(program);
        for (int input = 0; input < 8; ++input) {
            Registers start{};
            for (int r = 0; r < pelmora::RegisterCount; ++r)
                start[r] = static_cast<int32_t>(random.bounded(16));
            const pelmora::RunResult full =
                reference::runKeepingEveryState(program, start, 1000000);
            QVERIFY(full.end != pelmora::RunEnd::StepLimit);
            const int64_t decided = full.steps + full.cycleLength;
            for (const int64_t maxSteps : {decided - 1, decided, decided + 1,
                                           int64_t(random.bounded(quint32(2 * decided + 2)))}) {
                if (maxSteps < 0)
                    continue;
                QByteArray where = text.toUtf8() + " from";
                for (const int32_t v : start)
                    where += ' ' + QByteArray::number(v);
                where += " within " + QByteArray::number(maxSteps);
                compareRuns(engine.run(start, maxSteps),
                            reference::runKeepingEveryState(program, start, maxSteps), where);
            }
        }
    }
}

// Runs of one program that share a memo, from every value of registers 0
// and 1 and at limits around where each ends or first repeats, answer what
// runs without it answer; most of them take the end of an earlier run, and
// the first of each start's runs learns nothing by running past its limit.
// Register 2 starts alike in all runs of a program, so that runs meet. In
// the first program a run from register 0 at k joins the run from k - 1 after
// a round of moving register 1 to register 4 and back, and its last INC
// meets a full register: in any order of the starts, what a run learns from
// where it goes and from a run it joins is learnt whole.
void TestRunToEnd::memoAgreesWithRunsWithout() {
    QRandomGenerator random(12);
    QStringList programs{QStringLiteral("1 DEB 0 2 6\n2 DEB 1 3 4\n3 INC 4 2\n4 DEB 4 5 1\n"
                                        "5 INC 1 4\n6 INC 3 7\n7 END\n")};
    while (programs.size() < 200)
        programs << randomProgram(random);
    for (const QString& text : programs) {
        const pelmora::RunEngine engine(loaded(text));
        pelmora::RunMemo memo;
        const auto r2 = int32_t(random.bounded(16));
        std::vector<int> inputs(256);
        std::iota(inputs.begin(), inputs.end(), 0);
        std::shuffle(inputs.begin(), inputs.end(), random);
        for (const int input : inputs) {
            const Registers start{input >> 4, input & 15, r2, 15};
            const pelmora::RunResult full = engine.run(start, 1000000);
            const int64_t decided = full.steps + full.cycleLength;
            for (const int64_t maxSteps : {decided, decided + 1, decided - 1,
                                           int64_t(random.bounded(quint32(2 * decided + 2)))}) {
                const QByteArray where = text.toUtf8() + " from " + QByteArray::number(input) +
                                         ' ' + QByteArray::number(start[2]) + " within " +
                                         QByteArray::number(maxSteps);
                compareRuns(engine.run(start, maxSteps, memo), engine.run(start, maxSteps), where);
            }
        }
    }
}

// Each unit that register 2 passes to register 3 and back takes a round of
// pouring registers 0 and 1: a cycle longer than the lines a result keeps.
void TestRunToEnd::longCycleKeepsItsFirstLines() {
    const pelmora::State program =
        loaded(QStringLiteral("1 DEB 2 2 10\n2 INC 3 3\n3 DEB 0 4 5\n4 INC 1 3\n5 DEB 1 6 1\n"
                              "6 INC 0 5\n10 DEB 3 11 1\n11 INC 2 12\n12 DEB 0 13 14\n13 INC 1 12\n"
                              "14 DEB 1 15 10\n15 INC 0 14"));
    const Registers start{15, 0, 15};
    const pelmora::RunResult r = pelmora::RunEngine(program).run(start, 1000000);
    QCOMPARE(r.end, pelmora::RunEnd::Endless);
    QCOMPARE(r.steps, 0);
    QCOMPARE(r.cycleLength, 2 * (15 * 64 + 1));
    compareRuns(r, reference::runKeepingEveryState(program, start, 1000000), "reference");
}

// A replay shows each step's line and the registers it left, as Step_Program
// does, END's step included.
void TestRunToEnd::replayIsTheRun() {
    const pelmora::State program =
        loaded(QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 INC 1 4\n4 END"));
    const Registers start{2, 14};
    QList<int> lines;
    QList<Registers> after;
    pelmora::RunEngine(program).replay(start, 7, [&](int32_t line, const Registers& r) {
        lines << line;
        after << r;
    });
    QCOMPARE(lines, (QList<int>{1, 2, 1, 2, 1, 3, 4}));
    QCOMPARE(after,
             (QList<Registers>{{1, 14}, {1, 15}, {0, 15}, {0, 15}, {0, 15}, {0, 15}, {0, 15}}));
}

void TestRunToEnd::analysis_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("unreachable");
    QTest::addColumn<QList<int>>("cannotEnd");

    QTest::newRow("every line used and ending")
        << "1 DEB 0 2 3\n2 INC 1 1\n3 END" << QList<int>{} << QList<int>{};
    QTest::newRow("no line 1") << "2 END\n3 INC 0 2" << QList<int>{2, 3} << QList<int>{};
    QTest::newRow("no END at all") << "1 INC 0 2\n2 DEB 0 1 1" << QList<int>{} << QList<int>{1, 2};
    QTest::newRow("a loop beside the way to END")
        << "1 DEB 0 4 2\n2 END\n4 INC 0 5\n5 DEB 1 4 4\n7 INC 2 2" << QList<int>{7}
        << QList<int>{4, 5};
    QTest::newRow("lines reached backwards only")
        << "0 INC 0 1\n1 DEB 0 1 9\n9 END\n200 INC 0 0" << QList<int>{0, 200} << QList<int>{};
    QTest::newRow("END that cannot be reached")
        << "1 INC 0 1\n2 END" << QList<int>{2} << QList<int>{1};
}

void TestRunToEnd::analysis() {
    QFETCH(QString, text);
    const pelmora::State program = loaded(text);
    QTEST(toList(pelmora::unreachableLines(program)), "unreachable");
    QTEST(toList(pelmora::linesThatCannotEnd(program)), "cannotEnd");
}

QTEST_GUILESS_MAIN(TestRunToEnd)
#include "tst_run_to_end.moc"
