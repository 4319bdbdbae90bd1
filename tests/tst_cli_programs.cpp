// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// pelmora-run and pelmora-check as scripts use them: lost output is never
// taken for success (each destination below loses it, and each program must
// say so and exit 74), and a file name that is not UTF-8 still opens.
class TestCliPrograms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lostOutput_data();
    void lostOutput();
    void closedPipeWithSigpipe();
    void namesThatAreNotUtf8();
    void replayFromBuildTree_data();
    void replayFromBuildTree();

private:
    QTemporaryDir dir_;
    QString smallFileSystem_; // full; empty when it could not be mounted
};

namespace {

enum class Destination { File, DevFull, Closed, ClosedPipe, FileSizeLimit, FullFileSystem };

const QString Source = QStringLiteral(PELMORA_SOURCE_DIR);

struct Ran {
    int exitCode = -1;
    int signal = 0;
    QByteArray err;
};

// Points standard output of this (child) process at the destination.
void redirect(Destination d, const QByteArray& file) {
    switch (d) {
    case Destination::DevFull:
        dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
        break;
    case Destination::Closed:
        close(STDOUT_FILENO);
        break;
    case Destination::ClosedPipe:
        break; // set up by the parent
    case Destination::FileSizeLimit: {
        dup2(open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
        break;
    }
    case Destination::File:
    case Destination::FullFileSystem:
        dup2(open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        break;
    }
}

// Runs program with arguments, passed byte for byte, from the source folder,
// its standard output sent to d, SIGPIPE set to sigpipe; its standard error
// and how it ended.
Ran run(const char* program, QByteArrayList arguments, Destination d, const QString& file,
        void (*sigpipe)(int) = SIG_IGN) {
    int err[2];
    int out[2];
    if (pipe(err) != 0 || pipe(out) != 0)
        qFatal("no pipe");
    close(out[0]); // no reader: writing into out fails
    arguments.prepend(program);
    std::vector<char*> argv;
    for (QByteArray& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray target = QFile::encodeName(file);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(PELMORA_SOURCE_DIR) != 0)
            _exit(126);
        dup2(err[1], STDERR_FILENO);
        dup2(out[1], STDOUT_FILENO);
        std::signal(SIGPIPE, sigpipe);
        redirect(d, target);
        execv(program, argv.data());
        _exit(127);
    }
    close(err[1]);
    close(out[1]);
    Ran ran;
    char buffer[4096];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;)
        ran.err.append(buffer, n);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        ran.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        ran.signal = WTERMSIG(status);
    return ran;
}

} // namespace

void TestCliPrograms::initTestCase() {
    // A 64 KB file system of its own, filled up: mounted when the test runs as root.
    const QString at = dir_.filePath(QStringLiteral("small"));
    QDir().mkpath(at);
    if (geteuid() != 0 ||
        mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0, "size=64k") != 0)
        return;
    smallFileSystem_ = at;
    QFile filler(at + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

void TestCliPrograms::cleanupTestCase() {
    if (!smallFileSystem_.isEmpty())
        umount2(QFile::encodeName(smallFileSystem_).constData(), MNT_DETACH);
}

void TestCliPrograms::lostOutput_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<Destination>("destination");
    const QByteArrayList run{"--registers", "2,3", "examples/addition.plm"};
    const QByteArrayList check{"exercises/addition.toml", "examples/addition.plm"};
    const QByteArrayList json = QByteArrayList{"--format", "json"} + check;
    const std::pair<const char*, Destination> destinations[] = {
        {"/dev/full", Destination::DevFull},
        {"closed", Destination::Closed},
        {"closed pipe", Destination::ClosedPipe},
        {"file size limit", Destination::FileSizeLimit},
        {"full file system", Destination::FullFileSystem}};
    for (const auto& [name, d] : destinations) {
        QTest::addRow("run, %s", name) << QStringLiteral(PELMORA_RUNNER) << run << d;
        QTest::addRow("run --help, %s", name)
            << QStringLiteral(PELMORA_RUNNER) << QByteArrayList{"--help"} << d;
        QTest::addRow("check, %s", name) << QStringLiteral(PELMORA_CHECKER) << check << d;
        QTest::addRow("check json, %s", name) << QStringLiteral(PELMORA_CHECKER) << json << d;
    }
}

void TestCliPrograms::lostOutput() {
    QFETCH(QString, program);
    QFETCH(QByteArrayList, arguments);
    QFETCH(Destination, destination);
    QString file = dir_.filePath(QStringLiteral("out"));
    if (destination == Destination::FullFileSystem) {
        if (smallFileSystem_.isEmpty())
            QSKIP("mounting a small file system needs root; the file size limit row covers this");
        file = smallFileSystem_ + QStringLiteral("/out");
    }
    if (destination == Destination::DevFull && !QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    const Ran ran = run(QFile::encodeName(program).constData(), arguments, destination, file);
    QCOMPARE(ran.signal, 0);
    QCOMPARE(ran.exitCode, 74);
    QVERIFY2(ran.err.contains(": cannot write the "), ran.err.constData());
}

// With SIGPIPE at its default, the signal ends the program, as the shell
// expects of every program in a pipeline.
void TestCliPrograms::closedPipeWithSigpipe() {
    const Ran ran =
        run(PELMORA_RUNNER, {"examples/addition.plm"}, Destination::ClosedPipe, {}, SIG_DFL);
    QCOMPARE(ran.signal, SIGPIPE);
}

// Latin-1 names, as old zip tools write them: the runner opens one named on
// its command line, the checker grades one in a folder and names on
// standard error what it does not check.
void TestCliPrograms::namesThatAreNotUtf8() {
    const QByteArray folder = QFile::encodeName(dir_.filePath(QStringLiteral("class")));
    QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
    const QByteArray latin1 = folder + "/Jos\xE9.plm";
    QFile::copy(Source + QStringLiteral("/examples/addition.plm"),
                QFile::decodeName(folder + "/anna.plm"));
    FILE* f = std::fopen(latin1.constData(), "w");
    QVERIFY(f);
    std::fputs("1 DEB 0 2 3\n2 INC 1 1\n3 END\n", f);
    std::fclose(f);
    QVERIFY(QFile(QFile::decodeName(folder + "/notes.txt")).open(QIODevice::WriteOnly));

    const QString out = dir_.filePath(QStringLiteral("out"));
    QCOMPARE(run(PELMORA_RUNNER, {latin1}, Destination::File, out).exitCode, 0);
    QCOMPARE(run(PELMORA_RUNNER, {folder + "/Jos\xE9x.plm"}, Destination::File, out).exitCode, 66);
    const QString report = dir_.filePath(QStringLiteral("report.csv"));
    const Ran check = run(PELMORA_CHECKER, {"--format", "csv", "exercises/addition.toml", folder},
                          Destination::File, report);
    QCOMPARE(check.exitCode, 0);
    QVERIFY2(check.err.endsWith("/class/notes.txt: not checked: not a .plm file\n"),
             check.err.constData());
    QFile csv(report);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.readAll().contains("/class/Jos\\xE9.plm,10,10,257,257,pass,"));
    QCOMPARE(::unlink(latin1.constData()), 0);
}

void TestCliPrograms::replayFromBuildTree_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("byName");
    QTest::newRow("the runner not on the PATH") << QStringLiteral("/usr/bin:/bin") << false;
    QTest::newRow("the runner on the PATH")
        << QFileInfo(QStringLiteral(PELMORA_RUNNER)).path() + QStringLiteral(":/usr/bin:/bin")
        << true;
}

// A replay command runs as printed: from a build tree the runner is named
// by its path, and by its name only where the shell finds this one.
void TestCliPrograms::replayFromBuildTree() {
    QFETCH(QString, path);
    QFETCH(bool, byName);
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), path);
    QProcess check;
    check.setProcessEnvironment(env);
    check.setWorkingDirectory(Source);
    check.start(QStringLiteral(PELMORA_CHECKER),
                {QStringLiteral("tests/check/addition.toml"),
                 QStringLiteral("tests/check/class/wrong_once.plm")});
    QVERIFY(check.waitForFinished());
    const QString out = QString::fromUtf8(check.readAllStandardOutput());
    const QString command = out.section(QStringLiteral("replay: "), 1).section(u'\n', 0, 0);
    QCOMPARE(command.startsWith(QStringLiteral("pelmora-run ")), byName);
    QProcess replay;
    replay.setProcessEnvironment(env);
    replay.setWorkingDirectory(Source);
    replay.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    QVERIFY(replay.waitForFinished());
    QCOMPARE(replay.exitCode(), 0);
    QVERIFY(replay.readAllStandardOutput().contains("registers: 0 1 "));
}

QTEST_GUILESS_MAIN(TestCliPrograms)
#include "tst_cli_programs.moc"
