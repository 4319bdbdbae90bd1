// SPDX-License-Identifier: GPL-3.0-or-later
#include "parser.h"
#include "verifier.h"

#include <QTest>

using pelmora::Fault;

// Each data row gives a program text, the fault the verifier must return for it and the expected
// position; the other two tests check the ascending list of used lines that verification leaves in
// the state.
class TestVerifier : public QObject {
    Q_OBJECT

private slots:
    void verify_data();
    void verify();
    void listsUsedLinesInOrder();
    void rebuildsListEvenOnFault();
};

void TestVerifier::verify_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fault>("code");
    QTest::addColumn<int>("position");

    QTest::newRow("only comments") << "# nothing here" << Fault::EmptyProgram << 0;
    QTest::newRow("one END") << "1 END" << Fault::None << 0;
    QTest::newRow("no line 1") << "5 END" << Fault::None << 0;
    QTest::newRow("jump to undefined line") << "1 INC 0 2" << Fault::InvalidArgument << 0;
    QTest::newRow("jump above 255") << "1 INC 0 300\n2 END" << Fault::InvalidArgument << 0;
    QTest::newRow("jump to own line") << "1 INC 0 1" << Fault::None << 0;
    QTest::newRow("register 9") << "1 INC 9 2\n2 END" << Fault::None << 0;
    QTest::newRow("register 10") << "1 INC 10 2\n2 END" << Fault::ValidRegisterExpected << 0;
    QTest::newRow("DEB second target missing")
        << "1 DEB 0 1 4\n2 END" << Fault::InvalidArgument << 0;
    QTest::newRow("DEB register 12") << "1 DEB 12 1 2\n2 END" << Fault::ValidRegisterExpected << 0;
    // One line holds both a bad target and a bad register; the target fault is the one reported.
    QTest::newRow("bad jump before bad register") << "1 INC 10 9" << Fault::InvalidArgument << 0;
    QTest::newRow("lowest line reported")
        << "7 INC 0 99\n1 END\n3 INC 11 1" << Fault::ValidRegisterExpected << 1;
}

void TestVerifier::verify() {
    QFETCH(QString, text);
    QFETCH(Fault, code);
    QFETCH(int, position);
    pelmora::State s;
    // Parsing must succeed first, so a failing row can only come from the verifier.
    QCOMPARE(parser::ParseString(s, text).error_code, Fault::None);
    const error e = parser::VerifyProg(s);
    QCOMPARE(e.error_code, code);
    QCOMPARE(e.line, position);
}

void TestVerifier::listsUsedLinesInOrder() {
    pelmora::State s;
    parser::ParseString(s, u"200 END\n3 INC 0 200\n0 DEB 1 3 200");
    QCOMPARE(parser::VerifyProg(s).error_code, Fault::None);
    QCOMPARE(s.lenProgPointers, 3);
    QCOMPARE(s.ProgPointers[0], 0);
    QCOMPARE(s.ProgPointers[1], 3);
    QCOMPARE(s.ProgPointers[2], 200);
}

void TestVerifier::rebuildsListEvenOnFault() {
    pelmora::State s;
    parser::ParseString(s, u"1 END\n2 END\n3 END");
    parser::VerifyProg(s);
    parser::ParseString(s, u"4 INC 0 9");
    QCOMPARE(parser::VerifyProg(s).error_code, Fault::InvalidArgument);
    QCOMPARE(s.lenProgPointers, 1);
    QCOMPARE(s.ProgPointers[0], 4);
}

QTEST_GUILESS_MAIN(TestVerifier)
#include "tst_verifier.moc"
