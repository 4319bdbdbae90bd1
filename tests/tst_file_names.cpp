// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// File names held by their bytes: decoded without loss, shown escaped, opened as stored.
class TestFileNames : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void opensByBytes();
    void refusesWhatIsNoFile();
    void absoluteInFolderNotInUtf8();
};

// "shown" escapes bytes that are not valid UTF-8 as \xHH, escapes control characters too, and
// doubles backslashes; "readable" escapes only the invalid bytes.
void TestFileNames::roundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("readable"); // in a window: only the bytes escaped
    QTest::newRow("ASCII") << QByteArray("class/anna.plm") << QStringLiteral("class/anna.plm")
                           << QStringLiteral("class/anna.plm");
    QTest::newRow("UTF-8") << QByteArray("Jos\xC3\xA9.plm") << QStringLiteral("Jos\u00E9.plm")
                           << QStringLiteral("Jos\u00E9.plm");
    // A lone 0xE9 is not UTF-8, so it is escaped, not read as Latin-1.
    QTest::newRow("Latin-1") << QByteArray("Jos\xE9.plm") << QStringLiteral("Jos\\xE9.plm")
                             << QStringLiteral("Jos\\xE9.plm");
    QTest::newRow("cut UTF-8") << QByteArray("a\xC3") << QStringLiteral("a\\xC3")
                               << QStringLiteral("a\\xC3");
    // An overlong two-byte form is escaped byte by byte.
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << QStringLiteral("\\xC0\\xAF")
                              << QStringLiteral("\\xC0\\xAF");
    // A surrogate encoded in UTF-8 is escaped too.
    QTest::newRow("surrogate in UTF-8")
        << QByteArray("\xED\xB3\xA9") << QStringLiteral("\\xED\\xB3\\xA9")
        << QStringLiteral("\\xED\\xB3\\xA9");
    QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80")
                                << QString::fromUtf8("\xF0\x9F\x98\x80")
                                << QString::fromUtf8("\xF0\x9F\x98\x80");
    // ESC and the newline are escaped when shown, but kept in the readable form.
    QTest::newRow("control characters")
        << QByteArray("red\x1B[31m\nx") << QStringLiteral("red\\x1B[31m\\x0Ax")
        << QStringLiteral("red\x1B[31m\nx");
    // The backslash is doubled when shown, so it cannot be mistaken for the start of an escape.
    QTest::newRow("backslash") << QByteArray("a\\b.plm") << QStringLiteral("a\\\\b.plm")
                               << QStringLiteral("a\\b.plm");
}

void TestFileNames::roundTrip() {
    QFETCH(QByteArray, bytes);
    const QString name = pelmora::fileNameFromBytes(bytes);
    // Whatever the bytes, turning the name back into bytes gives them unchanged.
    QCOMPARE(pelmora::fileNameBytes(name), bytes);
    QTEST(pelmora::shownFileName(name), "shown");
    QTEST(pelmora::readableFileName(name), "readable");
}

void TestFileNames::opensByBytes() {
    QTemporaryDir dir;
    // The file is made with fopen, from raw bytes holding 0xE9.
    const QByteArray path = QFile::encodeName(dir.path()) + "/Jos\xE9.plm";
    FILE* f = std::fopen(path.constData(), "w");
    QVERIFY(f);
    std::fputs("1 END\n", f);
    std::fclose(f);
    QFile file;
    QString reason;
    QVERIFY2(pelmora::openForReading(pelmora::fileNameFromBytes(path),
                                     pelmora::FileKinds::RegularOnly, file, reason),
             qPrintable(reason));
    QCOMPARE(file.readAll(), QByteArray("1 END\n"));
    // QTemporaryDir cannot remove what it cannot name.
    QVERIFY(::unlink(path.constData()) == 0);
}

void TestFileNames::refusesWhatIsNoFile() {
    QTemporaryDir dir;
    QFile file;
    QString reason;
    // AnyButFolder still refuses a folder. /dev/null is refused by RegularOnly but accepted by
    // AnyButFolder.
    QVERIFY(!pelmora::openForReading(dir.path(), pelmora::FileKinds::AnyButFolder, file, reason));
    QCOMPARE(reason, QStringLiteral("is a folder"));
    QVERIFY(!pelmora::openForReading(QStringLiteral("/dev/null"), pelmora::FileKinds::RegularOnly,
                                     file, reason));
    QCOMPARE(reason, QStringLiteral("not a regular file"));
    QVERIFY(pelmora::openForReading(QStringLiteral("/dev/null"), pelmora::FileKinds::AnyButFolder,
                                    file, reason));
}

// A relative name is taken from the working folder by the folder's bytes.
void TestFileNames::absoluteInFolderNotInUtf8() {
    QTemporaryDir dir;
    // The folder name holds 0xE9, so it cannot be spelled as UTF-8.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/caf\xE9";
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    const QByteArray before = QFile::encodeName(QDir::currentPath());
    QVERIFY(::chdir(folder.constData()) == 0);
    const QString absolute = pelmora::absoluteFileName(QStringLiteral("./sub/../prog.plm"));
    // The working folder is restored right after the call, before any check that could end the
    // test early and leave it changed.
    QVERIFY(::chdir(before.constData()) == 0);
    // QTemporaryDir cannot remove what it cannot name.
    QVERIFY(::rmdir(folder.constData()) == 0);
    // The absolute name is built from the folder's bytes. "./sub/../" collapses even though sub
    // does not exist.
    QCOMPARE(pelmora::fileNameBytes(absolute), folder + "/prog.plm");
    QCOMPARE(pelmora::absoluteFileName(QStringLiteral("/tmp/./a.plm")),
             QStringLiteral("/tmp/a.plm"));
}

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_file_names.moc"
