#include "headless_display.h"
#include "interpreter.h"
#include "loading.h"
#include "program_analysis.h"
#include "run_to_end.h"

#include <QRandomGenerator>
#include <QTest>
#include <unordered_map>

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

// The run's answer worked out the plain way: every state seen is kept with
// the step that reached it.
struct Expected {
    pelmora::RunEnd end = pelmora::RunEnd::StepLimit;
    int64_t steps = 0;
    int64_t cycleLength = 0;
    Registers registers{};
};

uint64_t key(const Machine& m) {
    uint64_t k = static_cast<uint64_t>(m.interpreter.pc);
    for (const int32_t v : m.pelmora.Register)
        k = k << 4 | static_cast<uint64_t>(v);
    return k;
}

Expected runKeepingEveryState(Machine m, int64_t maxSteps) {
    pelmora::HeadlessDisplay d(m.pelmora, QString());
    m.interpreter.pc = 1;
    m.interpreter.last_line = -1;
    m.interpreter.running = true;
    std::unordered_map<uint64_t, int64_t> seen{{key(m), 0}};
    std::vector<Registers> history{m.pelmora.Register};
    Expected e;
    for (int64_t n = 1; n <= maxSteps; ++n) {
        interpreter::Step_Program(m, d);
        if (!m.interpreter.running)
            return {pelmora::RunEnd::Halted, n, 0, m.pelmora.Register};
        const auto [at, fresh] = seen.emplace(key(m), n);
        if (!fresh)
            return {pelmora::RunEnd::Endless, at->second, n - at->second, history[at->second]};
        history.push_back(m.pelmora.Register);
    }
    return e;
}

// A random verified program of a few lines over registers 0 to 2.
QString randomProgram(QRandomGenerator& random) {
    const int lines = 1 + static_cast<int>(random.bounded(6));
    QString text;
    for (int line = 1; line <= lines; ++line) {
        const int kind = static_cast<int>(random.bounded(8));
        const int reg = static_cast<int>(random.bounded(3));
        const int a = 1 + static_cast<int>(random.bounded(lines));
        const int b = 1 + static_cast<int>(random.bounded(lines));
        if (kind == 0)
            text += QStringLiteral("%1 END\n").arg(line);
        else if (kind < 4)
            text += QStringLiteral("%1 INC %2 %3\n").arg(line).arg(reg).arg(a);
        else
            text += QStringLiteral("%1 DEB %2 %3 %4\n").arg(line).arg(reg).arg(a).arg(b);
    }
    return text;
}

} // namespace

// Runs to the end with the repetition of a state decided, and the program's
// lines that can never run or never end.
class TestRunToEnd : public QObject {
    Q_OBJECT

private slots:
    void init();
    void runs_data();
    void runs();
    void agreesWithKeepingEveryState();
    void longCycleKeepsItsFirstLines();
    void observerSeesEveryStep();
    void analysis_data();
    void analysis();

private:
    void load(const QString& text, const Registers& registers = {});

    Machine m;
};

void TestRunToEnd::init() {
    m = Machine{};
    pelmora::openMachine(m);
}

void TestRunToEnd::load(const QString& text, const Registers& registers) {
    pelmora::HeadlessDisplay d(m.pelmora, text);
    QVERIFY2(pelmora::loadProgram(m, d), qPrintable(d.status()));
    m.pelmora.Register = registers;
}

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
    // The documented bound: a 2-step cycle from the start is seen at step 3.
    QTest::newRow("cycle seen at the last step allowed")
        << inAndOut << QList<int>{} << qint64(3) << RunEnd::Endless << qint64(0) << qint64(2)
        << QList<int>{1, 2} << QList<int>{} << QList<int>{};
    QTest::newRow("cycle not yet seen at the limit")
        << inAndOut << QList<int>{} << qint64(2) << RunEnd::StepLimit << qint64(2) << qint64(0)
        << QList<int>{} << QList<int>{} << QList<int>{};
    QTest::newRow("cycle entered after one step")
        << inAndOut << QList<int>{15} << qint64(1000) << RunEnd::Endless << qint64(1) << qint64(2)
        << QList<int>{2, 1} << QList<int>{15} << QList<int>{1};
    // 15 rounds of 63 steps move register 1 to register 2 and back, then
    // line 9 repeats with register 3 empty.
    QTest::newRow("long lead-in")
        << "1 DEB 0 2 9\n2 DEB 1 3 5\n3 INC 2 2\n5 DEB 2 6 1\n6 INC 1 5\n9 DEB 3 9 9"
        << QList<int>{15, 15} << qint64(1000000) << RunEnd::Endless << qint64(946) << qint64(1)
        << QList<int>{9} << QList<int>{0, 15} << QList<int>{};
    QTest::newRow("long cycle") << pour << QList<int>{15} << qint64(1000000) << RunEnd::Endless
                                << qint64(0) << qint64(62) << pourLines << QList<int>{15}
                                << QList<int>{};
    // Seen at step 63 + 62.
    QTest::newRow("long cycle seen at the last step allowed")
        << pour << QList<int>{15} << qint64(125) << RunEnd::Endless << qint64(0) << qint64(62)
        << pourLines << QList<int>{15} << QList<int>{};
    QTest::newRow("long cycle not yet seen at the limit")
        << pour << QList<int>{15} << qint64(124) << RunEnd::StepLimit << qint64(124) << qint64(0)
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
    load(text, registersFrom(start));
    pelmora::HeadlessDisplay d(m.pelmora, text);
    const pelmora::RunResult r = pelmora::runToEnd(m, d, maxSteps);
    QTEST(r.end, "end");
    QTEST(qint64(r.steps), "steps");
    QTEST(qint64(r.cycleLength), "cycleLength");
    QTEST(toList(r.cycleLines), "cycleLines");
    QFETCH(QList<int>, registers);
    QCOMPARE(r.registers, registersFrom(registers));
    QCOMPARE(m.pelmora.Register, r.registers);
    QTEST(toList(r.saturatedIncLines), "saturated");
}

// Many small programs on many inputs: the same end, M, L and registers as a
// run that keeps every state, given room for the documented bound.
void TestRunToEnd::agreesWithKeepingEveryState() {
    QRandomGenerator random(11);
    for (int program = 0; program < 300; ++program) {
        const QString text = randomProgram(random);
        for (int input = 0; input < 8; ++input) {
            Registers start{};
            for (int r = 0; r < 3; ++r)
                start[r] = static_cast<int32_t>(random.bounded(16));
            init();
            load(text, start);
            const Expected e = runKeepingEveryState(m, 100000);
            QVERIFY(e.end != pelmora::RunEnd::StepLimit);
            const int64_t bound = 2 * std::max(e.steps + 1, e.cycleLength) + e.cycleLength - 2;
            pelmora::HeadlessDisplay d(m.pelmora, text);
            const pelmora::RunResult r =
                pelmora::runToEnd(m, d, e.end == pelmora::RunEnd::Halted ? e.steps : bound);
            const QByteArray where = text.toUtf8() + " on " + QByteArray::number(start[0]) + ',' +
                                     QByteArray::number(start[1]) + ',' +
                                     QByteArray::number(start[2]);
            QVERIFY2(r.end == e.end, where);
            QVERIFY2(r.steps == e.steps, where);
            QVERIFY2(r.cycleLength == e.cycleLength, where);
            QVERIFY2(r.registers == e.registers, where);
            QVERIFY2(r.cycleLines.size() == static_cast<size_t>(r.cycleLength), where);
        }
    }
}

// Each unit that register 2 passes to register 3 and back takes a round of
// pouring registers 0 and 1: a cycle longer than the lines a result keeps.
void TestRunToEnd::longCycleKeepsItsFirstLines() {
    load(QStringLiteral("1 DEB 2 2 10\n2 INC 3 3\n3 DEB 0 4 5\n4 INC 1 3\n5 DEB 1 6 1\n"
                        "6 INC 0 5\n10 DEB 3 11 1\n11 INC 2 12\n12 DEB 0 13 14\n13 INC 1 12\n"
                        "14 DEB 1 15 10\n15 INC 0 14"),
         {15, 0, 15});
    pelmora::HeadlessDisplay d(m.pelmora, QString());
    QList<int> executed;
    const pelmora::RunResult r =
        pelmora::runToEnd(m, d, 1000000, [&executed](int32_t line) { executed << line; });
    QCOMPARE(r.end, pelmora::RunEnd::Endless);
    QCOMPARE(r.steps, 0);
    QCOMPARE(r.cycleLength, 2 * (15 * 64 + 1));
    QCOMPARE(r.cycleLines.size(), pelmora::CycleLinesKept);
    QCOMPARE(toList(r.cycleLines), executed.first(qsizetype(pelmora::CycleLinesKept)));
}

void TestRunToEnd::observerSeesEveryStep() {
    load(QStringLiteral("1 INC 0 2\n2 DEB 0 1 1"), {15});
    pelmora::HeadlessDisplay d(m.pelmora, QString());
    QList<int> lines;
    QList<int> register0;
    const pelmora::RunResult r = pelmora::runToEnd(m, d, 100, [&](int32_t line) {
        lines << line;
        register0 << m.pelmora.Register[0];
    });
    QCOMPARE(r.steps, 1);
    QCOMPARE(r.cycleLength, 2);
    // Seen at step 2^1 - 1 + 2 = 3, M + L: the steps up to there.
    QCOMPARE(lines, (QList<int>{1, 2, 1}));
    QCOMPARE(register0, (QList<int>{15, 14, 15}));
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
    load(text);
    QTEST(toList(pelmora::unreachableLines(m.pelmora)), "unreachable");
    QTEST(toList(pelmora::linesThatCannotEnd(m.pelmora)), "cannotEnd");
}

QTEST_GUILESS_MAIN(TestRunToEnd)
#include "tst_run_to_end.moc"
