// SPDX-License-Identifier: GPL-3.0-or-later
#include "parser.h"

#include <QTest>

using pelmora::Fault;

class TestParser : public QObject {
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
    void storesInstructions();
    void keepsLinesBeforeFault();
    void tokensGrowWithoutLimit();
    void string2Num_data();
    void string2Num();
    void breakDigits_data();
    void breakDigits();
};

void TestParser::faults_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fault>("code");
    QTest::addColumn<int>("line");

    QTest::newRow("empty") << "" << Fault::None << 0;
    QTest::newRow("blanks") << "    " << Fault::None << 0;
    QTest::newRow("comments and empty lines") << "# a\n\n   # b\r\n" << Fault::None << 0;
    QTest::newRow("lower-case end") << "1 end" << Fault::None << 0;
    QTest::newRow("mixed-case end") << "1 End" << Fault::None << 0;
    // INC reads register 2, then meets the line end where its target line should be.
    QTest::newRow("line end where target expected")
        << "1 INC 2\n2 END" << Fault::InvalidArgument << 0;
    QTest::newRow("missing register at end") << "1 INC" << Fault::ValidRegisterExpected << 0;
    QTest::newRow("line number only") << "5" << Fault::InvalidOperation << 0;
    QTest::newRow("line number then comment") << "5 # note" << Fault::InvalidOperation << 0;
    QTest::newRow("word as line number") << "x END" << Fault::LineNumberExpected << 0;
    QTest::newRow("signed line number") << "-1 END" << Fault::LineNumberExpected << 0;
    // Line numbers run from 0 to 255. A sign, a word or any larger value, however many digits it
    // has, is a LineNumberExpected fault.
    QTest::newRow("line number above 255") << "256 END" << Fault::LineNumberExpected << 0;
    QTest::newRow("huge line number") << "99999999999 END" << Fault::LineNumberExpected << 0;
    QTest::newRow("line 255") << "255 END" << Fault::None << 0;
    QTest::newRow("too many arguments") << "1 END 2" << Fault::TooManyArguments << 0;
    QTest::newRow("duplicate on fourth line") << "1 END\n\n\n1 END" << Fault::DuplicateLine << 3;
    // # starts a comment only after a blank; when joined to a word, it makes that word an invalid
    // argument.
    QTest::newRow("hash inside word") << "1 INC 0 2#c\n2 END" << Fault::InvalidArgument << 0;
    QTest::newRow("comment after blank") << "1 INC 0 2 #c\n2 END" << Fault::None << 0;
    // Only a space separates words: a tab joins "1" and "END" into one word that is not a line
    // number.
    QTest::newRow("tab joins words") << "1\tEND" << Fault::LineNumberExpected << 0;
    QTest::newRow("crlf is one line end")
        << "1 END\r\n2 END\r\nx" << Fault::LineNumberExpected << 2;
    QTest::newRow("lone cr ends a line") << "1 END\r2 END\rx" << Fault::LineNumberExpected << 2;
    QTest::newRow("lf cr is two line ends")
        << "1 END\n\r2 END\nx" << Fault::LineNumberExpected << 3;
    QTest::newRow("cr cr lf is two line ends") << "1 END\r\r\nx" << Fault::LineNumberExpected << 2;
    QTest::newRow("blank between cr and lf") << "1 END\r \nx" << Fault::LineNumberExpected << 2;
    QTest::newRow("bad operand before duplicate")
        << "1 END\n1 INC x 1" << Fault::ValidRegisterExpected << 1;
    QTest::newRow("bad second target") << "1 DEB 0 1 y" << Fault::InvalidArgument << 0;
    QTest::newRow("marker word is a line end")
        << "1 INC 0 nlcr9754367899 2" << Fault::InvalidArgument << 0;
    QTest::newRow("leading zeros") << "007 END" << Fault::None << 0;
    QTest::newRow("no-break space is part of a word")
        << QString("1\u00a0END") << Fault::LineNumberExpected << 0;
}

// Each row parses into a fresh State, and both the fault code and the reported line must match.
void TestParser::faults() {
    QFETCH(QString, text);
    QFETCH(Fault, code);
    QFETCH(int, line);
    pelmora::State s;
    const error e = parser::ParseString(s, text);
    QCOMPARE(e.error_code, code);
    QCOMPARE(e.line, line);
}

void TestParser::storesInstructions() {
    pelmora::State s;
    // Slot 9 is filled beforehand. Parsing resets the opcode of each slot the text doesn't set,
    // but leaves that slot's other fields as they were.
    s.Program[9] = Instruction{opcode::END, 7, 7, 7};
    // Lines may come in any order, keywords in lower case, with a leading blank, a trailing blank
    // and a trailing comment.
    const error e = parser::ParseString(s, u"3 END # done\n1 inc 0 3\n 2 DEB 4 1 3 ");
    QCOMPARE(e.error_code, Fault::None);
    QCOMPARE(s.Program[9].OpCode, opcode::Empty);
    QCOMPARE(s.Program[9].Register, 7); // only the opcode is cleared
    QCOMPARE(s.Program[3].OpCode, opcode::END);
    QCOMPARE(s.Program[1].OpCode, opcode::INC);
    QCOMPARE(s.Program[1].Register, 0);
    QCOMPARE(s.Program[1].Line1, 3);
    QCOMPARE(s.Program[2].OpCode, opcode::DEB);
    QCOMPARE(s.Program[2].Register, 4);
    QCOMPARE(s.Program[2].Line1, 1);
    QCOMPARE(s.Program[2].Line2, 3);
    QCOMPARE(s.lenProgPointers, 0); // the verifier builds the list
}

void TestParser::keepsLinesBeforeFault() {
    pelmora::State s;
    const error e = parser::ParseString(s, u"1 INC 0 2\n2 END 9\n3 END");
    QCOMPARE(e.error_code, Fault::TooManyArguments);
    QCOMPARE(e.line, 1);
    QCOMPARE(s.Program[1].OpCode, opcode::INC);
    QCOMPARE(s.Program[2].OpCode, opcode::END); // stored before the fault was seen
    QCOMPARE(s.Program[3].OpCode, opcode::Empty);
}

void TestParser::tokensGrowWithoutLimit() {
    QString text;
    for (int L = 0; L < 256; ++L)
        text +=
            QStringLiteral("%1 INC 0 %2 # step %1 of a long program\n").arg(L).arg((L + 1) % 256);
    pelmora::State s;
    QCOMPARE(parser::ParseString(s, text).error_code, Fault::None);
    QCOMPARE(s.Program[255].Line1, 0);
}

// An empty or tab-only word gives 0 and surrounding tabs are trimmed. A sign, a letter, a
// non-ASCII digit such as Arabic-Indic three, or a value past 2147483647 gives -1. Leading zeros
// never overflow.
void TestParser::string2Num_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("tabs trimmed") << "\t12\t" << 12;
    QTest::newRow("only a tab") << "\t" << 0;
    QTest::newRow("letter") << "1a" << -1;
    QTest::newRow("sign") << "+1" << -1;
    QTest::newRow("int max") << "2147483647" << 2147483647;
    QTest::newRow("int max plus one") << "2147483648" << -1;
    QTest::newRow("many digits") << "000000000000000000001" << 1;
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << -1;
}

void TestParser::string2Num() {
    QFETCH(QString, word);
    QFETCH(int, value);
    QCOMPARE(parser::String2Num(word), value);
}

// Only the last two decimal digits are kept: 123 gives tens 2 and units 3, and 255 gives 5 and 5,
// with the hundreds dropped.
void TestParser::breakDigits_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("units");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("9") << 9 << 0 << 9;
    QTest::newRow("10") << 10 << 1 << 0;
    QTest::newRow("123") << 123 << 2 << 3;
    QTest::newRow("255") << 255 << 5 << 5;
}

void TestParser::breakDigits() {
    QFETCH(int, n);
    QFETCH(int, tens);
    QFETCH(int, units);
    const Duce d = ::breakDigits(n);
    QCOMPARE(d.first, tens);
    QCOMPARE(d.second, units);
}

QTEST_GUILESS_MAIN(TestParser)
#include "tst_parser.moc"
