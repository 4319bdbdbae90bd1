// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// Ctrl+C during a long check on a terminal: the progress bar's line is
// cleared before the program ends, interrupted as the shell expects.
class TestCheckInterrupt : public QObject {
    Q_OBJECT

private slots:
    void interruptClearsTheBar();
};

namespace {

// Reads what the terminal received until `until` holds, or it closes.
void readUntil(int terminal, QByteArray& seen, const QByteArray& until) {
    char buffer[4096];
    while (!seen.contains(until)) {
        pollfd p{terminal, POLLIN, 0};
        if (poll(&p, 1, 60000) <= 0)
            break;
        const ssize_t n = read(terminal, buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, n);
    }
}

} // namespace

void TestCheckInterrupt::interruptClearsTheBar() {
    // The largest exercise, and a submission that counts registers 7 to 9
    // down from 15 on every case, some 8000 steps: long enough for the bar,
    // which waits a second, however fast the runs are.
    QTemporaryDir dir;
    QFile ex(dir.filePath(QStringLiteral("largest.toml")));
    QVERIFY(ex.open(QIODevice::WriteOnly));
    ex.write("title = \"t\"\ntask = \"t\"\nsolution_text = \"1 END\"\n"
             "inputs = [0, 1, 2, 3, 4]\nstart = { r7 = 15, r8 = 15, r9 = 15 }\n"
             "compare = [0]\n");
    ex.close();
    QByteArray counter = "1 DEB 7 1 2\n2 DEB 8 10 3\n3 DEB 9 25 4\n4 END\n";
    for (int line = 10; line < 40; ++line)
        counter += QByteArray::number(line) + (line < 25 ? " INC 7 " : " INC 8 ") +
                   QByteArray::number(line == 24   ? 1
                                      : line == 39 ? 10
                                                   : line + 1) +
                   '\n';
    QFile program(dir.filePath(QStringLiteral("p.plm")));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write(counter);
    program.close();

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QCOMPARE(grantpt(master), 0);
    QCOMPARE(unlockpt(master), 0);
    const QByteArray terminalName = ptsname(master);
    const QByteArray exercise = QFile::encodeName(ex.fileName());
    const QByteArray submission = QFile::encodeName(program.fileName());
    const pid_t pid = fork();
    if (pid == 0) {
        const int terminal = open(terminalName.constData(), O_RDWR);
        dup2(terminal, STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        std::signal(SIGINT, SIG_DFL);
        execl(PELMORA_CHECKER, PELMORA_CHECKER, "--jobs", "1", exercise.constData(),
              submission.constData(), submission.constData(), submission.constData(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    QByteArray seen;
    readUntil(master, seen, "% of ");
    QVERIFY2(seen.contains("% of "), seen.constData());
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    readUntil(master, seen, "never");
    close(master);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGINT);
    QVERIFY2(seen.endsWith("\r\x1b[K"), seen.right(60).constData());
}

QTEST_GUILESS_MAIN(TestCheckInterrupt)
#include "tst_check_interrupt.moc"
