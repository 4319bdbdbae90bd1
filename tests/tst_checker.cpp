#include "checker.h"
#include "exercise_reader.h"
#include "program_file.h"
#include "program_source.h"
#include "reports.h"
#include "submissions.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Checking a class: what the checker finds, and that threads change nothing.
class TestChecker : public QObject {
    Q_OBJECT

private slots:
    void sameReportsOnAnyThreadCount();
    void fullRegisterInc();
    void invalidExercise_data();
    void invalidExercise();
    void foldersSortedByPath();
    void unreadableSubmissions();
    void programFileText_data();
    void programFileText();

private:
    QString write(const QString& name, const QByteArray& text);
    QTemporaryDir dir_;
};

namespace {

const QString Fixtures = QStringLiteral(PELMORA_SOURCE_DIR "/tests/check");

grading::Exercise exerciseFrom(const QByteArray& text) {
    const auto r = grading::readExerciseText(QStringLiteral("ex.toml"), text, QStringLiteral("."));
    if (!r.exercise)
        qFatal("%s", qPrintable(r.fault.text()));
    return *r.exercise;
}

} // namespace

QString TestChecker::write(const QString& name, const QByteArray& text) {
    QFile f(dir_.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(f.fileName()));
    return f.fileName();
}

void TestChecker::sameReportsOnAnyThreadCount() {
    const auto ex = grading::readExercise(Fixtures + QStringLiteral("/addition.toml"));
    QVERIFY(ex.exercise);
    const QStringList files = grading::findSubmissions({Fixtures + QStringLiteral("/class")}).files;
    QCOMPARE(files.size(), 9);
    const auto one = grading::checkClass(*ex.exercise, files, 1);
    QVERIFY(one.results);
    for (int threads : {2, 3, 16}) {
        const auto many = grading::checkClass(*ex.exercise, files, threads);
        QVERIFY(many.results);
        QCOMPARE(grading::terminalReport(*many.results, true),
                 grading::terminalReport(*one.results, true));
        QCOMPARE(grading::jsonReport(*many.results), grading::jsonReport(*one.results));
        QCOMPARE(grading::junitReport(*many.results), grading::junitReport(*one.results));
        QCOMPARE(grading::csvReport(*many.results), grading::csvReport(*one.results));
    }
}

// Register 2 starts full: the submission's INC on it changes nothing, where
// the model solution never touches it.
void TestChecker::fullRegisterInc() {
    const auto ex = exerciseFrom("title = \"t\"\ntask = \"t\"\n"
                                 "solution_text = \"1 DEB 0 2 3\\n2 INC 1 1\\n3 END\"\n"
                                 "inputs = [0]\nvalues = { r0 = [2, 3] }\n"
                                 "start = { r2 = 15 }\ncompare = [1]\n");
    const QString file =
        write(QStringLiteral("full.plm"), "1 DEB 0 2 4\n2 INC 1 3\n3 INC 2 1\n4 END\n");
    const auto checked = grading::checkClass(ex, {file}, 2);
    QVERIFY(checked.results);
    const grading::SubmissionResult& s = checked.results->submissions.at(0);
    QCOMPARE(s.passed, 2);
    QCOMPARE(s.saturatedIncLines, std::vector<int32_t>{3});
    QCOMPARE(s.saturatedCase, 0);
    QVERIFY(grading::findingsOf(*checked.results, s)
                .contains(QStringLiteral("INC on a register already at 15 changes nothing: line 3 "
                                         "with r0=2, where the model solution never does that")));
}

void TestChecker::invalidExercise_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("invalid");
    const QByteArray adder = "title = \"t\"\ntask = \"t\"\n"
                             "solution_text = \"1 DEB 0 2 3\\n2 INC 1 1\\n3 END\"\n";
    QTest::newRow("a case the solution disagrees with")
        << adder + "compare = [1]\n[[case]]\nregisters = [2, 3]\nexpect = { r1 = 6 }\n"
        << QStringLiteral("ex.toml: the model solution gives r1=5 on r0=2 r1=3, but the case "
                          "expects r1=6");
    QTest::newRow("a fault in the solution")
        << QByteArray("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 DEB 0 2 3\\n2 INC 1 1\"\n"
                      "compare = [1]\n")
        << QStringLiteral("ex.toml: the model solution has a fault: ex.toml: Error: ");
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

void TestChecker::invalidExercise() {
    QFETCH(QByteArray, text);
    QFETCH(QString, invalid);
    const auto checked = grading::checkClass(exerciseFrom(text), {}, 2);
    QVERIFY(!checked.results);
    QVERIFY2(checked.invalid.startsWith(invalid), qPrintable(checked.invalid));
}

void TestChecker::foldersSortedByPath() {
    QDir(dir_.path()).mkpath(QStringLiteral("class/a"));
    write(QStringLiteral("class/b.plm"), "1 END\n");
    write(QStringLiteral("class/a.txt"), "1 END\n");
    write(QStringLiteral("class/a/z.plm"), "1 END\n");
    const auto found = grading::findSubmissions({dir_.filePath(QStringLiteral("class"))});
    QCOMPARE(found.files, (QStringList{dir_.filePath(QStringLiteral("class/a/z.plm")),
                                       dir_.filePath(QStringLiteral("class/b.plm"))}));
    const auto missing = grading::findSubmissions(
        {dir_.filePath(QStringLiteral("class/a.txt")), dir_.filePath(QStringLiteral("none"))});
    QCOMPARE(missing.fault,
             dir_.filePath(QStringLiteral("none")) + QStringLiteral(": no such file or folder"));
}

// None of them may stop the class, nor be read for ever.
void TestChecker::unreadableSubmissions() {
    const auto ex =
        exerciseFrom("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\ncompare = [0]\n");
    const QString fifo = dir_.filePath(QStringLiteral("pipe.plm"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge =
        write(QStringLiteral("huge.plm"), QByteArray(pelmora::MaxProgramBytes + 1, '#'));
    const QString right = write(QStringLiteral("right.plm"), "1 END\n");
    const auto checked = grading::checkClass(ex, {fifo, huge, dir_.path(), right}, 2);
    QVERIFY(checked.results);
    const auto& s = checked.results->submissions;
    QCOMPARE(s[0].fault, QStringLiteral("cannot read: not a regular file"));
    QCOMPARE(s[1].fault, QStringLiteral("cannot read: ") + pelmora::programTooLarge());
    QCOMPARE(s[2].fault, QStringLiteral("cannot read: is a folder"));
    QCOMPARE(s[3].passed, 1);
    const auto exercise = grading::readExercise(fifo);
    QVERIFY(exercise.fault.unreadable);
    QCOMPARE(exercise.fault.message, QStringLiteral("cannot read: not a regular file"));
}

void TestChecker::programFileText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QByteArray("1 END\n") << QStringLiteral("1 END\n");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "1 END")
                                     << QStringLiteral("1 END");
    QTest::newRow("second mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << QString(QChar(0xFEFF));
    QTest::newRow("Latin-1") << QByteArray("# caf\xE9\n1 END")
                             << QStringLiteral("# caf\u00E9\n1 END");
    QTest::newRow("line ends") << QByteArray("1 END\r\n2 END\r3 END\n\r\n")
                               << QStringLiteral("1 END\n2 END\n3 END\n\n");
}

// As the window's pane holds a file after opening it.
void TestChecker::programFileText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(grading::programFileText(bytes), text);
}

QTEST_GUILESS_MAIN(TestChecker)
#include "tst_checker.moc"
