// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_source.h"

#include <QBuffer>
#include <QTest>

using pelmora::MaxProgramBytes;
using pelmora::ReadResult;

namespace {

// A stream that never ends, as /dev/zero or `yes` are; it counts what was taken.
class Endless : public QIODevice {
public:
    // Unbuffered, so every read reaches readData and `taken` counts exactly what the reader asked
    // for, with no read-ahead by QIODevice.
    Endless() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    // A sequential device has no size known up front, so a reader must find the limit by reading.
    bool isSequential() const override { return true; }
    qint64 taken = 0;

protected:
    // Every request is filled in full and 0 is never returned, so the stream never reports its
    // end.
    qint64 readData(char* data, qint64 maxSize) override {
        std::fill(data, data + maxSize, 'x');
        taken += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// A device whose reads fail.
class Broken : public QIODevice {
public:
    // The error string is set once; every read then returns -1.
    Broken() {
        open(QIODevice::ReadOnly);
        setErrorString(QStringLiteral("Input/output error"));
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

} // namespace

class TestProgramSource : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void endlessStreamIsCutAtLimit();
    void failedReadIsReported();
    void longestLine_data();
    void longestLine();
};

void TestProgramSource::sizes_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("whole");
    QTest::newRow("empty") << qint64(0) << true;
    QTest::newRow("small") << qint64(6) << true;
    // MaxProgramBytes itself is still read whole; one byte more is TooLarge.
    QTest::newRow("at the limit") << MaxProgramBytes << true;
    QTest::newRow("one byte over") << MaxProgramBytes + 1 << false;
    QTest::newRow("far over") << 2 * MaxProgramBytes << false;
}

void TestProgramSource::sizes() {
    QFETCH(qint64, size);
    QFETCH(bool, whole);
    QByteArray source(size, '1');
    QBuffer buffer(&source);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QByteArray bytes;
    QCOMPARE(pelmora::readProgramSource(buffer, bytes),
             whole ? ReadResult::Whole : ReadResult::TooLarge);
    // When the source is too large, exactly MaxProgramBytes + 1 bytes are kept: one byte past the
    // limit is enough to prove it.
    QCOMPARE(bytes.size(), whole ? size : MaxProgramBytes + 1);
}

void TestProgramSource::endlessStreamIsCutAtLimit() {
    Endless stream;
    QByteArray bytes;
    QCOMPARE(pelmora::readProgramSource(stream, bytes), ReadResult::TooLarge);
    // Even an endless source is asked for no more than one byte beyond the limit.
    QCOMPARE(stream.taken, MaxProgramBytes + 1);
}

void TestProgramSource::failedReadIsReported() {
    Broken device;
    QByteArray bytes;
    QCOMPARE(pelmora::readProgramSource(device, bytes), ReadResult::Failed);
    // The reader leaves the device's own error string in place.
    QCOMPARE(device.errorString(), QStringLiteral("Input/output error"));
}

// Every kind of line end the pane breaks a line at ends a line here.
void TestProgramSource::longestLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("longest");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("one line") << "1 END" << 5;
    QTest::newRow("the last line longest") << "1 END\n12 END" << 6;
    QTest::newRow("CR LF") << "1 INC 0 2\r\n2 END" << 9;
    QTest::newRow("CR alone") << "1 INC 0 2\r2 END" << 9;
    QTest::newRow("line separator") << QStringLiteral("1 END\u20282 INC 0 1") << 9;
    QTest::newRow("paragraph separator") << QStringLiteral("1 INC 0 1\u20292 END") << 9;
    // Lengths are counted in QString characters, so each tab counts as one: "\t\t1 END" is 7.
    QTest::newRow("a tab is a character") << "\t\t1 END" << 7;
}

void TestProgramSource::longestLine() {
    QFETCH(QString, text);
    QFETCH(int, longest);
    QCOMPARE(pelmora::longestLine(text), qsizetype(longest));
}

QTEST_APPLESS_MAIN(TestProgramSource)
#include "tst_program_source.moc"
