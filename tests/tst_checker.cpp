// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker.h"
#include "chunk_queue.h"
#include "exercise_reader.h"
#include "file_format.h"
#include "file_names.h"
#include "grading_fixtures.h"
#include "parallel.h"
#include "program_file.h"
#include "program_source.h"
#include "reports.h"
#include "same_program.h"
#include "scores.h"
#include "submission_folder.h"
#include "submissions.h"
#include "tally.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

// Checking a class: what the checker finds, and that threads change nothing.
class TestChecker : public QObject, private TempFiles {
    Q_OBJECT

private slots:
    // QTest runs each slot that has a partner ending in _data once for every row that partner
    // adds, and QFETCH reads that row's columns by name.
    void sameReportsOnAnyThreadCount();
    void fullRegisterInc();
    void endlessWithinTheLimit_data();
    void endlessWithinTheLimit();
    void invalidExercise_data();
    void invalidExercise();
    void solutionFaultPlace_data();
    void solutionFaultPlace();
    void foldersSortedByPath();
    void unreadableSubmissions();
    void everyEntryCheckedOrNamed();
    void controlCharactersInNames();
    void namesShownApart();
    void sameProgramGroups_data();
    void sameProgramGroups();
    void tallyInAnyOrder();
    void chunksHandedOutOnce_data();
    void chunksHandedOutOnce();
    void casesInTurn_data();
    void casesInTurn();
    void programFileText_data();
    void programFileText();
    void scoreSheet_data();
    void scoreSheet();
    void oneFailingCaseInMany_data();
    void oneFailingCaseInMany();
    void testsAddUpToScore();
    void gradescopeKeys();
    void platformShapes_data();
    void platformShapes();
    void studentSummary();
    void programInFolder_data();
    void programInFolder();
    void scores_data();
    void scores();
    void hiddenFromStudents();
    void replayReproducesVerdict_data();
    void replayReproducesVerdict();
    void timeout();
};

namespace {

// Parses the text as if it came from ex.toml in the current folder, which is why the messages
// checked in invalidExercise and solutionFaultPlace begin with that name. A parse failure aborts
// the whole test binary through qFatal, so only texts that read cleanly belong here. Faults that
// show only when the model solution runs still parse, and they surface later in checkClass's
// invalid message.
grading::Exercise exerciseFrom(const QByteArray& text) {
    const auto r = grading::readExerciseText(QStringLiteral("ex.toml"), text, QStringLiteral("."));
    if (!r.exercise)
        qFatal("%s", qPrintable(r.fault.text()));
    return *r.exercise;
}

// JUnit's times, which differ from run to run.
QByteArray withoutTimes(QByteArray junit) {
    // Static, so the pattern is compiled once across calls. The leading space is part of the
    // match, so removing it leaves the element well formed: `<testcase name="x" time="0.013"/>`
    // becomes `<testcase name="x"/>`.
    static const QRegularExpression time(QStringLiteral(" time=\"[0-9.]+\""));
    // Every match is removed, on suites and cases alike, so only what the checking itself produced
    // is left to compare.
    return QString::fromUtf8(junit).remove(time).toUtf8();
}

// A program that adds one to r4 exactly when each of the registers holds 15,
// and otherwise leaves every register but those as they were.
QByteArray wrongWhenAllFull(const std::vector<int>& registers) {
    QByteArray program;
    int line = 1;
    const int end = int(registers.size()) * 15 + 2;
    // Each DEB lowers its register and goes to the next line, or jumps straight to END once the
    // register is zero. Only a register that held 15 survives all fifteen, so reaching the INC
    // needs every listed register at 15. The listed registers end lowered, which is why callers
    // compare r4 and never one of them.
    for (int r : registers)
        for (int i = 0; i < 15; ++i, ++line)
            program += QByteArray::number(line) + " DEB " + QByteArray::number(r) + ' ' +
                       QByteArray::number(line + 1) + ' ' + QByteArray::number(end) + '\n';
    // After the loops, line is count × 15 + 1, the line just before END. For {3}, the program is
    // fifteen DEB 3 lines, then 16 INC 4 17 and 17 END.
    program += QByteArray::number(line) + " INC 4 " + QByteArray::number(end) + '\n';
    return program + QByteArray::number(end) + " END\n";
}

// Writes a file by the name's stored bytes, which need not be UTF-8.
void writeRaw(const QString& name, const QByteArray& text) {
    // Opens by the bytes that fileNameBytes gives back, so a name holding bytes that are not UTF-8
    // is created exactly as stored.
    const int fd = ::open(pelmora::fileNameBytes(name).constData(), O_WRONLY | O_CREAT, 0644);
    QVERIFY(fd >= 0);
    // A short or failed write fails the test. QVERIFY and QCOMPARE return from this helper only,
    // and the caller goes on with the failure recorded.
    QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
    ::close(fd);
}

// A report that does not parse gives an empty object, so later lookups yield undefined values and
// the comparisons fail instead of crashing.
QJsonObject jsonOf(const QByteArray& report) {
    return QJsonDocument::fromJson(report).object();
}

// Scores are summed as whole hundredths, so 0.33, 0.33 and 0.34 add up to exactly 100 rather than
// to a double near 1.0.
grading::Hundredths hundredths(const QJsonValue& v) {
    return grading::hundredthsOf(v.toDouble());
}

// Flattens each test into its score followed by its maximum. Two arrays then compare equal only
// when every test's pair matches, in the same order.
QList<double> scoresOf(const QJsonArray& tests) {
    QList<double> scores;
    for (const QJsonValue t : tests)
        scores << t[u"score"].toDouble() << t[u"max_score"].toDouble();
    return scores;
}

// Sorted, so the expected key lists, written alphabetically, match however the object lists its
// keys.
QStringList keysOf(const QJsonObject& o) {
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

} // namespace

// The class on the exercise as it is (17 cases, one chunk) and with
// registers 2 and 3 inputs too (4097 cases), so that a submission's chunks
// are shared among the threads in many ways.
void TestChecker::sameReportsOnAnyThreadCount() {
    // The fixture is read as raw text so that its inputs line and its written case's registers can
    // be widened before parsing.
    const QString path = Fixtures + QStringLiteral("/addition.toml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Pins the fixture folder at nine submissions, so a changed folder shows up here rather than
    // as puzzling report differences.
    const QStringList files = grading::findSubmissions({Fixtures + QStringLiteral("/class")}).files;
    QCOMPARE(files.size(), 9);
    // The first pass keeps the exercise as written. The second makes registers 2 and 3 inputs too,
    // which gives 4097 cases and many chunks per submission.
    for (const QByteArray& inputs : {QByteArray("[0, 1]"), QByteArray("[0, 1, 2, 3]")}) {
        QByteArray widened = text;
        widened.replace("inputs = [0, 1]", "inputs = " + inputs);
        // Gives the written case four registers, the two added set to zero.
        widened.replace("registers = [2, 3]", "registers = [2, 3, 0, 0]");
        const auto ex = grading::readExerciseText(path, widened, Fixtures);
        // A failed parse shows its fault text as the failure message.
        QVERIFY2(ex.exercise, qPrintable(ex.fault.text()));
        // One thread gives the reference results that every other thread count must reproduce
        // exactly.
        const auto one = grading::checkClass(*ex.exercise, files, 1);
        QVERIFY(one.results);
        // For each submission that ran, the counts per outcome sum to the number of cases, so
        // every case was counted exactly once, however the chunks fell.
        for (const grading::SubmissionResult& s : one.results->submissions)
            if (s.fault.isEmpty())
                QCOMPARE(std::accumulate(s.counts.begin(), s.counts.end(), int64_t(0)),
                         one.results->cases.size());
        // Sixteen threads are more than the nine submissions, so the extra threads can only get
        // work from chunks of submissions already being checked.
        for (int threads : {2, 3, 16}) {
            const auto many = grading::checkClass(*ex.exercise, files, threads);
            QVERIFY(many.results);
            // The terminal, JSON, JUnit and CSV reports must equal the one-thread ones byte for
            // byte; only JUnit's times are stripped first.
            QCOMPARE(grading::terminalReport(*many.results, true),
                     grading::terminalReport(*one.results, true));
            QCOMPARE(grading::jsonReport(*many.results), grading::jsonReport(*one.results));
            QCOMPARE(withoutTimes(grading::junitReport(*many.results)),
                     withoutTimes(grading::junitReport(*one.results)));
            QCOMPARE(grading::csvReport(*many.results), grading::csvReport(*one.results));
        }
    }
}

// Register 2 starts full: the submission's INC on it changes nothing, where
// the model solution never touches it.
void TestChecker::fullRegisterInc() {
    // The model solution adds r0 into r1. r2 starts at 15 and is not compared, and the two cases
    // are r0 = 2 and r0 = 3.
    const auto ex = exerciseFrom("title = \"t\"\ntask = \"t\"\n"
                                 "solution_text = \"1 DEB 0 2 3\\n2 INC 1 1\\n3 END\"\n"
                                 "inputs = [0]\nvalues = { r0 = [2, 3] }\n"
                                 "start = { r2 = 15 }\ncompare = [1]\n");
    const QString file =
        write(QStringLiteral("full.plm"), "1 DEB 0 2 4\n2 INC 1 3\n3 INC 2 1\n4 END\n");
    const auto checked = grading::checkClass(ex, {file}, 2);
    QVERIFY(checked.results);
    const grading::SubmissionResult& s = checked.results->submissions.at(0);
    // Both cases pass, because only r1 is compared.
    QCOMPARE(s.passed, 2);
    QCOMPARE(s.saturatedIncLines, std::vector<int32_t>{3});
    QCOMPARE(s.saturatedCase, 0);
    QVERIFY(grading::findingsOf(*checked.results, s)
                .contains(QStringLiteral("INC on a register already at 15 changes nothing: line 3 "
                                         "with r0=2, where the model solution never does that")));
}

// A run is endless when a state comes back within max_steps, however late
// the search sees it; a state that comes back later is the step limit.
void TestChecker::endlessWithinTheLimit_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("maxSteps");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("described");
    // Each line is a DEB on r9 whose two branches go to the same next line. r9 stays 0, so the run
    // cycles 1, 2, 3, 1 with the registers unchanged, and the state at step 3 equals the one at
    // step 0.
    const QByteArray threeLines = "1 DEB 9 2 2\n2 DEB 9 3 3\n3 DEB 9 1 1\n";
    const QString threeLineCycle =
        QStringLiteral(": endless: from step 0 the program repeats every 3 steps (lines 1, 2, 3)");
    // With max_steps of 3, 4 or 5, the repeat at step 3 falls within the limit, so the run is
    // endless.
    for (const int limit : {3, 4, 5})
        QTest::addRow("three-line cycle within %d steps", limit)
            << threeLines << limit << QStringLiteral("endless 1") << threeLineCycle;
    // With max_steps 2 the run stops before step 3, where the repeat would show, so it is the step
    // limit instead.
    QTest::newRow("three-line cycle closing after the limit")
        << threeLines << 2 << QStringLiteral("step limit 1")
        << QStringLiteral(": step limit reached after 2 steps");
    // A DEB on the zero r9 that goes back to itself: the state repeats after a single step, within
    // max_steps 1.
    QTest::newRow("one-line cycle")
        << QByteArray("1 DEB 9 1 1\n") << 1 << QStringLiteral("endless 1")
        << QStringLiteral(": endless: from step 0 the program repeats every step (line 1)");
    QTest::newRow("one step to the limit")
        << QByteArray("1 INC 0 2\n2 DEB 0 1 1\n") << 1 << QStringLiteral("step limit 1")
        << QStringLiteral(": step limit reached after 1 step");
}

void TestChecker::endlessWithinTheLimit() {
    QFETCH(QByteArray, program);
    QFETCH(int, maxSteps);
    // The solution just ends, only r0 is compared and r9 starts at 0; the row supplies max_steps.
    const auto ex = exerciseFrom("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\n"
                                 "start = { r9 = 0 }\ncompare = [0]\nmax_steps = " +
                                 QByteArray::number(maxSteps) + '\n');
    const auto checked = grading::checkClass(ex, {write(QStringLiteral("loop.plm"), program)}, 2);
    QVERIFY(checked.results);
    const grading::SubmissionResult& s = checked.results->submissions.at(0);
    QTEST(checked.results->verdict(s), "verdict");
    // Exactly one counterexample is recorded for the run.
    QCOMPARE(s.counterexamples.size(), size_t(1));
    QFETCH(QString, described);
    // Only the end of the description is compared; its start, which describes the case, is left
    // free by the rows.
    const QString text = checked.results->describe(s.counterexamples.front());
    QVERIFY2(text.endsWith(described), qPrintable(text));
}

void TestChecker::invalidExercise_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("invalid");
    const QByteArray adder = "title = \"t\"\ntask = \"t\"\n"
                             "solution_text = \"1 DEB 0 2 3\\n2 INC 1 1\\n3 END\"\n";
    // On registers [2, 3] the adder gives r1 = 5, so a case expecting 6 makes the exercise
    // invalid.
    QTest::newRow("a case the solution disagrees with")
        << adder + "compare = [1]\n[[case]]\nregisters = [2, 3]\nexpect = { r1 = 6 }\n"
        << QStringLiteral("ex.toml: the model solution gives r1=5 on r0=2 r1=3, but the case "
                          "expects r1=6");
    QTest::newRow("a fault in the solution")
        << QByteArray("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 DEB 0 2 3\\n2 INC 1 1\"\n"
                      "compare = [1]\n")
        << QStringLiteral("ex.toml:3:18: the model solution has a fault: Error: ");
    // The addition takes two steps per unit of r0 plus one more. So r0 = 9 fits within 20 steps,
    // and r0 = 10, the first value that does not, is named.
    QTest::newRow("a step limit too low")
        << adder + "inputs = [0]\ncompare = [1]\nmax_steps = 20\n"
        << QStringLiteral("ex.toml: the model solution reaches the step limit of 20 steps on "
                          "r0=10");
    QTest::newRow("a solution endless on one input")
        << QByteArray("title = \"t\"\ntask = \"t\"\n"
                      "solution_text = \"1 DEB 0 2 3\\n2 INC 0 1\\n3 END\"\n"
                      "inputs = [0]\nvalues = { r0 = [0, 4] }\ncompare = [0]\n")
        << QStringLiteral("ex.toml: the model solution never halts on r0=4: from step 0 the "
                          "program repeats every 2 steps (lines 1, 2)");
}

// With no submissions, the exercise is checked on its own; an invalid one gives no results, only
// the message.
void TestChecker::invalidExercise() {
    QFETCH(QByteArray, text);
    QFETCH(QString, invalid);
    const auto checked = grading::checkClass(exerciseFrom(text), {}, 2);
    QVERIFY(!checked.results);
    QVERIFY2(checked.invalid.startsWith(invalid), qPrintable(checked.invalid));
}

void TestChecker::solutionFaultPlace_data() {
    QTest::addColumn<QByteArray>("solution");
    QTest::addColumn<QString>("place"); // and the program line

    // solution_text starts on line 3, its opening quote in column 17.
    QTest::newRow("one line") << QByteArray("\"1 DEB 0 2 3\\n2 INC 1\\n3 END\"")
                              << QStringLiteral("3:31: the model solution has a fault: (Line 2)");
    QTest::newRow("multi-line, first line break trimmed")
        << QByteArray("\"\"\"\n1 DEB 0 2 3\n2 INC 1\n3 END\n\"\"\"")
        << QStringLiteral("5:1: the model solution has a fault: (Line 2)");
    QTest::newRow("multi-line literal, from its first line")
        << QByteArray("'''1 DEB 0 2 3\n  2 INC 1\n3 END'''")
        << QStringLiteral("4:1: the model solution has a fault: (Line 2)");
    QTest::newRow("line-ending backslash")
        << QByteArray("\"\"\"\n1 DEB 0 2 3\n2 INC \\\n   1 1\n3 EN\n\"\"\"")
        << QStringLiteral("7:1: the model solution has a fault: (Line 3)");
    QTest::newRow("escapes and wide characters before the line")
        << QByteArray("\"# \xc3\xa9\\t\\\\n\\n1 FOO\"")
        << QStringLiteral("3:28: the model solution has a fault: (Line 2)");
    QTest::newRow("CR LF line ends")
        << QByteArray("'''\r\n1 END\r\n2 FOO\r\n'''")
        << QStringLiteral("5:1: the model solution has a fault: (Line 2)");
    QTest::newRow("a fault of the whole program")
        << QByteArray("\"\"\"\n1 INC 0 2\n\"\"\"")
        << QStringLiteral("4:1: the model solution has a fault: Error: ");
}

// At the line of the exercise file that holds the faulty program line.
void TestChecker::solutionFaultPlace() {
    QFETCH(QByteArray, solution);
    QFETCH(QString, place);
    const QByteArray text =
        "title = \"t\"\ntask = \"t\"\nsolution_text = " + solution + "\ncompare = [1]\n";
    const auto checked = grading::checkClass(exerciseFrom(text), {}, 1);
    QVERIFY(!checked.results);
    QVERIFY2(checked.invalid.startsWith(QStringLiteral("ex.toml:") + place),
             qPrintable(checked.invalid));
}

void TestChecker::foldersSortedByPath() {
    // Makes class/a first so that z.plm can be written inside it.
    QDir(dir_.path()).mkpath(QStringLiteral("class/a"));
    write(QStringLiteral("class/b.plm"), "1 END\n");
    write(QStringLiteral("class/a.txt"), "1 END\n");
    write(QStringLiteral("class/a/z.plm"), "1 END\n");
    // a.txt is passed over as not .plm, and subfolders are searched. class/a/z.plm comes before
    // class/b.plm because "a/" compares before "b.".
    const auto found = grading::findSubmissions({dir_.filePath(QStringLiteral("class"))});
    QCOMPARE(found.files, (QStringList{dir_.filePath(QStringLiteral("class/a/z.plm")),
                                       dir_.filePath(QStringLiteral("class/b.plm"))}));
    // Only the path that does not exist is named in the fault; the a.txt given by name is not.
    const auto missing = grading::findSubmissions(
        {dir_.filePath(QStringLiteral("class/a.txt")), dir_.filePath(QStringLiteral("none"))});
    QCOMPARE(missing.fault,
             dir_.filePath(QStringLiteral("none")) + QStringLiteral(": no such file or folder"));
}

// None of them may stop the class, nor be read for ever.
void TestChecker::unreadableSubmissions() {
    const auto ex =
        exerciseFrom("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\ncompare = [0]\n");
    // Opening a FIFO for reading blocks until some writer appears, so a plain read of it would
    // hang the class.
    const QString fifo = dir_.filePath(QStringLiteral("pipe.plm"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // One byte over pelmora::MaxProgramBytes.
    const QString huge =
        write(QStringLiteral("huge.plm"), QByteArray(pelmora::MaxProgramBytes + 1, '#'));
    const QString right = write(QStringLiteral("right.plm"), "1 END\n");
    // Results come back in the order given: the FIFO, the oversized file, the temporary folder
    // itself, and a valid program that still runs and passes its one case.
    const auto checked = grading::checkClass(ex, {fifo, huge, dir_.path(), right}, 2);
    QVERIFY(checked.results);
    const auto& s = checked.results->submissions;
    QCOMPARE(s[0].fault, QStringLiteral("cannot read: not a regular file"));
    QCOMPARE(s[1].fault, QStringLiteral("cannot read: ") + pelmora::programTooLarge());
    QCOMPARE(s[2].fault, QStringLiteral("cannot read: is a folder"));
    QCOMPARE(s[3].passed, 1);
    // Reading an exercise from the FIFO is refused the same way and flagged unreadable, rather
    // than waited on.
    const auto exercise = grading::readExercise(fifo);
    QVERIFY(exercise.fault.unreadable);
    QCOMPARE(exercise.fault.message, QStringLiteral("cannot read: not a regular file"));
}

// A class folder as zip tools and file managers leave it: every entry is
// checked or named with the reason, and a name that is not UTF-8 opens by
// its bytes and reads the same in every report.
void TestChecker::everyEntryCheckedOrNamed() {
    // A hidden .git folder and a subfolder, as left by version control and by zip tools.
    QDir(dir_.path()).mkpath(QStringLiteral("zip/.git"));
    QDir(dir_.path()).mkpath(QStringLiteral("zip/sub"));
    const QString folder = dir_.filePath(QStringLiteral("zip"));
    const QByteArray raw = QFile::encodeName(folder);
    write(QStringLiteral("zip/anna.plm"), "1 END\n");
    write(QStringLiteral("zip/sub/ben.PLM"), "1 END\n");
    write(QStringLiteral("zip/.hidden.plm"), "1 END\n");
    write(QStringLiteral("zip/notes.txt"), "1 END\n");
    // fopen takes the bytes as they are, so the name holds the single byte E9, which is not valid
    // UTF-8.
    FILE* latin1 = std::fopen(raw + "/Jos\xE9.plm", "w");
    QVERIFY(latin1);
    std::fputs("1 END\n", latin1);
    std::fclose(latin1);
    QCOMPARE(::mkfifo(raw + "/pipe.plm", 0600), 0);
    // A link to a missing target.
    QCOMPARE(::symlink("nowhere", raw + "/dangling.plm"), 0);
    // A link to sub, which would reach ben.PLM a second time if it were followed.
    QCOMPARE(::symlink("sub", raw + "/loop"), 0);

    const auto found = grading::findSubmissions({folder});
    QCOMPARE(found.fault, QString());
    // Three entries are checked: anna.plm, sub/ben.PLM with its upper-case extension, and the name
    // holding byte E9.
    QCOMPARE(found.files.size(), 3);
    const QString p = folder + u'/';
    // Every other entry is listed with its reason, in name order.
    QCOMPARE(found.notChecked,
             (QStringList{p + ".git: not checked: a hidden folder",
                          p + ".hidden.plm: not checked: a hidden file",
                          p + "dangling.plm: not checked: a link to nothing",
                          p + "loop: not checked: a link to a folder, not followed",
                          p + "notes.txt: not checked: not a .plm file",
                          p + "pipe.plm: not checked: not a regular file"}));

    const auto ex =
        exerciseFrom("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\ncompare = [0]\n");
    const auto checked = grading::checkClass(ex, found.files, 2);
    QVERIFY(checked.results);
    QVERIFY(checked.results->allPass());
    // The byte E9 is shown as the four characters \xE9. That name comes first in the results,
    // ahead of anna.plm.
    const QString shown = p + QStringLiteral("Jos\\xE9.plm");
    QCOMPARE(checked.results->submissions.at(0).file, shown);
    QVERIFY(QString::fromUtf8(grading::terminalReport(*checked.results, false)).contains(shown));
    QVERIFY(QString::fromUtf8(grading::csvReport(*checked.results)).contains(shown));
    QVERIFY(QString::fromUtf8(grading::junitReport(*checked.results)).contains(shown));
    // JSON escapes the backslash by doubling it, so the name is sought there as \\xE9.
    QVERIFY(QString::fromUtf8(grading::jsonReport(*checked.results))
                .contains(QString(shown).replace(u'\\', QStringLiteral("\\\\"))));
    // QTemporaryDir removes files by names it can decode.
    QCOMPARE(::unlink(raw + "/Jos\xE9.plm"), 0);
}

// A name with an escape sequence or a line break cannot colour or split the
// teacher's terminal.
void TestChecker::controlCharactersInNames() {
    const auto ex =
        exerciseFrom("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\ncompare = [0]\n");
    // The name holds an ESC colour sequence and a line break. Given as text, each reaches the file
    // system as single bytes.
    const QString file = write(QStringLiteral("red\x1B[31m\nx.plm"), "1 END\n");
    const auto checked = grading::checkClass(ex, {file}, 1);
    QVERIFY(checked.results);
    const QByteArray report = grading::terminalReport(*checked.results, false);
    // No ESC byte may reach the teacher's terminal.
    QVERIFY(!report.contains('\x1B'));
    // ESC and the line break are shown as \x1B and \x0A, keeping the row on one line, followed by
    // the 1/1 count and the verdict.
    QVERIFY2(report.contains("red\\x1B[31m\\x0Ax.plm  1/1  pass\n"), report.constData());
}

// "b\xE9.plm" stored as a byte that is not UTF-8 and "b\\xE9.plm" with a
// backslash are shown apart, and each is compared by what it holds.
void TestChecker::namesShownApart() {
    const auto ex = exerciseFrom("title = \"t\"\ntask = \"t\"\n"
                                 "solution_text = \"1 DEB 0 2 3\\n2 INC 1 1\\n3 END\"\n"
                                 "inputs = [0]\ncompare = [1]\n");
    // fileNameFromBytes turns the lone byte E9 into a QString that maps back to that same byte.
    const QString raw = dir_.filePath(pelmora::fileNameFromBytes("b\xE9.plm"));
    // A real backslash followed by the letters xE9.
    const QString backslash = dir_.filePath(QStringLiteral("b\\xE9.plm"));
    const QString copy = dir_.filePath(QStringLiteral("copy.plm"));
    writeRaw(raw, "1 DEB 0 2 3\n2 INC 1 1\n3 END\n");
    writeRaw(backslash, "1 DEB 0 2 3\n2 INC 1 3\n3 END\n");
    writeRaw(copy, "# the same\n1 deb 0 2 3\n2 inc 1 1\n3 end\n");
    auto checked = grading::checkClass(ex, {raw, backslash, copy}, 1);
    QVERIFY(checked.results);
    // The same-program groups come from findSamePrograms, which runs on the results before sameAs
    // is asked.
    grading::findSamePrograms(*checked.results);
    const auto& subs = checked.results->submissions;
    // The stored byte is shown as \xE9, while a real backslash is doubled, so the two names never
    // look alike.
    QCOMPARE(subs[0].file, dir_.path() + QStringLiteral("/b\\xE9.plm"));
    QCOMPARE(subs[1].file, dir_.path() + QStringLiteral("/b\\\\xE9.plm"));
    // Submission 0 and copy.plm form a group; submission 1 matches nothing.
    QCOMPARE(checked.results->sameAs(0, 10), QStringList{subs[2].file});
    QCOMPARE(checked.results->sameAs(1, 10), QStringList());
    ::unlink(pelmora::fileNameBytes(raw).constData());
}

void TestChecker::sameProgramGroups_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("cell");
    QTest::newRow("a pair") << 2 << QStringLiteral("c01.plm");
    QTest::newRow("eleven: all others named")
        << 11
        << QStringLiteral("c01.plm c02.plm c03.plm c04.plm c05.plm c06.plm c07.plm c08.plm "
                          "c09.plm c10.plm");
    QTest::newRow("thirteen: ten named and the rest counted")
        << 13
        << QStringLiteral("c01.plm c02.plm c03.plm c04.plm c05.plm c06.plm c07.plm c08.plm "
                          "c09.plm c10.plm (and 2 more)");
}

// Copies of one program make one group, named once in the terminal report;
// a CSV cell names at most ten others, whatever the group's size.
void TestChecker::sameProgramGroups() {
    QFETCH(int, copies);
    QFETCH(QString, cell);
    const auto ex =
        exerciseFrom("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\ncompare = [0]\n");
    // Each row works in its own folder, named by its data tag, so one row's files never join
    // another's class.
    const QString folder = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QDir().mkpath(folder);
    QStringList files;
    // Files c00 to the one before c(copies) hold the same program behind a comment; the last holds
    // a different one. The group thus has exactly `copies` members, plus one file that stands
    // alone.
    for (int k = 0; k <= copies; ++k)
        writeRaw(files.emplaceBack(folder + QStringLiteral("/c%1.plm").arg(k, 2, 10, QChar(u'0'))),
                 k < copies ? "# copy\n1 END\n" : "1 DEB 0 2 2\n2 END\n");
    auto checked = grading::checkClass(ex, files, 1);
    QVERIFY(checked.results);
    grading::findSamePrograms(*checked.results);
    const grading::Results& r = *checked.results;
    const QString terminal = QString::fromUtf8(grading::terminalReport(r, false));
    // The group appears once in the terminal report, listing all its members from c00, joined by
    // commas.
    QCOMPARE(terminal.count(QStringLiteral("same program: ")), 1);
    QVERIFY(terminal.contains(QStringLiteral("same program: ") +
                              files.mid(0, copies).join(QStringLiteral(", "))));
    // CSV rows end in CR LF, while the names inside a cell are apart by bare line breaks, so
    // splitting on CR LF keeps each row whole. Row 0 is the header and row 1 belongs to c00.
    const QStringList rows =
        QString::fromUtf8(grading::csvReport(r)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The second-to-last column is the same-program cell; quotes are dropped and line breaks
    // become spaces. With 13 copies, c00's cell has twelve others: ten named and two counted.
    QString first = rows[1].section(u',', -2, -2).remove(u'"').replace(u'\n', u' ');
    QCOMPARE(first.remove(folder + u'/'), cell);
    // The lone program's row ends with an empty same-program cell and an empty last column.
    QVERIFY(rows.last().endsWith(QStringLiteral(",,")));
}

// Chunks finish in any order: the tally keeps the same first failures,
// counts and step figures whatever the order they are added in.
// Every chunk of every program not skipped goes to exactly one thread, and
// one thread alone takes the programs one after another, each chunk in turn.
void TestChecker::chunksHandedOutOnce_data() {
    QTest::addColumn<int>("programs");
    QTest::addColumn<int>("chunksEach");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QList<int>>("skipped");
    QTest::newRow("one thread") << 5 << 7 << 1 << QList<int>{};
    QTest::newRow("one program, the cases shared") << 1 << 300 << 4 << QList<int>{};
    QTest::newRow("fewer programs than threads") << 3 << 50 << 4 << QList<int>{};
    QTest::newRow("a class") << 30 << 257 << 2 << QList<int>{};
    QTest::newRow("faulty programs skipped") << 9 << 40 << 3 << QList<int>{0, 4, 8};
    QTest::newRow("every program skipped") << 2 << 5 << 2 << QList<int>{0, 1};
    QTest::newRow("no program") << 0 << 5 << 2 << QList<int>{};
}

void TestChecker::chunksHandedOutOnce() {
    QFETCH(int, programs);
    QFETCH(int, chunksEach);
    QFETCH(int, threads);
    QFETCH(QList<int>, skipped);
    // A queue of programs × chunksEach chunks. Skipped programs, as faulty submissions would be,
    // must hand out none.
    grading::ChunkQueue queue(programs, chunksEach);
    for (int p : skipped)
        queue.skip(p);
    std::vector<std::vector<grading::ChunkQueue::Chunk>> got(static_cast<size_t>(threads));
    // Each worker appends only to its own list, indexed by its thread number, so no two threads
    // write to the same vector.
    grading::parallelFor(threads, threads, [&](int64_t, int thread) {
        // next receives the program this worker last took a chunk of, empty before the first, and
        // gives nothing once the work is gone.
        std::optional<int64_t> current;
        while (const auto c = queue.next(current)) {
            current = c->program;
            got[size_t(thread)].push_back(*c);
        }
    });
    QList<QPair<int, int>> all;
    for (const auto& chunks : got)
        for (const auto& c : chunks)
            all << qMakePair(int(c.program), int(c.chunk));
    QList<QPair<int, int>> inTurn;
    for (int p = 0; p < programs; ++p)
        if (!skipped.contains(p))
            for (int k = 0; k < chunksEach; ++k)
                inTurn << qMakePair(p, k);
    // With one thread, the order itself must be program by program, each program's chunks in turn.
    if (threads == 1)
        QCOMPARE(all, inTurn);
    // Once sorted, the chunks taken must be exactly every chunk of every program not skipped; a
    // chunk given twice or lost breaks the equality.
    std::sort(all.begin(), all.end());
    QCOMPARE(all, inTurn);
}

// Cases walked in turn from any case on are those made from their numbers:
// the last input register changing fastest, lists of uneven lengths, and the
// written case after the domain.
void TestChecker::casesInTurn_data() {
    QTest::addColumn<qint64>("begin");
    QTest::addColumn<qint64>("end");
    QTest::newRow("whole list") << qint64(0) << qint64(241);
    QTest::newRow("from the middle of a list") << qint64(7) << qint64(40);
    QTest::newRow("across the slowest register's turn") << qint64(79) << qint64(161);
    QTest::newRow("last of the domain and the written case") << qint64(239) << qint64(241);
    QTest::newRow("written case alone") << qint64(240) << qint64(241);
    QTest::newRow("nothing") << qint64(100) << qint64(100);
}

void TestChecker::casesInTurn() {
    QFETCH(qint64, begin);
    QFETCH(qint64, end);
    grading::CaseList cases(exerciseFrom("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\n"
                                         "inputs = [0, 2, 3]\ncompare = [1]\n"
                                         "values = { r0 = [1, 2, 3], r2 = { from = 4, to = 8 } }\n"
                                         "[[case]]\nregisters = [9, 9, 9, 9]\n"));
    // r0 takes three values, r2 the five from 4 to 8, and r3, given no values, the sixteen from 0
    // to 15. That makes 3 × 5 × 16 = 240 domain cases, numbered 0 to 239, with the written case as
    // 240.
    QCOMPARE(cases.size(), 241);
    for (int64_t i = 0; i < cases.size(); ++i)
        cases.setExpected(i, {0, int32_t(i % 13)});
    QList<qint64> walked;
    // forEach walks the half-open range [begin, end) in turn and must agree with looking each case
    // up by its number.
    cases.forEach(begin, end, [&](int64_t i, const grading::Case& c) {
        walked << i;
        const grading::Case byNumber = cases[i];
        QCOMPARE(c.start, byNumber.start);
        QCOMPARE(c.expected, byNumber.expected);
        QCOMPARE(c.explicitCase, i == 240);
        // r3 changes fastest, r2 every 16 cases and r0 every 80; r1 is not an input and stays 0.
        // Case 79 is r0 = 1, r2 = 8, r3 = 15, and case 80 is r0 = 2, r2 = 4, r3 = 0.
        if (i < 240)
            QCOMPARE(c.start, (grading::Registers{int32_t(1 + i / 80), 0, int32_t(4 + i / 16 % 5),
                                                  int32_t(i % 16)}));
        QCOMPARE(c.expected[1], int32_t(i % 13));
    });
    // The numbers begin to end − 1; an empty range walks none.
    QList<qint64> all(end - begin);
    std::iota(all.begin(), all.end(), begin);
    QCOMPARE(walked, all);
}

void TestChecker::tallyInAnyOrder() {
    // Indices 0 to 999 are the domain cases, and 1000 and 1001 the two written ones.
    const int64_t domain = 1000;
    // One chunk's tally over up to 100 cases from `from`; the last chunk holds only 1000 and 1001.
    // Every seventh case (6, 13, 20 …) is wrong, and cases 500 and 900 are flagged by the last
    // argument.
    const auto chunk = [&](int64_t from) {
        grading::Tally t(domain, 2);
        for (int64_t i = from; i < std::min<int64_t>(from + 100, domain + 2); ++i)
            t.add(i, i % 7 == 6 ? grading::Outcome::Wrong : grading::Outcome::Pass, {i % 11, i % 5},
                  i == 500 || i == 900);
        return t;
    };
    grading::Tally forward(domain, 2);
    grading::Tally backward(domain, 2);
    // forward merges the chunks from 0 up to 1000.
    for (int64_t from = 0; from < domain + 2; from += 100)
        forward.merge(chunk(from));
    // backward starts at 1002 / 100 × 100 = 1000 and goes down to 0, so it sees the written cases
    // first and case 900's flag before 500's.
    for (int64_t from = (domain + 2) / 100 * 100; from >= 0; from -= 100)
        backward.merge(chunk(from));
    using F = grading::Failure;
    // The three lowest domain failures, plus written case 1000, which fails because 1000 mod 7 is
    // 6. Later domain failures are not listed, whichever chunk arrived first.
    const std::vector<F> first{{6, grading::Outcome::Wrong},
                               {13, grading::Outcome::Wrong},
                               {20, grading::Outcome::Wrong},
                               {1000, grading::Outcome::Wrong}};
    QCOMPARE(forward.failures(), first);
    QCOMPARE(backward.failures(), first);
    grading::SubmissionResult a, b;
    forward.fill(a);
    backward.fill(b);
    // From 0 to 1001, the wrong cases 6, 13 … 1000 number (1000 − 6) / 7 + 1 = 143.
    QCOMPARE(a.count(grading::Outcome::Wrong), 143);
    QCOMPARE(a.counts, b.counts);
    // The domain's failures run from 6 to 993, 142 of them, so 1000 − 142 = 858 domain cases pass.
    QCOMPARE(a.domainPassed, 858);
    QCOMPARE(b.domainPassed, 858);
    // Case 1000 is wrong, and 1001, a multiple of 7, passes.
    QCOMPARE(a.explicitOutcomes,
             (std::vector<grading::Outcome>{grading::Outcome::Wrong, grading::Outcome::Pass}));
    QCOMPARE(b.explicitOutcomes, a.explicitOutcomes);
    // The largest i mod 11 among the figures passed is 10.
    QCOMPARE(a.worstSteps, 10);
    QCOMPARE(a.averageSteps, b.averageSteps);
    // The lowest flagged case, 500, is kept even when 900 is merged first.
    QCOMPARE(a.saturatedCase, 500);
    QCOMPARE(b.saturatedCase, 500);
}

void TestChecker::programFileText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QByteArray("1 END\n") << QStringLiteral("1 END\n");
    // A leading UTF-8 byte order mark is dropped.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "1 END")
                                     << QStringLiteral("1 END");
    // Only one leading mark is dropped; a second one stays as the character U+FEFF.
    QTest::newRow("second mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << QString(QChar(0xFEFF));
    // Bytes that are not valid UTF-8 are read as Latin-1.
    QTest::newRow("Latin-1") << QByteArray("# caf\xE9\n1 END")
                             << QStringLiteral("# caf\u00E9\n1 END");
    // CR LF, a lone CR and LF all become LF, so the trailing "\n\r\n" gives two line breaks.
    QTest::newRow("line ends") << QByteArray("1 END\r\n2 END\r3 END\n\r\n")
                               << QStringLiteral("1 END\n2 END\n3 END\n\n");
}

// As the window's pane holds a file after opening it.
void TestChecker::programFileText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(pelmora::programText(bytes), text);
}

void TestChecker::scoreSheet_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<int64_t>("cases");
    QTest::addColumn<int64_t>("explicitCases");
    QTest::addColumn<int64_t>("passed");
    QTest::addColumn<int64_t>("explicitPassed");
    QTest::addColumn<QList<int64_t>>("sheet"); // total, case max, inputs max, inputs score

    using L = QList<int64_t>;
    // Values are in hundredths, so 4 points is 400. caseMax is 400 ÷ 17 rounded down, 23, and
    // inputsMax is what the one written case leaves: 400 − 23 = 377.
    QTest::newRow("all pass") << 4.0 << int64_t(17) << int64_t(1) << int64_t(17) << int64_t(1)
                              << L{400, 23, 377, 377};
    QTest::newRow("none pass") << 4.0 << int64_t(17) << int64_t(1) << int64_t(0) << int64_t(0)
                               << L{0, 23, 377, 0};
    // The total is 400 × 13 ÷ 17 = 305.88, rounded down to 305. Less the passed written case's 23,
    // that leaves 282 for the inputs.
    QTest::newRow("rounded down, not to the nearest")
        << 4.0 << int64_t(17) << int64_t(1) << int64_t(13) << int64_t(1) << L{305, 23, 377, 282};
    // 400 × 16 ÷ 17 = 376.47 gives 376. With no written case passed, all of it goes to the inputs,
    // one below inputsMax although every domain case passed.
    QTest::newRow("a case written out failing")
        << 4.0 << int64_t(17) << int64_t(1) << int64_t(16) << int64_t(0) << L{376, 23, 377, 376};
    // 1000 × 65537 ÷ 65538 is just under 1000 and rounds down to 999. caseMax rounds down to 0, so
    // the inputs hold all 1000.
    QTest::newRow("1 failing of 65,538 in the inputs")
        << 10.0 << int64_t(65538) << int64_t(2) << int64_t(65537) << int64_t(2)
        << L{999, 0, 1000, 999};
    QTest::newRow("1 failing of 4,097, written out")
        << 10.0 << int64_t(4097) << int64_t(1) << int64_t(4096) << int64_t(0)
        << L{999, 0, 1000, 999};
    // 0.01 points is 1 hundredth, and half of it rounds down to 0.
    QTest::newRow("1 failing of 2 with 0.01 points")
        << 0.01 << int64_t(2) << int64_t(0) << int64_t(1) << int64_t(0) << L{0, 0, 1, 0};
    // The points come to 250 hundredths. 250 ÷ 3 gives caseMax 83 and inputsMax 250 − 2 × 83 = 84,
    // and with all passing the total is the full 250.
    QTest::newRow("points to more than two decimals")
        << 2.504 << int64_t(3) << int64_t(2) << int64_t(3) << int64_t(2) << L{250, 83, 84, 84};
    QTest::newRow("no points") << 0.0 << int64_t(5) << int64_t(1) << int64_t(2) << int64_t(1)
                               << L{0, 0, 0, 0};
    // 10^8 hundredths over 1,048,583 cases gives caseMax 95 and inputsMax 10^8 − 7 × 95 =
    // 99,999,335. One failure takes about 95.4 off, leaving 99,999,904.
    QTest::newRow("the most points on the most cases")
        << 1e6 << (int64_t(1) << 20) + 7 << int64_t(7) << (int64_t(1) << 20) + 6 << int64_t(7)
        << L{99999904, 95, 99999335, 99999239};
}

// Full points only when every case passes; the tests add up to the total.
void TestChecker::scoreSheet() {
    QFETCH(double, points);
    QFETCH(int64_t, cases);
    QFETCH(int64_t, explicitCases);
    QFETCH(int64_t, passed);
    QFETCH(int64_t, explicitPassed);
    QFETCH(QList<int64_t>, sheet);
    const grading::ScoreSheet s = grading::scoreSheet(grading::hundredthsOf(points), cases,
                                                      explicitCases, passed, explicitPassed);
    QCOMPARE((QList<int64_t>{s.total, s.caseMax, s.inputsMax, s.inputsScore}), sheet);
    // The inputs' score plus explicitPassed × caseMax for the written cases makes the total.
    QCOMPARE(s.inputsScore + explicitPassed * s.caseMax, s.total);
    // The maxima add up to the points exactly; the rounding remainder goes to inputsMax.
    QCOMPARE(s.inputsMax + explicitCases * s.caseMax, grading::hundredthsOf(points));
    QVERIFY(s.inputsScore >= 0 && s.inputsScore <= s.inputsMax);
    // Any failure keeps the total below full whenever there are points, even where rounding alone
    // would have reached it.
    if (passed < cases && points > 0)
        QVERIFY(s.total < grading::hundredthsOf(points));
}

void TestChecker::oneFailingCaseInMany_data() {
    QTest::addColumn<QByteArray>("exercise");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int64_t>("cases");
    QTest::addColumn<bool>("inputsPass");

    // Only r4 is compared. The model solution ends at once, leaving r4 as it started.
    const QByteArray common = "title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\n"
                              "compare = [4]\npoints = 10\n";
    // Four inputs of sixteen values each give 65536 cases, and the two written ones make 65538.
    // The program is wrong only when r0 to r3 all start at 15, a single domain case; both written
    // cases pass.
    QTest::newRow("65,538 cases, one input wrong")
        << common + "inputs = [0, 1, 2, 3]\n"
                    "[[case]]\nregisters = [0, 0, 0, 0]\n"
                    "[[case]]\nregisters = [1, 1, 1, 1]\n"
        << wrongWhenAllFull({0, 1, 2, 3}) << int64_t(65538) << false;
    // r3 is not an input here, so it starts at 0 and all 4096 domain cases pass. Only the written
    // case, with r3 at 15, is wrong.
    QTest::newRow("4,097 cases, the one written out wrong")
        << common + "inputs = [0, 1, 2]\n"
                    "[[case]]\nregisters = [0, 0, 0, 15]\n"
        << wrongWhenAllFull({3}) << int64_t(4097) << true;
}

// Wrong on a single case of thousands, a program still scores below the
// full points in every report.
void TestChecker::oneFailingCaseInMany() {
    QFETCH(QByteArray, exercise);
    QFETCH(QByteArray, program);
    QFETCH(int64_t, cases);
    QFETCH(bool, inputsPass);
    const QString file = write(QStringLiteral("one_wrong.plm"), program);
    const auto checked = grading::checkClass(exerciseFrom(exercise), {file}, 2);
    QVERIFY(checked.results);
    const grading::Results& r = *checked.results;
    QCOMPARE(int64_t(r.cases.size()), cases);
    QCOMPARE(r.submissions.at(0).passed, cases - 1);
    // 1000 × (cases − 1) ÷ cases rounds down to 999 hundredths in both rows, so the score is 9.99,
    // not 10.
    QCOMPARE(r.score(r.submissions.at(0)), 9.99);

    const QJsonObject json = jsonOf(grading::jsonReport(r))[u"submissions"][0].toObject();
    QCOMPARE(json[u"score"].toDouble(), 9.99);
    const QJsonArray tests = json[u"tests"].toArray();
    // tests[0] is the inputs test; it passes only when the one failing case is the written one.
    QCOMPARE(tests[0][u"status"].toString(),
             inputsPass ? QStringLiteral("passed") : QStringLiteral("failed"));
    QCOMPARE(tests[0][u"score"].toDouble(), 9.99);
    // The CSV holds the score beside its maximum.
    QVERIFY(grading::csvReport(r).contains(",9.99,10,"));
    const QJsonObject gradescope = jsonOf(grading::gradescopeReport(r, 0));
    QCOMPARE(gradescope[u"score"].toDouble(), 9.99);
    // Gradescope's tests carry the same scores and maxima as the JSON report's tests.
    QCOMPARE(scoresOf(gradescope[u"tests"].toArray()), scoresOf(tests));
}

// PrairieLearn's points and CodeRunner's marks add up to the score, and
// their fractions are the score over the maximum, exactly.
void platformsAddUp(const grading::Results& one, grading::Hundredths score,
                    grading::Hundredths max) {
    // Takes results that hold a single submission, together with that submission's score and
    // maximum in hundredths.
    const QJsonObject pl = jsonOf(grading::prairielearnReport(one));
    const QJsonObject cr = jsonOf(grading::coderunnerReport(one));
    QCOMPARE(cr[u"fraction"].toDouble(), double(score) / double(max));
    grading::Hundredths marks = 0;
    const QJsonArray rows = cr[u"testresults"].toArray();
    // Row 0 of testresults is the header, so marks are summed from row 1; column 4 holds each
    // row's mark as text.
    for (qsizetype i = 1; i < rows.size(); ++i)
        marks += grading::hundredthsOf(rows[i][4].toString().toDouble());
    QCOMPARE(marks, score);
    // Even then, the CodeRunner marks above must add up to the score.
    if (!pl[u"gradable"].toBool()) { // a fault: no attempt charged
        QVERIFY(!one.submissions[0].fault.isEmpty());
        return;
    }
    QCOMPARE(pl[u"score"].toDouble(), double(score) / double(max));
    grading::Hundredths points = 0;
    grading::Hundredths maxPoints = 0;
    for (const QJsonValue t : pl[u"tests"].toArray()) {
        points += hundredths(t[u"points"]);
        maxPoints += hundredths(t[u"max_points"]);
    }
    QCOMPARE(points, score);
    QCOMPARE(maxPoints, max);
}

// In the JSON and every platform's report, whatever the verdict.
void TestChecker::testsAddUpToScore() {
    // Points that are whole, one, below one, and 333.33, each checked over the whole fixture
    // class.
    for (double points : {4.0, 1.0, 0.07, 333.33}) {
        // exerciseAt reads the fixture; its points are then replaced by the loop's.
        grading::Exercise ex = exerciseAt(Fixtures + QStringLiteral("/addition.toml"));
        ex.points = points;
        const QStringList files =
            grading::findSubmissions({Fixtures + QStringLiteral("/class")}).files;
        const auto checked = grading::checkClass(ex, files, 2);
        QVERIFY(checked.results);
        const QJsonArray submissions =
            jsonOf(grading::jsonReport(*checked.results))[u"submissions"].toArray();
        for (qsizetype i = 0; i < submissions.size(); ++i) {
            const QJsonObject s = submissions[i].toObject();
            grading::Hundredths score = 0;
            grading::Hundredths maxScore = 0;
            for (const QJsonValue t : s[u"tests"].toArray()) {
                score += hundredths(t[u"score"]);
                maxScore += hundredths(t[u"max_score"]);
                // Each test either passed, scored below its maximum, or was worth nothing.
                QVERIFY(t[u"status"].toString() == u"passed" ||
                        t[u"score"].toDouble() < t[u"max_score"].toDouble() ||
                        t[u"max_score"].toDouble() == 0);
            }
            QCOMPARE(score, hundredths(s[u"score"]));
            QCOMPARE(maxScore, hundredths(s[u"max_score"]));
            const bool pass = s[u"extra_data"][u"verdict"].toString() == u"pass";
            // The submission has full points exactly when its verdict is pass.
            QCOMPARE(hundredths(s[u"score"]) == grading::hundredthsOf(points), pass);
            // A copy of the results holding just this submission, so the per-submission reports
            // below speak of it alone.
            grading::Results one = *checked.results;
            one.submissions = {checked.results->submissions[size_t(i)]};
            // Gradescope's score for the submission equals the JSON one.
            QCOMPARE(hundredths(jsonOf(grading::gradescopeReport(one, 1))[u"score"]),
                     hundredths(s[u"score"]));
            platformsAddUp(one, hundredths(s[u"score"]), hundredths(s[u"max_score"]));
        }
    }
}

// Exactly the keys of Gradescope's results.json, and no max_score at the top,
// which it does not define.
void TestChecker::gradescopeKeys() {
    // wrong_once.plm from the fixture class, checked on one thread.
    const auto checked =
        grading::checkClass(exerciseAt(Fixtures + QStringLiteral("/addition.toml")),
                            {Fixtures + QStringLiteral("/class/wrong_once.plm")}, 1);
    QVERIFY(checked.results);
    const QStringList top{"execution_time", "extra_data",        "output", "output_format",
                          "score",          "stdout_visibility", "tests",  "visibility"};
    const QJsonObject report = jsonOf(grading::gradescopeReport(*checked.results, 2.4));
    QCOMPARE(keysOf(report), top);
    // The 2.4 passed in appears here as the whole number 2.
    QCOMPARE(report[u"execution_time"].toInteger(), 2);
    for (const QJsonValue t : report[u"tests"].toArray())
        QCOMPARE(keysOf(t.toObject()), (QStringList{"max_score", "name", "number", "output",
                                                    "score", "status", "tags", "visibility"}));
    // With no program found, the report keeps the same top-level keys, carries the reason as
    // output, and scores 0.
    const QJsonObject none = jsonOf(grading::gradescopeNoProgram(QStringLiteral("why")));
    QCOMPARE(keysOf(none), top);
    QCOMPARE(none[u"output"].toString(), QStringLiteral("why"));
    QCOMPARE(none[u"score"].toDouble(), 0.0);
}

void TestChecker::platformShapes_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("testKeys");
    const QStringList pl{"gradable", "message", "output", "score", "tests"};
    const QStringList plTest{"max_points", "message", "name", "output", "points"};
    const QStringList cr{"epiloguehtml", "fraction", "prologuehtml", "testresults"};
    QTest::newRow("prairielearn, graded")
        << "prairielearn" << QByteArray("1 END\n") << pl << plTest;
    // "1 DEB 0 2" is a fault. PrairieLearn then adds format_errors, and its tests entry has no
    // objects to check.
    QTest::newRow("prairielearn, a fault")
        << "prairielearn" << QByteArray("1 DEB 0 2\n")
        << QStringList{"format_errors", "gradable", "message", "output", "score", "tests"}
        << QStringList();
    // CodeRunner's keys are the same whether the program is graded or faulty.
    QTest::newRow("coderunner, graded")
        << "coderunner" << QByteArray("1 END\n") << cr << QStringList();
    QTest::newRow("coderunner, a fault")
        << "coderunner" << QByteArray("1 DEB 0 2\n") << cr << QStringList();
}

// Only the keys each platform defines; the summary reaches CodeRunner's
// HTML escaped, as a student's file name may hold markup.
void TestChecker::platformShapes() {
    QFETCH(QString, format);
    QFETCH(QByteArray, program);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, testKeys);
    // The exercise's one written case is hidden, so CodeRunner's last row is that of a hidden
    // test.
    const auto ex = exerciseFrom("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\n"
                                 "compare = [0]\n[[case]]\nregisters = [1]\nhidden = true\n");
    // The name <b>.plm is markup, which the HTML parts must escape.
    const auto checked = grading::checkClass(ex, {write(QStringLiteral("<b>.plm"), program)}, 1);
    QVERIFY(checked.results);
    const bool pl = format == u"prairielearn";
    const QJsonObject report = jsonOf(pl ? grading::prairielearnReport(*checked.results)
                                         : grading::coderunnerReport(*checked.results));
    QCOMPARE(keysOf(report), keys);
    if (pl) {
        for (const QJsonValue t : report[u"tests"].toArray())
            QCOMPARE(keysOf(t.toObject()), testKeys);
        // gradable is true exactly when format_errors is absent.
        QCOMPARE(report[u"gradable"].toBool(), report[u"format_errors"].isUndefined());
        return;
    }
    const QJsonArray rows = report[u"testresults"].toArray();
    // The first row is the header, beginning with iscorrect and ishidden.
    QCOMPARE(rows[0].toArray().toVariantList().mid(0, 2),
             (QVariantList{QStringLiteral("iscorrect"), QStringLiteral("ishidden")}));
    QCOMPARE(rows.last()[1].toBool(), true); // the hidden case
    const QString html = report[u"prologuehtml"].toString() + report[u"epiloguehtml"].toString();
    // Both HTML parts together must show the name escaped, and never the raw tag.
    QVERIFY2(html.contains(u"&lt;b&gt;.plm") && !html.contains(u"<b>"), qPrintable(html));
}

// What the student reads of their submission is the same in the JSON and
// the Gradescope reports, its cases counted in words.
void TestChecker::studentSummary() {
    const auto ex =
        exerciseFrom("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\ncompare = [0]\n");
    const auto checked = grading::checkClass(ex, {write(QStringLiteral("one.plm"), "1 END\n")}, 1);
    QVERIFY(checked.results);
    const QString output =
        jsonOf(grading::gradescopeReport(*checked.results, 1))[u"output"].toString();
    // The first line names the file, the verdict and the count, with "case" in the singular for
    // one.
    QVERIFY2(output.section(u'\n', 0, 0).endsWith(u"/one.plm: pass, passed 1 of 1 case"),
             qPrintable(output));
    // The JSON report's output for the submission is the very same text.
    QCOMPARE(jsonOf(grading::jsonReport(*checked.results))[u"submissions"][0][u"output"].toString(),
             output);
}

void TestChecker::programInFolder_data() {
    QTest::addColumn<QByteArrayList>("files");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("problem");
    // A single .plm file in a subfolder is found beside notes that are not programs.
    QTest::newRow("one, below") << QByteArrayList{"notes.txt", "src/a.plm"}
                                << QByteArray("src/a.plm") << QString();
    // A hidden .plm is passed over, which leaves b.plm as the one program.
    QTest::newRow("hidden") << QByteArrayList{".a.plm", "b.plm"} << QByteArray("b.plm")
                            << QString();
    // Entries under __MACOSX and names starting with ._ are left aside, which leaves a.plm.
    QTest::newRow("from a Mac archive") << QByteArrayList{"__MACOSX/._a.plm", "._a.plm", "a.plm"}
                                        << QByteArray("a.plm") << QString();
    // With nothing but such a file, no program is found, yet the message still lists the file
    // among the contents.
    QTest::newRow("only AppleDouble files")
        << QByteArrayList{"._a.plm"} << QByteArray()
        << QStringLiteral("No .plm file was found in the submission, which holds: ._a.plm. "
                          "Submit one program, a .plm file.");
    // The upper-case extension counts.
    QTest::newRow("capitals") << QByteArrayList{"b/C.PLM"} << QByteArray("b/C.PLM") << QString();
    QTest::newRow("not UTF-8") << QByteArrayList{"Jos\xE9.plm"} << QByteArray("Jos\xE9.plm")
                               << QString();
    QTest::newRow("empty") << QByteArrayList{} << QByteArray()
                           << QStringLiteral("The submission is empty: no .plm file was found.");
    // The contents are listed sorted, with the byte E9 shown as \xE9; b/c.pl is not .plm.
    QTest::newRow("none") << QByteArrayList{"a.txt", "b/c.pl", "Jos\xE9.txt"} << QByteArray()
                          << QStringLiteral("No .plm file was found in the submission, which "
                                            "holds: Jos\\xE9.txt, a.txt, b/c.pl. Submit one "
                                            "program, a .plm file.");
    // Two candidates are refused, listed sorted even though b.plm was made first.
    QTest::newRow("several") << QByteArrayList{"b.plm", "a.plm"} << QByteArray()
                             << QStringLiteral("The submission holds 2 .plm files: a.plm, b.plm. "
                                               "Submit exactly one program.");
}

void TestChecker::programInFolder() {
    QFETCH(QByteArrayList, files);
    QFETCH(QByteArray, program);
    QFETCH(QString, problem);
    // Each row works in its own folder, named by its data tag.
    const QString folder = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QDir().mkpath(folder);
    // Only names matter, so each file is created empty, after its parent folders.
    for (const QByteArray& f : files) {
        const QString name = folder + u'/' + pelmora::fileNameFromBytes(f);
        QDir().mkpath(QFileInfo(name).path());
        const int fd = ::open(pelmora::fileNameBytes(name).constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    const grading::FolderProgram found = grading::programInFolder(folder);
    QCOMPARE(found.file,
             program.isEmpty() ? QString() : folder + u'/' + pelmora::fileNameFromBytes(program));
    // An empty problem goes with a found file; a message goes with no file.
    QCOMPARE(found.problem, problem);
    // QTemporaryDir cannot remove a name that is not UTF-8.
    for (const QByteArray& f : files)
        ::unlink(pelmora::fileNameBytes(folder + u'/' + pelmora::fileNameFromBytes(f)).constData());
}

void TestChecker::scores_data() {
    QTest::addColumn<QByteArray>("exercise");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<double>("score");
    QTest::addColumn<double>("maxScore");
    const QByteArray adder = "title = \"t\"\ntask = \"t\"\n"
                             "solution_text = \"1 DEB 0 2 3\\n2 INC 1 1\\n3 END\"\n"
                             "compare = [1]\n";
    const QByteArray right = "1 DEB 0 2 3\n2 INC 1 1\n3 END\n";
    // Adds one too many when both start at 0.
    const QByteArray wrongOnZero = "1 DEB 0 2 4\n2 INC 1 3\n3 DEB 0 2 7\n4 DEB 1 5 6\n"
                                   "5 INC 1 7\n6 INC 1 7\n7 END\n";
    // With every case passing, the score is the full 10 points.
    QTest::newRow("all passed") << adder + "inputs = [0, 1]\npoints = 10\n"
                                << right << 10.0 << 10.0;
    QTest::newRow("one failure of 256 keeps off full marks") << adder + "inputs = [0, 1]\n"
                                                             << wrongOnZero << 0.99 << 1.0;
    // The written case [2, 3] passes, so 256 of 257 cases pass: 1000 × 256 ÷ 257 = 996.1
    // hundredths, or 9.96.
    QTest::newRow("rounded down, not to the nearest")
        << adder + "inputs = [0, 1]\npoints = 10\n[[case]]\nregisters = [2, 3]\n"
        << wrongOnZero << 9.96 << 10.0;
    // With r0 starting at 1, r1's sixteen values all pass and earn the 2.5 points. The written
    // case [0, 0] fails, taking its 3 points with it, out of a maximum of 5.5.
    QTest::newRow("a weighted case failed, the rest passed")
        << adder + "inputs = [1]\nstart = { r0 = 1 }\npoints = 2.5\n"
                   "[[case]]\nregisters = [0, 0]\npoints = 3\n"
        << wrongOnZero << 2.5 << 5.5;
    // r0 starts at 0, so the domain fails only at r1 = 0: 100 × 15 ÷ 16 = 93.75, rounded down to
    // 0.93. Both written cases pass, the hidden one included, adding 3 and 0.5 for 4.43 of 4.5.
    QTest::newRow("weighted cases passed, the domain failed once")
        << adder + "inputs = [1]\npoints = 1\n[[case]]\nregisters = [2, 0]\npoints = 3\n"
                   "[[case]]\nregisters = [3, 0]\npoints = 0.5\nhidden = true\n"
        << wrongOnZero << 4.43 << 4.5;
    // A faulty program scores 0 out of the inputs' 1 point plus the written case's 3.
    QTest::newRow("a fault scores nothing")
        << adder + "inputs = [0]\n[[case]]\nregisters = [1, 0]\npoints = 3\n"
        << QByteArray("1 DEB 0 2\n") << 0.0 << 4.0;
}

// The score is the tests' scores added up, and full only when every case passes.
void TestChecker::scores() {
    QFETCH(QByteArray, exercise);
    QFETCH(QByteArray, program);
    QFETCH(double, score);
    QFETCH(double, maxScore);
    const auto checked =
        grading::checkClass(exerciseFrom(exercise), {write(QStringLiteral("p.plm"), program)}, 2);
    QVERIFY(checked.results);
    const grading::Results& r = *checked.results;
    const grading::SubmissionResult& s = r.submissions.at(0);
    QCOMPARE(r.score(s), score);
    QCOMPARE(r.maxScore(), maxScore);
    grading::Hundredths tests = 0;
    grading::Hundredths testMax = 0;
    for (const grading::TestEntry& t : grading::testsOf(r, s)) {
        tests += grading::hundredthsOf(t.score);
        testMax += grading::hundredthsOf(t.maxScore);
        // A test passed exactly when it has its full score, unless it is worth nothing.
        QVERIFY(t.passed == (t.score == t.maxScore) || t.maxScore == 0);
    }
    QCOMPARE(tests, grading::hundredthsOf(score));
    QCOMPARE(testMax, grading::hundredthsOf(maxScore));
    // The score is full exactly when the verdict is pass.
    QCOMPARE(score == maxScore, r.verdict(s) == u"pass");
}

// Students see neither a hidden case's input nor, with hide_inputs, the
// domain's failing inputs; the teacher's terminal report shows them.
void TestChecker::hiddenFromStudents() {
    // The solution adds r0 into r1, with r1 starting at 7 and r0 taking 0 and 1.
    const auto ex = exerciseFrom("title = \"t\"\ntask = \"t\"\n"
                                 "solution_text = \"1 DEB 0 2 3\\n2 INC 1 1\\n3 END\"\n"
                                 "inputs = [0]\nvalues = { r0 = [0, 1] }\ncompare = [1]\n"
                                 "hide_inputs = true\nstart = { r1 = 7 }\n"
                                 "[[case]]\nregisters = [9, 9]\nhidden = true\npoints = 2\n"
                                 "[[case]]\nregisters = [8, 1]\nhidden = \"after_published\"\n");
    // Right only when register 0 starts at 0.
    const QString file = write(QStringLiteral("h.plm"), "1 END\n");
    const auto checked = grading::checkClass(ex, {file}, 1);
    QVERIFY(checked.results);
    const grading::Results& r = *checked.results;
    const auto tests = grading::testsOf(r, r.submissions.at(0));
    // One test for the inputs and one for each written case.
    QCOMPARE(tests.size(), size_t(3));
    QCOMPARE(tests[0].visibility, QString());
    // Of the two domain cases only r0 = 0 passes, and the failing input is not named.
    QCOMPARE(tests[0].output, QStringLiteral("passed 1 of 2"));
    QCOMPARE(tests[1].name, QStringLiteral("case 1 (hidden)"));
    QCOMPARE(tests[1].visibility, QStringLiteral("hidden"));
    QCOMPARE(tests[1].output, QStringLiteral("failed"));
    QCOMPARE(tests[2].name, QStringLiteral("case 2 (hidden)"));
    QCOMPARE(tests[2].visibility, QStringLiteral("after_published"));
    const QByteArray student = grading::jsonReport(r) + grading::junitReport(r);
    // The student-facing JSON and JUnit reports must name none of the inputs r0=1, r0=9 or r0=8,
    // nor offer a replay command that would reveal them.
    for (const char* secret : {"r0=1", "r0=9", "r0=8", "replay"})
        QVERIFY2(!student.contains(secret), secret);
    const QByteArray teacher = grading::terminalReport(r, false);
    // The teacher's terminal report shows the hidden failures in full.
    for (const char* shown : {"r0=1: expected r1=8, got r1=7", "r0=9 r1=9: expected"})
        QVERIFY2(teacher.contains(shown), shown);
}

void TestChecker::replayReproducesVerdict_data() {
    QTest::addColumn<QByteArray>("exercise");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("name");
    // There is one domain case, r0 = 4 with r1 starting at 2, so r1 = 6 is expected; r9 starts
    // full and max_steps is 30.
    const QByteArray head = "title = \"t\"\ntask = \"t\"\n"
                            "solution_text = \"1 DEB 0 2 3\\n2 INC 1 1\\n3 END\"\n"
                            "inputs = [0]\nvalues = { r0 = [4] }\nstart = { r1 = 2, r9 = 15 }\n"
                            "compare = [1]\nmax_steps = 30\n";
    // The apostrophe forces the replay command to quote the name.
    const QByteArray mine = "it's mine.plm";
    const QByteArray wrong = "1 DEB 0 1 2\n2 INC 1 3\n3 END\n";
    QTest::newRow("wrong") << head << wrong << QStringLiteral("wrong") << mine;
    QTest::newRow("wrong, a name not UTF-8 with a backslash")
        << head << wrong << QStringLiteral("wrong") << QByteArray("b\xE9\\x'.plm");
    // The name holds ESC and the bytes that the test later looks for as U+202E; neither may reach
    // the command raw.
    QTest::newRow("wrong, a name with an escape and an override")
        << head << wrong << QStringLiteral("wrong") << QByteArray("\x1B[31m\xE2\x80\xAEmlp.plm");
    QTest::newRow("endless after a lead-in")
        << head << QByteArray("1 DEB 0 1 2\n2 DEB 9 3 3\n3 INC 9 2\n") << QStringLiteral("endless")
        << mine;
    QTest::newRow("step limit")
        << head + "[[case]]\nregisters = [0, 0, 15, 15, 15]\n"
        << QByteArray("1 DEB 0 2 3\n2 INC 1 1\n3 DEB 2 3 4\n4 DEB 3 4 5\n5 DEB 4 5 6\n"
                      "6 END\n")
        << QStringLiteral("step limit") << mine;
    QTest::newRow("fault") << head << QByteArray("1 DEB 0 2 3\n2 INC 1 1\n3 HALT\n")
                           << QStringLiteral("fault") << mine;
}

// The command shown beside a failure, run as a student would run it, ends
// the way the checker said: the same registers, steps, cycle or fault.
void TestChecker::replayReproducesVerdict() {
#ifdef PELMORA_TSAN
    // ThreadSanitizer's runtime aborts in a child that QProcess starts with
    // clone() once the checker's threads have run; the other builds run it.
    QSKIP("no child processes under ThreadSanitizer");
#endif
    QFETCH(QByteArray, exercise);
    QFETCH(QByteArray, program);
    QFETCH(QString, kind);
    QFETCH(QByteArray, name);
    // The name is built from its bytes, so the file is created exactly as named in the row.
    const QString file = dir_.filePath(pelmora::fileNameFromBytes(name));
    writeRaw(file, program);
    const auto checked = grading::checkClass(exerciseFrom(exercise), {file}, 1);
    QVERIFY(checked.results);
    const grading::Results& r = *checked.results;
    const grading::SubmissionResult& s = r.submissions.at(0);
    const auto tests = grading::testsOf(r, s);
    // The first failing test carries the replay command in its output.
    const auto failing = std::find_if(tests.begin(), tests.end(),
                                      [](const grading::TestEntry& t) { return !t.passed; });
    QVERIFY(failing != tests.end());
    QCOMPARE(failing->kind, kind);
    // The command is everything after "replay: ".
    const QString command = failing->output.section(QStringLiteral("replay: "), 1);
    QVERIFY2(command.startsWith(QStringLiteral("pelmora-run ")), qPrintable(failing->output));
    QVERIFY2(!command.contains(u'\x1B') && !command.contains(QChar(0x202E)), qPrintable(command));
    QProcess run;
    // $'...' quoting is POSIX's since 2024; Debian's sh does not read it yet.
    run.start(QStringLiteral("/bin/bash"),
              {QStringLiteral("-c"), command.mid(int(strlen("pelmora-run")))
                                         .prepend(QStringLiteral("\"%1\"").arg(PELMORA_RUNNER))});
    // waitForFinished gives up after its default of 30 seconds.
    QVERIFY(run.waitForFinished());
    ::unlink(pelmora::fileNameBytes(file).constData());
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    const QString err = QString::fromUtf8(run.readAllStandardError());
    // A fault exits with code 2, with the checker's own fault text on standard error.
    if (kind == u"fault") {
        QCOMPARE(run.exitCode(), 2);
        QCOMPARE(err, s.fault + u'\n');
        return;
    }
    const grading::Counterexample& c = s.counterexamples.front();
    // The last two lines of standard output are the registers and the step count; the lines above
    // them are the trace.
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    QStringList regs;
    for (int32_t v : c.got)
        regs << QString::number(v);
    // The registers the runner ends with are those the checker recorded for the counterexample.
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("registers: ") + regs.join(u' '));
    // An endless run exits with code 3, and standard error gives where the cycle starts and how
    // long it is; both must match the counterexample.
    if (kind == u"endless") {
        QCOMPARE(run.exitCode(), 3);
        const auto m =
            QRegularExpression(QStringLiteral("from step (\\d+) the program repeats every (\\d+)"))
                .match(err);
        QVERIFY2(m.hasMatch(), qPrintable(err));
        QCOMPARE(m.captured(1).toLongLong(), c.steps);
        QCOMPARE(m.captured(2).toLongLong(), c.cycleLength);
        return;
    }
    // Exit code 0 for a wrong answer and 1 for the step limit.
    QCOMPARE(run.exitCode(), kind == u"wrong" ? 0 : 1);
    QCOMPARE(lines.back(), QStringLiteral("steps: %1").arg(c.steps));
    // One trace line per step, each naming its line and the registers after it.
    QCOMPARE(lines.size() - 2, c.steps);
    QVERIFY(lines.front().contains(QStringLiteral(" | ")));
}

// A program that takes far longer than allowed is stopped and scores
// nothing; the class goes on.
void TestChecker::timeout() {
    // max_steps of 100,000,000 is far above the program's four million or so steps, so only the
    // time limit can stop it. r1 to r4 start at 15.
    const auto ex = exerciseFrom("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\n"
                                 "inputs = [0, 5]\ncompare = [0]\nmax_steps = 100000000\n"
                                 "start = { r1 = 15, r2 = 15, r3 = 15, r4 = 15 }\n");
    // Counts through 16^4 states, moving register 0 back and forth at each:
    // some four million steps on each of 256 cases.
    const QString slow = write(QStringLiteral("slow.plm"),
                               "1 DEB 0 2 3\n2 INC 5 1\n3 DEB 5 4 5\n4 INC 0 3\n"
                               "5 DEB 1 6 7\n6 INC 6 1\n7 DEB 6 8 9\n8 INC 1 7\n"
                               "9 DEB 2 10 11\n10 INC 7 1\n11 DEB 7 12 13\n12 INC 2 11\n"
                               "13 DEB 3 14 15\n14 INC 8 1\n15 DEB 8 16 17\n16 INC 3 15\n"
                               "17 DEB 4 18 19\n18 INC 9 1\n19 END\n");
    const QString quick = write(QStringLiteral("quick.plm"), "1 END\n");
    // The last argument sets a 100 ms time limit.
    const auto checked =
        grading::checkClass(ex, {slow, quick}, 2, {}, std::chrono::milliseconds(100));
    QVERIFY(checked.results);
    const grading::Results& r = *checked.results;
    // The slow program is stopped and marked timeout rather than run to its end.
    QCOMPARE(r.verdict(r.submissions[0]), QStringLiteral("timeout"));
    QCOMPARE(r.score(r.submissions[0]), 0.0);
    QVERIFY(!r.allPass());
    // The quick program is still checked and passes.
    QCOMPARE(r.verdict(r.submissions[1]), QStringLiteral("pass"));
}

// Builds a main that runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestChecker)
#include "tst_checker.moc"
