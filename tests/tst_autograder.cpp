// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The autograders pelmora-check writes, run as each platform runs them,
// in a folder standing for the platform's root.
class TestAutograder : public QObject {
    Q_OBJECT

private slots:
    void grades_data();
    void grades();
    void setupInstallsOnlyThePackage_data();
    void setupInstallsOnlyThePackage();
    void refusals_data();
    void refusals();
};

namespace {

const QString Source = QStringLiteral(PELMORA_SOURCE_DIR);
const QString Checker = QStringLiteral(PELMORA_CHECKER);

// Creates the parent folders first, then writes the whole text. A failing QVERIFY or QCOMPARE here
// returns from this helper only; the test records the failure, but the caller goes on.
void writeFile(const QString& path, const QByteArray& text, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(text), text.size());
    // Adding the owner execute bit lets the fake tools written this way be run straight from PATH.
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// Runs pelmora-check from the source tree.
QProcess* checker(const QStringList& arguments) {
    // The caller owns the returned process, and the tests hold it in a std::unique_ptr. Because of
    // the working directory, relative exercise paths such as tests/check/addition.toml resolve
    // against the source tree.
    auto* p = new QProcess;
    p->setWorkingDirectory(Source);
    p->start(Checker, arguments);
    p->waitForFinished();
    return p;
}

// Copies the folder's files below to, as a platform unpacks them.
void copyTree(const QString& from, const QString& to) {
    const QDir dir(from);
    // Recurses into subfolders. A folder is only created when a file is copied into it, so an
    // empty subfolder gets no folder in the copy.
    for (const QFileInfo& e : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (e.isDir()) {
            copyTree(e.filePath(), to + u'/' + e.fileName());
            continue;
        }
        QDir().mkpath(to);
        QVERIFY(QFile::copy(e.filePath(), to + u'/' + e.fileName()));
    }
}

// Returns the current environment with PELMORA_GRADER_ROOT pointing at the folder that stands for
// the platform root. The given folder is put in front of PATH, so programs there are found before
// the system's; the ':' separator follows Unix PATH rules.
QProcessEnvironment withRoot(const QString& root, const QString& path) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PELMORA_GRADER_ROOT"), root);
    env.insert(QStringLiteral("PATH"), path + u':' + env.value(QStringLiteral("PATH")));
    return env;
}

// The same adder the breakpoint tests use: it adds register 0 into register 1 and is expected to
// earn full marks.
const QByteArray RightAdder = "1 DEB 0 2 3\n2 INC 1 1\n3 END\n";

} // namespace

void TestAutograder::grades_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<bool>("gradable");
    QTest::addColumn<double>("score");
    for (const char* platform : {"gradescope", "prairielearn"}) {
        const bool pl = QByteArray(platform) == "prairielearn";
        // The PrairieLearn score is the Gradescope score divided by four: a right program scores
        // 4.0 against 1.0, and the once-wrong one 3.76 against 3.76 / 4 = 0.94.
        QTest::addRow("%s, right", platform) << platform << RightAdder << true << (pl ? 1.0 : 4.0);
        QTest::addRow("%s, wrong once", platform)
            << platform
            << QByteArray("1 DEB 0 2 4\n2 INC 1 3\n3 DEB 0 2 7\n4 DEB 1 5 6\n5 INC 1 7\n"
                          "6 INC 1 7\n7 END\n")
            << true << (pl ? 0.94 : 3.76);
        // An unparsable program scores 0 on both platforms. The gradable column is false only for
        // PrairieLearn, and the Gradescope value is never checked.
        QTest::addRow("%s, cannot be parsed", platform)
            << platform << QByteArray("1 DEB 0 2\n") << !pl << 0.0;
    }
}

// The written grading script turns a submission into the results file.
void TestAutograder::grades() {
    QFETCH(QString, platform);
    QFETCH(QByteArray, program);
    QFETCH(bool, gradable);
    QFETCH(double, score);
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written"));
    writeFile(dir.filePath(QStringLiteral("pelmora_1.0_amd64.deb")), "package");
    std::unique_ptr<QProcess> make(checker(
        {QStringLiteral("--autograder"), platform, QStringLiteral("tests/check/addition.toml"),
         QStringLiteral("--package"), dir.filePath(QStringLiteral("pelmora_1.0_amd64.deb")),
         QStringLiteral("-o"), written}));
    QCOMPARE(make->exitCode(), 0);
    const QString root = dir.filePath(QStringLiteral("root"));
    const bool gradescope = platform == u"gradescope";
    QString script;
    // Gradescope gets the whole written folder as source, with the submission beside it.
    // PrairieLearn gets only the written tests folder, with the submission in student. Both
    // layouts sit under root, which the scripts reach through PELMORA_GRADER_ROOT.
    if (gradescope) {
        copyTree(written, root + QStringLiteral("/source"));
        writeFile(root + QStringLiteral("/submission/addition.plm"), program);
        script = root + QStringLiteral("/source/run_autograder");
    } else {
        copyTree(written + QStringLiteral("/tests"), root + QStringLiteral("/tests"));
        writeFile(root + QStringLiteral("/student/addition.plm"), program);
        script = root + QStringLiteral("/tests/run.sh");
    }
    QProcess run;
    // The checker's own folder goes first on PATH, so the scripts run the pelmora-check under
    // test.
    run.setProcessEnvironment(withRoot(root, QFileInfo(Checker).path()));
    // Running through /bin/sh does not depend on the copied script keeping its execute bit.
    run.start(QStringLiteral("/bin/sh"), {script});
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.exitCode(), 0);
    QFile results(root + QStringLiteral("/results/results.json"));
    QVERIFY(results.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(results.readAll()).object();
    // QCOMPARE on doubles is a fuzzy comparison, so values like 3.76 and 0.94 need not match
    // exactly in binary.
    QCOMPARE(json[u"score"].toDouble(), score);
    if (!gradescope)
        QCOMPARE(json[u"gradable"].toBool(), gradable);
}

void TestAutograder::setupInstallsOnlyThePackage_data() {
    QTest::addColumn<QByteArray>("candidate");
    QTest::addColumn<int>("exit");
    // The fake apt-cache reports this string as the candidate version; only the Qt 6.4 row lets
    // setup.sh go on to install.
    QTest::newRow("Qt 6.4 (Debian 12)") << QByteArray("6.4.2+dfsg-21") << 0;
    QTest::newRow("Qt 6.2 (Ubuntu 22.04)") << QByteArray("6.2.4+dfsg-2ubuntu1") << 1;
    QTest::newRow("no Qt 6") << QByteArray("(none)") << 1;
}

// setup.sh installs the package it came with, and nothing else; on an image
// without Qt 6.4 it says which image to choose and installs nothing.
void TestAutograder::setupInstallsOnlyThePackage() {
    QFETCH(QByteArray, candidate);
    QFETCH(int, exit);
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("pelmora_1.0_amd64.deb"));
    writeFile(package, "package");
    const QString written = dir.filePath(QStringLiteral("written"));
    std::unique_ptr<QProcess> make(
        checker({QStringLiteral("--autograder"), QStringLiteral("gradescope"),
                 QStringLiteral("exercises/addition.toml"), QStringLiteral("--package"), package,
                 QStringLiteral("-o"), written}));
    QCOMPARE(make->exitCode(), 0);
    const QString fake = dir.filePath(QStringLiteral("bin"));
    const QString log = dir.filePath(QStringLiteral("apt.log"));
    // The fake apt-get installs nothing; it appends each call's arguments to apt.log as one line.
    writeFile(fake + QStringLiteral("/apt-get"),
              "#!/bin/sh\necho \"apt-get $*\" >> '" + log.toUtf8() + "'\n", true);
    // The fake apt-cache prints its second argument followed by a colon, then an Installed line of
    // (none) and a Candidate line with the row's version.
    writeFile(fake + QStringLiteral("/apt-cache"),
              "#!/bin/sh\necho \"$2:\"\necho \"  Installed: (none)\"\necho \"  Candidate: " +
                  candidate + "\"\n",
              true);
    QProcess run;
    // The fake folder goes first on PATH, so setup.sh runs these scripts instead of the system's
    // apt tools.
    run.setProcessEnvironment(withRoot(dir.path(), fake));
    run.start(QStringLiteral("/bin/sh"), {written + QStringLiteral("/setup.sh")});
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.exitCode(), exit);
    QFile calls(log);
    QVERIFY(calls.open(QIODevice::ReadOnly));
    // apt-get update is expected in every row. The install of the package copied into the written
    // folder is expected only when setup.sh succeeds; QFile::encodeName gives its path as the
    // bytes the shell logged. On failure, the error output must name Ubuntu 24.04 instead.
    QByteArrayList expected{"apt-get update"};
    if (exit == 0)
        expected << "apt-get install -y --no-install-recommends " + QFile::encodeName(written) +
                        "/pelmora_1.0_amd64.deb";
    else
        QVERIFY(run.readAllStandardError().contains("Ubuntu 24.04"));
    // Every logged line ends in a newline, so splitting leaves an empty last element, which the
    // appended empty QByteArray matches. Any extra apt-get call fails the comparison.
    QCOMPARE(calls.readAll().split('\n'), expected << QByteArray());
}

void TestAutograder::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("message");
    // DEB and DIR are placeholders that refusals() replaces with the package file and the
    // temporary folder.
    const QString ex = QStringLiteral("exercises/addition.toml");
    QTest::newRow("no package") << QStringList{"--autograder", "gradescope", ex, "-o", "DIR"} << 64
                                << "--autograder needs --package FILE and --output DIR";
    QTest::newRow("another platform")
        << QStringList{"--autograder", "moodle", ex, "--package", "DEB", "-o", "DIR"} << 64
        << "--autograder: use gradescope or prairielearn";
    QTest::newRow("package missing")
        << QStringList{"--autograder", "gradescope", ex,       "--package",
                       "DIR/none.deb", "-o",         "DIR/out"}
        << 66 << "DIR/none.deb: no such package file";
    // DIR already holds p.deb when the checker runs, so using it as the output folder is refused.
    QTest::newRow("folder not empty")
        << QStringList{"--autograder", "gradescope", ex, "--package", "DEB", "-o", "DIR"} << 64
        << "DIR: the folder is not empty";
    // The expected message is empty, so for an exercise that fails validation only the exit code
    // is checked.
    QTest::newRow("invalid exercise")
        << QStringList{"--autograder", "gradescope", "tests/check/invalid/looping_solution.toml",
                       "--package",    "DEB",        "-o",
                       "DIR/out"}
        << 2 << "";
}

// Nothing is written over a teacher's files or from an exercise that is not sound.
void TestAutograder::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exit);
    QFETCH(QString, message);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("p.deb")), "package");
    for (QString& a : arguments)
        a.replace(QStringLiteral("DEB"), dir.filePath(QStringLiteral("p.deb")))
            .replace(QStringLiteral("DIR"), dir.path());
    std::unique_ptr<QProcess> make(checker(arguments));
    QCOMPARE(make->exitCode(), exit);
    const QString err = QString::fromUtf8(make->readAllStandardError());
    // Only a DIR followed by / or : is replaced in the expected message, and the lookahead leaves
    // that character in place; DIR/none.deb becomes the temporary path followed by /none.deb.
    const QRegularExpression folder(QStringLiteral("DIR(?=[/:])"));
    QVERIFY2(err.contains(QString(message).replace(folder, dir.path())), qPrintable(err));
    // No refusal may leave an out folder behind, including the rows whose output is DIR/out.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out"))));
}

QTEST_GUILESS_MAIN(TestAutograder)
#include "tst_autograder.moc"
