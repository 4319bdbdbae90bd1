// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_format.h"

#include <QTest>

using Encoding = pelmora::FileFormat::Encoding;

// Lets Encoding serve as a column type in the data tables.
Q_DECLARE_METATYPE(Encoding)

// How program files are read by every program, and written back by the window.
class TestFileFormat : public QObject {
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void writing_data();
    void writing();
};

// Each row gives the file's bytes, the format detected from them, and the text every program
// reads.
void TestFileFormat::reading_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << QByteArray("1 END\n") << Encoding::Utf8 << false << QByteArray("\n")
                           << QStringLiteral("1 END\n");
    // Empty bytes read as UTF-8 with no mark and "\n" as the line end.
    QTest::newRow("empty") << QByteArray() << Encoding::Utf8 << false << QByteArray("\n")
                           << QString();
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                              "1 END")
                                << Encoding::Utf8 << true << QByteArray("\n")
                                << QStringLiteral("1 END");
    // Only one leading mark is taken off; a second one stays in the text as U+FEFF.
    QTest::newRow("second UTF-8 mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << Encoding::Utf8 << true << QByteArray("\n")
        << QString(QChar(0xFEFF));
    // A lone 0xA0 cannot be UTF-8, so the file is taken as Latin-1.
    QTest::newRow("Latin-1 no-break space")
        << QByteArray("\xA0"
                      "1 END")
        << Encoding::Latin1 << false << QByteArray("\n") << QStringLiteral("\u00A01 END");
    // The line end recorded is the file's own CR LF, while the text gets "\n".
    QTest::newRow("Latin-1 comment")
        << QByteArray("# caf\xE9\r\n1 END") << Encoding::Latin1 << false << QByteArray("\r\n")
        << QStringLiteral("# caf\u00E9\n1 END");
    // The length is given because the bytes hold NULs, which would otherwise end the literal.
    QTest::newRow("UTF-16 little-endian")
        << QByteArray("\xFF\xFE"
                      "1\0 \0E\0N\0D\0\r\0\n\0",
                      16)
        << Encoding::Utf16LE << true << QByteArray("\r\n") << QStringLiteral("1 END\n");
    QTest::newRow("UTF-16 big-endian")
        << QByteArray("\xFE\xFF\0"
                      "1\0 \0E\0N\0D\0\r",
                      14)
        << Encoding::Utf16BE << true << QByteArray("\r") << QStringLiteral("1 END\n");
    QTest::newRow("UTF-16 beyond Latin-1")
        << QByteArray("\xFF\xFE#\0 \0\xAC\x20", 8) << Encoding::Utf16LE << true << QByteArray("\n")
        << QStringLiteral("# \u20AC");
    QTest::newRow("UTF-16 second mark is text")
        << QByteArray("\xFE\xFF\xFE\xFF") << Encoding::Utf16BE << true << QByteArray("\n")
        << QString(QChar(0xFEFF));
    // An odd byte left at the end of UTF-16 reads as U+FFFD.
    QTest::newRow("UTF-16 cut short")
        << QByteArray("\xFF\xFE"
                      "1\0 ",
                      5)
        << Encoding::Utf16LE << true << QByteArray("\n") << QStringLiteral("1\uFFFD");
    // A lone surrogate is kept as it is rather than replaced.
    QTest::newRow("UTF-16 lone surrogate kept")
        << QByteArray("\xFF\xFE\x00\xD8"
                      "1\0",
                      6)
        << Encoding::Utf16LE << true << QByteArray("\n") << QString(QChar(0xD800)) + u'1';
    QTest::newRow("UTF-16 mark alone")
        << QByteArray("\xFF\xFE") << Encoding::Utf16LE << true << QByteArray("\n") << QString();
    // The first line end found, here a lone CR, is the one recorded. Every CR, CR LF and LF
    // becomes "\n", so "\n\r\n" gives two line breaks.
    QTest::newRow("line ends") << QByteArray("1 END\r2 END\r\n3 END\n\r\n") << Encoding::Utf8
                               << false << QByteArray("\r")
                               << QStringLiteral("1 END\n2 END\n3 END\n\n");
}

// The text every program reads: the window's pane, the runner and the checker.
void TestFileFormat::reading() {
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(bool, mark);
    QFETCH(QByteArray, lineEnd);
    QFETCH(QString, text);
    const pelmora::FileFormat format = pelmora::detectFormat(bytes);
    QCOMPARE(format.encoding, encoding);
    QCOMPARE(format.byteOrderMark, mark);
    QCOMPARE(format.lineEnd, lineEnd);
    QCOMPARE(pelmora::programText(bytes), text);
}

// Each row gives the bytes whose format is used, the text to write, and the bytes it must come out
// as.
void TestFileFormat::writing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");

    const QByteArray le("\xFF\xFE"
                        "1\0 \0E\0N\0D\0\r\0\n\0",
                        16);
    QTest::newRow("UTF-16 little-endian unchanged") << le << QStringLiteral("1 END\n") << le;
    // The text's "\n" goes back out as the file's CR LF, and U+20AC as the little-endian pair AC
    // 20.
    QTest::newRow("UTF-16 little-endian beyond Latin-1")
        << le << QStringLiteral("1 END\n\u20AC") << le + QByteArray("\xAC\x20", 2);
    const QByteArray be("\xFE\xFF\0"
                        "1\0\n",
                        6);
    QTest::newRow("UTF-16 big-endian unchanged") << be << QStringLiteral("1\n") << be;
    // A text starting with U+FEFF is written after the mark, so reading it back takes off only the
    // mark.
    QTest::newRow("UTF-16 big-endian, text starting with a mark")
        << be << QStringLiteral("\uFEFF1\n")
        << QByteArray("\xFE\xFF\xFE\xFF\0"
                      "1\0\n",
                      8);
    const QByteArray lone("\xFF\xFE\x00\xD8"
                          "1\0",
                          6);
    QTest::newRow("UTF-16 lone surrogate kept") << lone << QString(QChar(0xD800)) + u'1' << lone;
    // A Latin-1 file stays Latin-1 when written back.
    QTest::newRow("Latin-1 kept") << QByteArray("# caf\xE9") << QStringLiteral("# caf\u00E9!")
                                  << QByteArray("# caf\xE9!");
}

// Written in the file's own format, the text reads back as itself.
void TestFileFormat::writing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    pelmora::FileFormat format = pelmora::detectFormat(bytes);
    QCOMPARE(pelmora::encodeText(text, format), written);
    // Reading the written bytes must give back the same text.
    QCOMPARE(pelmora::programText(written), text);
}

QTEST_GUILESS_MAIN(TestFileFormat)
#include "tst_file_format.moc"
