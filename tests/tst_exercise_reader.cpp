// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_bounds.h"
#include "exercise_reader.h"

#include <QTemporaryDir>
#include <QTest>

// Exercise files: what a teacher may write, and where a fault is reported.
class TestExerciseReader : public QObject {
    Q_OBJECT

private slots:
    void fullExercise();
    void defaults();
    void weightedAndHiddenCases();
    void largestExercise();
    void faults_data();
    void faults();
    void solutionFileBesideExercise();
    void unreadableFile();
    void dotsAndBracketsInStringsAndComments();
};

namespace {

const char* const Head = "title = \"Sum\"\ntask = \"Add.\"\nsolution_text = \"1 END\"\n";

// Reads the text as if it came from a file named ex.toml in the current folder; that name begins
// every fault text the tests compare against.
grading::ReadExercise read(const QByteArray& text) {
    return grading::readExerciseText(QStringLiteral("ex.toml"), text, QStringLiteral("."));
}

} // namespace

// Inputs and values come back sorted, so [2, 0] becomes {0, 2} and [5, 1] becomes {1, 5}. A
// from/to table expands to every value between, so 3 to 4 gives {3, 4}.
void TestExerciseReader::fullExercise() {
    const auto r =
        read(QByteArray(Head) + "inputs = [2, 0]\n"
                                "values = { r0 = [5, 1], r2 = { from = 3, to = 4 } }\n"
                                "start = { r9 = 15 }\n"
                                "compare = [1, 3]\n"
                                "max_steps = 500\npoints = 2.5\n"
                                "[[case]]\nregisters = [1, 2, 3]\nexpect = { r1 = 4 }\n");
    QVERIFY2(r.exercise, qPrintable(r.fault.text()));
    const grading::Exercise& ex = *r.exercise;
    QCOMPARE(ex.title, QStringLiteral("Sum"));
    QCOMPARE(ex.inputs, (std::vector<int32_t>{0, 2}));
    QCOMPARE(ex.values[0], (std::vector<int32_t>{1, 5}));
    QCOMPARE(ex.values[2], (std::vector<int32_t>{3, 4}));
    QCOMPARE(ex.start[9], 15);
    // compare = [1, 3] sets bits 1 and 3 of the mask, 0b1010.
    QCOMPARE(ex.compared, grading::RegisterMask(0b1010));
    QCOMPARE(ex.maxSteps, 500);
    QCOMPARE(ex.points, 2.5);
    QCOMPARE(ex.cases.size(), size_t(1));
    // A case's registers list gives r0, r1, r2 in order, so [1, 2, 3] puts 3 in r2. Registers the
    // case leaves out keep the exercise's start, so r9 is still 15.
    QCOMPARE(ex.cases[0].start[2], 3);
    QCOMPARE(ex.cases[0].start[9], 15);
    // Only the registers named in the case's expect table are in its expected mask, here r1 alone.
    QCOMPARE(ex.cases[0].expected, grading::maskOf(1));
    QCOMPARE(ex.cases[0].expect[1], 4);
}

void TestExerciseReader::defaults() {
    const auto r = read(QByteArray(Head) + "inputs = [4]\ncompare = [1]\n");
    QVERIFY2(r.exercise, qPrintable(r.fault.text()));
    // An input given no values takes all sixteen, 0 to 15.
    QCOMPARE(r.exercise->values[4].size(), size_t(16));
    QCOMPARE(r.exercise->start, grading::Registers{});
    QCOMPARE(r.exercise->points, 1.0);
    QCOMPARE(r.exercise->maxSteps, 100000);
}

void TestExerciseReader::weightedAndHiddenCases() {
    const auto r = read(QByteArray(Head) + "inputs = [0]\ncompare = [0]\nhide_inputs = true\n"
                                           "[[case]]\nregisters = [1]\npoints = 2.5\n"
                                           "hidden = true\n"
                                           "[[case]]\nregisters = [2]\n"
                                           "hidden = \"after_published\"\n"
                                           "[[case]]\nregisters = [3]\nhidden = false\n");
    QVERIFY2(r.exercise, qPrintable(r.fault.text()));
    const auto& cases = r.exercise->cases;
    QVERIFY(r.exercise->hideInputs);
    // A case with its own points is weighted; case 1 gives none and so is not.
    QCOMPARE(cases[0].ownPoints, 2.5);
    // hidden = true gives Hidden, "after_published" gives AfterPublished, and false gives Shown.
    QCOMPARE(cases[0].visibility, grading::Visibility::Hidden);
    QVERIFY(!cases[1].weighted());
    QCOMPARE(cases[1].visibility, grading::Visibility::AfterPublished);
    QCOMPARE(cases[2].visibility, grading::Visibility::Shown);
}

// Six inputs over all their values: 2^24 cases, the most an exercise may have.
void TestExerciseReader::largestExercise() {
    // Six inputs of sixteen values each make 16^6 = 2^24 = 16777216 cases, exactly the limit, so
    // this must still be read.
    const auto r = read(QByteArray(Head) + "inputs = [0, 1, 2, 3, 4, 5]\ncompare = [1]\n");
    QVERIFY2(r.exercise, qPrintable(r.fault.text()));
    QCOMPARE(r.exercise->inputs.size(), size_t(6));
}

// Each row gives a text and the start of the fault it must produce. Positions are line:column,
// counted from 1, and point at the offending key or value.
void TestExerciseReader::faults_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("fault");
    const QByteArray head(Head);
    QTest::newRow("syntax") << QByteArray("title = \"x\ntask = 1\n")
                            << QStringLiteral("ex.toml:1:");
    QTest::newRow("unknown key") << head + "compare = [1]\ncolour = 3\n"
                                 << QStringLiteral("ex.toml:5:1: unknown key 'colour'");
    QTest::newRow("unknown key in a case")
        << head + "compare = [1]\n[[case]]\nregisters = []\nexpected = { r1 = 2 }\n"
        << QStringLiteral("ex.toml:7:1: unknown key 'expected' in [[case]]");
    // Column 9 is where the value 3 starts, after "title = ".
    QTest::newRow("title of the wrong type")
        << QByteArray("title = 3\ntask = \"t\"\nsolution_text = \"1 END\"\ncompare = [1]\n")
        << QStringLiteral("ex.toml:1:9: 'title' must be text in quotes");
    // A missing key has no place of its own, so the fault is put at 1:1.
    QTest::newRow("missing title")
        << QByteArray("task = \"t\"\n") << QStringLiteral("ex.toml:1:1: missing key 'title'");
    QTest::newRow("missing solution") << QByteArray("title = \"t\"\ntask = \"t\"\ncompare = [1]\n")
                                      << QStringLiteral("ex.toml:1:1: missing model solution");
    QTest::newRow("two solutions") << head + "solution = \"a.plm\"\ncompare = [1]\n"
                                   << QStringLiteral("ex.toml:3:17: give either");
    // "compare = [" takes 11 columns, so the 10 is at column 12.
    QTest::newRow("register out of range") << head + "compare = [10]\n"
                                           << QStringLiteral("ex.toml:4:12: a compared register "
                                                             "must be from 0 to 9, not 10");
    QTest::newRow("no compared register") << head + "compare = []\n"
                                          << QStringLiteral("ex.toml:4:11: 'compare' needs");
    // The fault points at the second 1, column 14, not the first.
    QTest::newRow("input twice") << head + "inputs = [1, 1]\ncompare = [1]\n"
                                 << QStringLiteral(
                                        "ex.toml:4:14: an input register: 1 is given twice");
    // Column 21 is the 16 inside the list.
    QTest::newRow("value out of range")
        << head + "inputs = [0]\nvalues = { r0 = [3, 16] }\ncompare = [1]\n"
        << QStringLiteral("ex.toml:5:21: 'values.r0' must be from 0 to 15, not 16");
    // A range's 'to' may not be below its 'from', so the allowed range for 'to' starts at the 5
    // given for 'from'.
    QTest::newRow("range backwards")
        << head + "inputs = [0]\nvalues = { r0 = { from = 5, to = 2 } }\ncompare = [1]\n"
        << QStringLiteral("ex.toml:5:34: 'values.r0.to' must be from 5 to 15, not 2");
    // Column 12 is the key r1, not its value.
    QTest::newRow("values of a register that is no input")
        << head + "inputs = [0]\nvalues = { r1 = [3] }\ncompare = [1]\n"
        << QStringLiteral("ex.toml:5:12: 'values': register 1 is not one of the 'inputs'");
    // Keys of 'start' must name a register; x1 at column 11 does not.
    QTest::newRow("not a register")
        << head + "start = { x1 = 3 }\ncompare = [1]\n"
        << QStringLiteral("ex.toml:4:11: 'start': 'x1' is not a register");
    // An input takes its values from the cases, so 'start' may not set one.
    QTest::newRow("start of an input")
        << head + "inputs = [0]\nstart = { r0 = 3 }\ncompare = [1]\n"
        << QStringLiteral("ex.toml:5:11: 'start': register 0 is an input");
    QTest::newRow("fractional step limit") << head + "compare = [1]\nmax_steps = 2.5\n"
                                           << QStringLiteral("ex.toml:5:13: 'max_steps' must be a "
                                                             "whole number");
    QTest::newRow("negative points") << head + "compare = [1]\npoints = -1\n"
                                     << QStringLiteral("ex.toml:5:10: 'points' must be from 0");
    // [4] gives a value only for r0, so input r1 is left without one.
    QTest::newRow("case without an input")
        << head + "inputs = [0, 1]\ncompare = [1]\n[[case]]\nregisters = [4]\n"
        << QStringLiteral("ex.toml:7:13: 'registers' must give every input register");
    QTest::newRow("case value out of range")
        << head + "compare = [1]\n[[case]]\nregisters = [4, 99]\n"
        << QStringLiteral("ex.toml:6:17: a register value must be from 0 to 15, not 99");
    // Part k of this key starts at column 2k-1, so part 32 ends at column 63. The fault is at the
    // dot in column 64 that would begin part 33, long before the 40,000th.
    QByteArray dotted = "a";
    for (int i = 1; i < 40000; ++i)
        dotted += ".a";
    QTest::newRow("a key of 40,000 parts")
        << head + "compare = [1]\n" + dotted + " = 1\n"
        << QStringLiteral("ex.toml:5:64: a key of more than 32 dotted parts");
    // "x = " takes four columns, so the 33rd bracket is at column 37. The reader stops there
    // rather than going on through all 40,000.
    QTest::newRow("lists nested 40,000 deep")
        << head + "compare = [1]\nx = " + QByteArray(40000, '[') + QByteArray(40000, ']') + "\n"
        << QStringLiteral("ex.toml:5:37: lists and tables nested more than 32 deep");
    // Each level here is "{a=" around the next; forty of them pass the limit of 32, but only the
    // line is checked.
    QTest::newRow("tables nested 40 deep")
        << head + "compare = [1]\nx = " + QByteArray(40, '{').replace("{", "{a=") +
               QByteArray(40, '}') + "\n"
        << QStringLiteral("ex.toml:5:");
    // The text is over the size limit before it is parsed, so the fault carries no line or column.
    QTest::newRow("a file larger than an exercise")
        << head + "compare = [1]\n# " + QByteArray(grading::MaxExerciseBytes, 'x') + "\n"
        << QStringLiteral("ex.toml: larger than 1 MB, too large for an exercise");
    // Seven inputs give 16^7 = 268435456 cases. The fault points at the inputs list, column 10.
    QTest::newRow("too many cases")
        << head + "inputs = [0, 1, 2, 3, 4, 5, 6]\ncompare = [1]\n"
        << QStringLiteral("ex.toml:4:10: the exercise gives 268435456 cases, more than the limit "
                          "of 16777216");
    // A written case counts toward the limit too: 16777216 generated cases plus one gives
    // 16777217.
    QTest::newRow("one written case beyond the limit")
        << head + "inputs = [0, 1, 2, 3, 4, 5]\ncompare = [1]\n[[case]]\n"
                  "registers = [0, 0, 0, 0, 0, 0]\n"
        << QStringLiteral("ex.toml:4:10: the exercise gives 16777217 cases, more than the limit "
                          "of 16777216");
    QTest::newRow("negative case points")
        << head + "compare = [1]\n[[case]]\nregisters = [1]\npoints = -2\n"
        << QStringLiteral("ex.toml:7:10: a case's 'points' must be from 0 to 1000000");
    QTest::newRow("hidden neither true nor false")
        << head + "compare = [1]\n[[case]]\nregisters = [1]\nhidden = \"later\"\n"
        << QStringLiteral("ex.toml:7:10: 'hidden' must be true, false or \"after_published\"");
    QTest::newRow("hide_inputs not a flag")
        << head + "compare = [1]\nhide_inputs = 1\n"
        << QStringLiteral("ex.toml:5:15: 'hide_inputs' must be true or false");
}

// A fault in the text is not marked unreadable; that mark is kept for files that cannot be read at
// all. Only the start of the fault text is compared.
void TestExerciseReader::faults() {
    QFETCH(QByteArray, text);
    QFETCH(QString, fault);
    const auto r = read(text);
    QVERIFY(!r.exercise);
    QVERIFY(!r.fault.unreadable);
    QVERIFY2(r.fault.text().startsWith(fault), qPrintable(r.fault.text()));
}

// The solution file is named relative to the exercise's own folder. solutionName comes back as the
// path the test wrote it to.
void TestExerciseReader::solutionFileBesideExercise() {
    QTemporaryDir dir;
    QFile solution(dir.filePath(QStringLiteral("sum.plm")));
    QVERIFY(solution.open(QIODevice::WriteOnly));
    solution.write("1 END\n");
    solution.close();
    QFile ex(dir.filePath(QStringLiteral("sum.toml")));
    QVERIFY(ex.open(QIODevice::WriteOnly));
    ex.write("title = \"t\"\ntask = \"t\"\nsolution = \"sum.plm\"\ncompare = [0]\n");
    ex.close();
    const auto r = grading::readExercise(ex.fileName());
    QVERIFY2(r.exercise, qPrintable(r.fault.text()));
    QCOMPARE(r.exercise->solutionText, QStringLiteral("1 END\n"));
    QCOMPARE(r.exercise->solutionName, solution.fileName());
}

// Only keys and values count toward the bounds: strings and comments may
// hold any number of dots and brackets.
void TestExerciseReader::dotsAndBracketsInStringsAndComments() {
    const QByteArray many(100, '.');
    const QByteArray brackets(100, '[');
    const auto r = read(R"(title = ")" + many + brackets + R"("
task = """
say "" and \" )" + many +
                        R"(
"""
solution_text = '''
1 END # )" + many + R"(
'''
# )" + brackets + many + R"(
compare = ['1'] # )" + many +
                        "\n");
    QVERIFY(!r.exercise);
    QCOMPARE(r.fault.text(),
             QStringLiteral("ex.toml:9:12: a compared register must be a whole number"));
    // The same dots and brackets as a title and a task make a valid exercise.
    const auto valid = read("title = '" + many + "'\ntask = \"" + brackets +
                            "\"\nsolution_text = \"1 END\"\ncompare = [1] # " + many + "\n");
    QVERIFY2(valid.exercise, qPrintable(valid.fault.text()));
    QCOMPARE(valid.exercise->title, QString::fromLatin1(many));
}

void TestExerciseReader::unreadableFile() {
    // A path that does not exist and a folder are both unreadable, rather than faults in the text.
    const auto missing = grading::readExercise(QStringLiteral("/no/such/exercise.toml"));
    QVERIFY(!missing.exercise);
    QVERIFY(missing.fault.unreadable);
    QTemporaryDir dir;
    const auto folder = grading::readExercise(dir.path());
    QVERIFY(folder.fault.unreadable);
    QVERIFY(folder.fault.text().endsWith(QStringLiteral("is a folder")));
}

QTEST_GUILESS_MAIN(TestExerciseReader)
#include "tst_exercise_reader.moc"
