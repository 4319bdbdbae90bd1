// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_fixture.h"

#include <QMap>
#include <QSignalSpy>

// The program listing: rows as glyphs, scrolling and the highlight.
class TestListing : public QObject {
    Q_OBJECT

private slots:
    // Checks the program listing through the panel's own widgets: row reads a row back as text
    // from the template each of its eight cells shows, so expectations are written as glyph names.
    // Programs come from numbered, a chain of INC lines ending in END, and reach the panel through
    // load, Run or Reset. Scrolling is measured through the model's Deviation, the rows the
    // listing has moved down, and max_dev, the most it can move. The highlight is measured through
    // starred glyphs and litLine. A new Panel for each test keeps the scroll position and the
    // highlight from carrying over.
    void init() { p = std::make_unique<Panel>(); }
    void cleanup() { p.reset(); }

    void rows_data();
    void rows();
    void thirteenLinesScroll();
    void twelveLinesDoNotScroll();
    void selectionScrollsTheFewestRows();
    void scrollStepRemovesHighlight();
    void lineNotInListingDrawsNothing();
    void resetFitsTheScrollRange_data();
    void resetFitsTheScrollRange();
    void scrollButtonAtItsLimit();
    void litLineFollowsTheHighlight();

private:
    // The row's eight cells, left to right: "_" a blank digit place, "-" the
    // no-operation glyph, a digit or an operation; highlighted glyphs end in
    // "*".
    QString row(int r);
    // Loads the pane's text without running, as Reset does.
    void load(const QString& text);
    QString numbered(int lines);

    std::unique_ptr<Panel> p;
};

QString TestListing::row(int r) {
    panel::frmMain& w = p->w();
    QMap<const panel::Canvas*, QString> glyph;
    glyph[w.imgNone()] = "_";
    glyph[w.imgNoOp()] = "-";
    // h 0 builds the plain glyph set and h 1 the highlighted one; imgLCD holds the plain digits at
    // 0 to 9 and the highlighted ones at 10 to 19.
    for (int h = 0; h < 2; ++h) {
        const QString mark = h ? "*" : "";
        glyph[w.imgINC(h)] = "INC" + mark;
        glyph[w.imgDEB(h)] = "DEB" + mark;
        glyph[w.imgEND(h)] = "END" + mark;
        for (int d = 0; d < 10; ++d)
            glyph[w.imgLCD(10 * h + d)] = QString::number(d) + mark;
    }
    QStringList cells;
    for (panel::Canvas* cell : {w.imgLine0(r), w.imgLine1(r), w.imgOp(r), w.imgReg(r), w.imgLP0(r),
                                w.imgLP1(r), w.imgLN0(r), w.imgLN1(r)}) {
        // Equal cacheKeys mean the cell shares the template's pixmap data; a cell drawn any other
        // way gets "!", and a template missing from the map reads as "?".
        const bool shared =
            cell->picture().cacheKey() == cell->shownTemplate()->picture().cacheKey();
        cells << glyph.value(cell->shownTemplate(), "?") + (shared ? "" : "!");
    }
    return cells.join(' ');
}

void TestListing::load(const QString& text) {
    p->type(text);
    // An empty status afterwards means the load succeeded.
    p->w().btnReset_click();
    QCOMPARE(p->w().Status()->text(), QString());
}

QString TestListing::numbered(int lines) {
    QStringList text;
    // Each line but the last goes on to the next: numbered(3) is "1 INC 0 2", "2 INC 0 3", "3
    // END".
    for (int i = 1; i < lines; ++i)
        text << QStringLiteral("%1 INC 0 %2").arg(i).arg(i + 1);
    text << QStringLiteral("%1 END").arg(lines);
    return text.join('\n');
}

void TestListing::rows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("row0");

    QTest::newRow("line 7") << "7 END"
                            << "_ 7 END _ _ _ _ _";
    // Line numbers take two cells: 10 shows 1 0, 7 a blank and 7, 123 only its last two digits,
    // and 205 a blank where its tens digit 0 would be.
    QTest::newRow("line 10") << "10 END"
                             << "1 0 END _ _ _ _ _";
    QTest::newRow("line 0") << "0 END"
                            << "_ 0 END _ _ _ _ _";
    QTest::newRow("line 123") << "123 END"
                              << "2 3 END _ _ _ _ _";
    QTest::newRow("line 205") << "205 END"
                              << "_ 5 END _ _ _ _ _";
    QTest::newRow("INC to a two-digit line") << "1 INC 3 12\n12 END"
                                             << "_ 1 INC 3 1 2 _ _";
    QTest::newRow("INC to a one-digit line") << "1 INC 3 4\n4 END"
                                             << "_ 1 INC 3 _ 4 _ _";
    // DEB's first target fills the LP cells and its branch target the LN cells; a one-digit target
    // leaves its first place blank.
    QTest::newRow("DEB") << "1 DEB 0 2 15\n2 END\n15 END"
                         << "_ 1 DEB 0 _ 2 1 5";
}

void TestListing::rows() {
    QFETCH(QString, text);
    QFETCH(QString, row0);
    load(text);
    QCOMPARE(row(0), row0);
    // The last row, with no line to show, has blank places and the no-operation glyph in its
    // operation cell.
    QCOMPARE(row(11), QStringLiteral("_ _ - _ _ _ _ _"));
}

void TestListing::thirteenLinesScroll() {
    panel::frmMain& w = p->w();
    p->type(numbered(13));
    p->press(w.btnRun1());
    w.btnStep_Click(); // stops the run
    const QString first = row(0);
    // Thirteen lines in twelve rows leave one row to scroll, so only Scroll Down starts enabled.
    QCOMPARE(p->m().pelmora.max_dev, 1);
    QVERIFY(!w.btnScrollUp()->isEnabled() && w.btnScrollDown()->isEnabled());

    p->press(w.btnScrollDown());
    QCOMPARE(p->m().pelmora.Deviation, 1);
    QCOMPARE(row(0), QStringLiteral("_ 2 INC 0 _ 3 _ _"));
    QCOMPARE(row(11), QStringLiteral("1 3 END _ _ _ _ _"));
    QVERIFY(w.btnScrollUp()->isEnabled() && !w.btnScrollDown()->isEnabled());
    // At its limit the button shows its off picture and keeps its pressed flag.
    QVERIFY(shows(w.btnScrollDown(), w.imgDown_off()) && w.btnScrollDownDown());

    p->press(w.btnScrollUp());
    QVERIFY(shows(w.btnScrollUp(), w.imgUp_off()) && w.btnScrollUpDown());
    QCOMPARE(p->m().pelmora.Deviation, 0);
    QVERIFY(!w.btnScrollUp()->isEnabled() && w.btnScrollDown()->isEnabled());
    QCOMPARE(row(0), QStringLiteral("_ 1 INC 0 _ 2 _ _"));
    QVERIFY(first != row(0)); // the step's highlight is gone
}

void TestListing::twelveLinesDoNotScroll() {
    panel::frmMain& w = p->w();
    p->type(numbered(12));
    p->press(w.btnRun1());
    QVERIFY(!w.btnScrollUp()->isEnabled() && !w.btnScrollDown()->isEnabled());
    QCOMPARE(row(11), QStringLiteral("1 2 END _ _ _ _ _"));
}

void TestListing::selectionScrollsTheFewestRows() {
    panel::frmMain& w = p->w();
    p->type(numbered(20));
    p->press(w.btnRun1());
    w.setRunTimerPeriod(0);

    w.select_line(16); // position 15
    // Position 15 lies below the view, so the listing scrolls only until it reaches the last row:
    // Deviation 15 − 11 = 4.
    QCOMPARE(p->m().pelmora.Deviation, 4);
    QCOMPARE(row(11), QStringLiteral("1* 6* INC* 0* 1* 7* _ _"));
    QVERIFY(w.btnScrollUp()->isEnabled() && w.btnScrollDown()->isEnabled());

    w.select_line(3); // position 2
    // Position 2 lies above the view, so the listing scrolls up only until it becomes the top row:
    // Deviation 2.
    QCOMPARE(p->m().pelmora.Deviation, 2);
    QCOMPARE(row(0), QStringLiteral("_ 3* INC* 0* _ 4* _ _"));

    w.select_line(10); // already in view
    // Position 9 already lies in rows 0 to 11 at Deviation 2, so nothing scrolls and it shows on
    // row 7.
    QCOMPARE(p->m().pelmora.Deviation, 2);
    QCOMPARE(row(7), QStringLiteral("1* 0* INC* 0* 1* 1* _ _"));
    w.deselect_line(10);
    QCOMPARE(row(7), QStringLiteral("1 0 INC 0 1 1 _ _"));
}

void TestListing::scrollStepRemovesHighlight() {
    panel::frmMain& w = p->w();
    p->type(numbered(20));
    p->press(w.btnRun1());
    w.btnStep_Click();
    QCOMPARE(row(0), QStringLiteral("_ 1* INC* 0* _ 2* _ _"));
    p->press(w.btnScrollDown());
    // A release shows the normal picture at once; the flag waits for Timer1.
    QTest::mouseRelease(w.btnScrollDown(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(shows(w.btnScrollDown(), w.imgDown_on()) && w.btnScrollDownDown());
    p->press(w.btnScrollUp());
    QCOMPARE(row(0), QStringLiteral("_ 1 INC 0 _ 2 _ _"));
    w.btnStep_Click();
    QCOMPARE(row(1), QStringLiteral("_ 2* INC* 0* _ 3* _ _"));
}

void TestListing::lineNotInListingDrawsNothing() {
    panel::frmMain& w = p->w();
    load("2 END\n3 END");
    const QString before = row(0) + row(1) + row(2);
    w.select_line(1);
    w.deselect_line(1);
    QCOMPARE(row(0) + row(1) + row(2), before);
    QCOMPARE(p->m().pelmora.Deviation, 0);

    // A run of a program without line 1 keeps stepping on that empty line.
    p->press(w.btnRun1());
    w.btnStep_Click();
    w.btnStep_Click();
    QCOMPARE(p->m().interpreter.pc, 1);
    QCOMPARE(row(0) + row(1) + row(2), before);
}

void TestListing::resetFitsTheScrollRange_data() {
    QTest::addColumn<int>("linesBefore");
    QTest::addColumn<int>("stepsDown");
    QTest::addColumn<int>("linesAfter");
    QTest::addColumn<int>("deviation");
    QTest::addColumn<bool>("upEnabled");
    QTest::addColumn<bool>("downEnabled");
    QTest::addColumn<QString>("row0");

    QTest::newRow("unchanged program keeps its rows")
        << 20 << 4 << 20 << 4 << true << true << "_ 5 INC 0 _ 6 _ _";
    QTest::newRow("shorter program at its last lines")
        << 20 << 8 << 15 << 3 << true << false << "_ 4 INC 0 _ 5 _ _";
    QTest::newRow("short program from its top")
        << 20 << 8 << 3 << 0 << false << false << "_ 1 INC 0 _ 2 _ _";
    QTest::newRow("longer program gets its range")
        << 5 << 0 << 20 << 0 << false << true << "_ 1 INC 0 _ 2 _ _";
}

void TestListing::resetFitsTheScrollRange() {
    QFETCH(int, linesBefore);
    QFETCH(int, stepsDown);
    QFETCH(int, linesAfter);
    QFETCH(int, deviation);
    QFETCH(bool, upEnabled);
    QFETCH(bool, downEnabled);
    QFETCH(QString, row0);

    panel::frmMain& w = p->w();
    p->type(numbered(linesBefore));
    p->press(w.btnRun1());
    w.setRunTimerPeriod(0);
    for (int i = 0; i < stepsDown; ++i)
        w.btnScrollDown_Click();

    load(numbered(linesAfter));
    const pelmora::State& s = p->m().pelmora;
    // max_dev counts the lines beyond twelve. Deviation is kept when it still fits and is
    // otherwise lowered to max_dev: scrolled 8 rows down in 20 lines, a reload of 15 lines gives
    // max_dev 3 and Deviation 3.
    QCOMPARE(s.max_dev, std::max(0, linesAfter - 12));
    QCOMPARE(s.Deviation, deviation);
    QCOMPARE(w.btnScrollUp()->isEnabled(), upEnabled);
    QCOMPARE(w.btnScrollDown()->isEnabled(), downEnabled);
    QCOMPARE(row(0), row0);
    // Rows past the program's end are blank: 3 lines at Deviation 0 fill rows 0 to 2 and leave
    // rows 3 to 11 empty.
    const int shown = std::min(12, linesAfter - deviation);
    for (int r = shown; r < 12; ++r)
        QCOMPARE(row(r), QStringLiteral("_ _ - _ _ _ _ _"));

    // Every line of the program can still be brought into view.
    w.select_line(linesAfter);
    // END is the last line, so it lands on row linesAfter − 1 − Deviation, with its operation
    // cell, the third, starred.
    QCOMPARE(row(linesAfter - 1 - s.Deviation).split(' ').at(2), QStringLiteral("END*"));
}

void TestListing::scrollButtonAtItsLimit() {
    panel::frmMain& w = p->w();
    // With no program loaded, pressing both buttons changes neither the rows nor Deviation; both
    // show their off pictures and set their pressed flags, yet both stay enabled.
    const QString before = row(0);
    p->press(w.btnScrollUp());
    p->press(w.btnScrollDown());
    QVERIFY(shows(w.btnScrollUp(), w.imgUp_off()) && w.btnScrollUpDown());
    QVERIFY(shows(w.btnScrollDown(), w.imgDown_off()) && w.btnScrollDownDown());
    QCOMPARE(p->m().pelmora.Deviation, 0);
    QCOMPARE(row(0), before);
    QVERIFY(w.btnScrollUp()->isEnabled() && w.btnScrollDown()->isEnabled());
}

// The lit line is the one whose row shows the highlight, told to those who
// follow the listing once per change.
void TestListing::litLineFollowsTheHighlight() {
    panel::frmMain& w = p->w();
    QSignalSpy lit(&w, &panel::frmMain::litLineChanged);
    QSignalSpy loaded(&w, &panel::frmMain::programLoaded);
    p->type(numbered(20));
    p->press(w.btnRun1());
    // Run loads the program once, and nothing is lit until the first Step.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(w.litLine(), -1);
    w.btnStep_Click();
    w.btnStep_Click();
    QCOMPARE(w.litLine(), 2);
    w.deselect_line(1); // not lit: nothing changes
    QCOMPARE(w.litLine(), 2);
    p->press(w.btnScrollDown()); // the redraw takes the highlight off
    QCOMPARE(w.litLine(), -1);
    w.select_line(20);
    QCOMPARE(w.litLine(), 20);
    QList<int32_t> told;
    for (const QList<QVariant>& change : lit)
        told << change.at(0).toInt();
    // Each change is told once: the first Step lights 1, the second darkens 1 and then lights 2,
    // the scroll darkens 2, and select_line lights 20; deselecting an unlit line tells nothing.
    QCOMPARE(told, (QList<int32_t>{1, -1, 2, -1, 20}));
    // Reset takes the highlight off and counts as a second load.
    w.btnReset_click();
    QCOMPARE(w.litLine(), -1);
    QCOMPARE(loaded.count(), 2);
}

PELMORA_GUI_TEST_MAIN(TestListing)
#include "tst_listing.moc"
