// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "document_window.h"
#include "panel_fixture.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// Adds register 0 into register 1: lines 1 and 2 loop, line 3 ends.
const QString Addition = QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 END # done");
// Lines 1 to 4, to drop line 3 from.
const QString FourLines = QStringLiteral("1 DEB 0 2 4\n2 INC 1 3\n3 INC 2 1\n4 END");
const QString FourLinesWithoutThree = QStringLiteral("1 DEB 0 2 4\n2 INC 1 1\n4 END");

// Each way a test tries to toggle a breakpoint; OpClick and BlankRowClick are expected to toggle
// nothing.
enum class Toggle { PaneF9, PaneMenu, ListingF9, DigitClick, MarkClick, OpClick, BlankRowClick };
enum class Change { Reset, ReloadWithoutLine, New, NewAbandoned, Open, OpenDismissed };

} // namespace

// Registering both enums lets QTest use them as data column types.
Q_DECLARE_METATYPE(Toggle)
Q_DECLARE_METATYPE(Change)

// Breakpoints through the window's own keys, clicks and menu items.
class TestBreakpoints : public QObject {
    Q_OBJECT

private slots:
    // Each test function gets a fresh Panel whose window uses scripted file dialogs, and cleanup
    // destroys it, so no breakpoints carry over between rows.
    void init();
    void cleanup() { p.reset(); }

    void runStopsBeforeTheLine_data();
    void runStopsBeforeTheLine();
    void stepOrResetAtAStop_data();
    void stepOrResetAtAStop();
    void toggles_data();
    void toggles();
    void followTheProgram_data();
    void followTheProgram();
    void classicModeHasNone();
    void markPixels_data();
    void markPixels();

private:
    panel::frmMain& w() { return p->w(); }
    // Clicks and grabs go to btnRun1's parent. The geometries of the line, mark and operation
    // images are used as points on it.
    QWidget* backdrop() { return w().btnRun1()->parentWidget(); }
    // Looks the action up by object name among the menu bar's children; a name that is not found
    // gives nullptr.
    QAction* item(const char* name) {
        return w().menuBar()->findChild<QAction*>(QString::fromLatin1(name));
    }
    void load(const QString& program, int r0, int r1);
    void click(const QRect& place) {
        QTest::mouseClick(backdrop(), Qt::LeftButton, {}, place.center());
    }
    void clickLine(int row) { click(w().imgLine1(row)->geometry()); }
    void run() { p->press(w().btnRun1()); }
    // The menu items and keys serve the active window.
    bool activate() {
        w().show();
        w().activateWindow();
        return QTest::qWaitForWindowActive(&w());
    }
    // Waits for the run to end; "line N with R0,R1" at a breakpoint stop.
    QString runToStop();
    QString announced() const;
    bool markShown(int row) { return !w().imgMark(row)->isHidden(); }

    std::unique_ptr<Panel> p;
    // Points to the dialogs object the window owns after setFileDialogs takes it. File names
    // queued in its answers go to the window's next file dialogs.
    ScriptedDialogs* dialogs = nullptr;
    // As a member of the test object, this folder lasts across all test functions and rows;
    // followTheProgram saves four.plm in it.
    QTemporaryDir dir;
};

void TestBreakpoints::init() {
    p = std::make_unique<Panel>();
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    w().setFileDialogs(std::move(scripted));
    p->m().pelmora.pel_interval = 1;
}

// The registers are set after the program is typed. Then the bullets are redrawn and Reset is
// pressed, so each test starts from a reset machine holding these values.
void TestBreakpoints::load(const QString& program, int r0, int r1) {
    p->type(program);
    p->m().pelmora.Register[0] = r0;
    p->m().pelmora.Register[1] = r1;
    w().DrawBullets();
    p->press(w().btnReset());
}

QString TestBreakpoints::runToStop() {
    if (!QTest::qWaitFor([this] { return !p->m().interpreter.running; }, 5000))
        return QStringLiteral("still running");
    const auto& r = p->m().pelmora.Register;
    return QStringLiteral("line %1 with %2,%3").arg(p->m().interpreter.pc).arg(r[0]).arg(r[1]);
}

// Returns the text only while an Announcement child exists and is shown; otherwise it returns an
// empty string.
QString TestBreakpoints::announced() const {
    const auto* announcement = p->w().findChild<panel::Announcement*>();
    return announcement && announcement->shown() ? announcement->text() : QString();
}

void TestBreakpoints::runStopsBeforeTheLine_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("stops");
    QTest::addColumn<int>("steps");

    QTest::newRow("before END") << QList<int>{2} << QStringList{"line 3 with 0,5"} << 6;
    QTest::newRow("in the loop, each pass")
        << QList<int>{1} << QStringList{"line 2 with 1,3", "line 2 with 0,4"} << 6;
    QTest::newRow("first line, before the first step")
        << QList<int>{0} << QStringList{"line 1 with 2,3", "line 1 with 1,4", "line 1 with 0,5"}
        << 6;
    QTest::newRow("two lines") << QList<int>{1, 2}
                               << QStringList{"line 2 with 1,3", "line 2 with 0,4",
                                              "line 3 with 0,5"}
                               << 6;
    QTest::newRow("none") << QList<int>{} << QStringList{} << 6;
}

void TestBreakpoints::runStopsBeforeTheLine() {
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, stops);
    QFETCH(int, steps);
    load(Addition, 2, 3);
    for (int row : rows)
        clickLine(row);

    for (const QString& stop : stops) {
        run();
        QCOMPARE(runToStop(), stop);
        const QString line = stop.section(' ', 1, 1);
        QCOMPARE(w().Status()->text(), "Breakpoint at line " + line);
        QCOMPARE(announced(), "breakpoint at line " + line);
        QVERIFY(w().btnStep()->isEnabled());
        QVERIFY(!w().Timer2()->isActive());
    }
    // The stops took no step and lost none: the halt counts them all.
    run();
    QCOMPARE(runToStop(), QStringLiteral("line 1 with 0,5"));
    QVERIFY2(announced().startsWith(QStringLiteral("stopped at END after %1 steps;").arg(steps)),
             qPrintable(announced()));
    // Halting at END clears the breakpoint status text.
    QCOMPARE(w().Status()->text(), QString());
}

void TestBreakpoints::stepOrResetAtAStop_data() {
    QTest::addColumn<bool>("step");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("nextStop");

    // Step executes the marked line; after Reset the run starts afresh and
    // stops before line 1 again.
    QTest::newRow("Step") << true << "Step"
                          << "line 1 with 1,4";
    QTest::newRow("Reset") << false << ""
                           << "line 1 with 2,3";
}

void TestBreakpoints::stepOrResetAtAStop() {
    QFETCH(bool, step);
    QFETCH(QString, status);
    QFETCH(QString, nextStop);
    load(Addition, 2, 3);
    clickLine(0);
    run();
    QCOMPARE(runToStop(), QStringLiteral("line 1 with 2,3"));

    p->press(step ? w().btnStep() : w().btnReset());
    QCOMPARE(w().Status()->text(), status);
    QVERIFY(w().btnStep()->isEnabled());
    run();
    QCOMPARE(runToStop(), nextStop);
    QCOMPARE(w().Status()->text(), QStringLiteral("Breakpoint at line 1"));
}

void TestBreakpoints::toggles_data() {
    QTest::addColumn<Toggle>("how");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("said");

    QTest::newRow("F9 in the pane")
        << Toggle::PaneF9 << QList<int>{2} << "breakpoint set at line 2";
    QTest::newRow("menu item") << Toggle::PaneMenu << QList<int>{2} << "breakpoint set at line 2";
    QTest::newRow("F9 in the listing")
        << Toggle::ListingF9 << QList<int>{1} << "breakpoint set at line 1";
    QTest::newRow("line number") << Toggle::DigitClick << QList<int>{3}
                                 << "breakpoint set at line 3";
    QTest::newRow("beside the line number")
        << Toggle::MarkClick << QList<int>{3} << "breakpoint set at line 3";
    QTest::newRow("operation") << Toggle::OpClick << QList<int>{} << "";
    QTest::newRow("row past the end") << Toggle::BlankRowClick << QList<int>{} << "";
}

void TestBreakpoints::toggles() {
    QFETCH(Toggle, how);
    QFETCH(QList<int>, lines);
    QFETCH(QString, said);
    load(Addition, 2, 3);
    QVERIFY(activate());
    QTextCursor cursor(w().txtProg()->document()->findBlockByNumber(1));
    w().txtProg()->setTextCursor(cursor);
    w().txtProg()->setFocus();
    // Kept to check that a toggle which changes nothing leaves the last announcement in place.
    const QString heardBefore = announced();

    for (int pass = 0; pass < 2; ++pass) {
        switch (how) {
        case Toggle::PaneF9:
            QTest::keyClick(w().txtProg(), Qt::Key_F9);
            break;
        case Toggle::PaneMenu:
            item("mnuDebugToggleBreakpoint")->trigger();
            break;
        case Toggle::ListingF9: {
            // The listing part takes F9 only once it has focus.
            QWidget* listing = panel::PanelAccessibility::of(backdrop())->listingPart();
            listing->setFocus(Qt::TabFocusReason);
            QTest::keyClick(listing, Qt::Key_F9);
            break;
        }
        case Toggle::DigitClick:
            click(w().imgLine0(2)->geometry());
            break;
        case Toggle::MarkClick:
            click(w().imgMark(2)->geometry());
            break;
        case Toggle::OpClick:
            click(w().imgOp(1)->geometry());
            break;
        case Toggle::BlankRowClick:
            // Row 5 lies past Addition's three lines.
            clickLine(5);
            break;
        }
        // The second time takes it away again.
        const QList<int> expected = pass == 0 ? lines : QList<int>{};
        const std::vector<int32_t> set = w().breakpoints().lines();
        QCOMPARE(QList<int>(set.begin(), set.end()), expected);
        // In Addition, row r holds line r + 1, so its mark shows exactly when that line is set.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(markShown(row), expected.contains(row + 1));
        // Clear Breakpoints is enabled only while some breakpoint is set.
        QCOMPARE(item("mnuDebugClearBreakpoints")->isEnabled(), !expected.isEmpty());
        // A click that toggles nothing says nothing.
        if (pass == 0)
            QCOMPARE(announced(), said.isEmpty() ? heardBefore : said);
    }
}

void TestBreakpoints::followTheProgram_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QList<int>>("kept");

    QTest::newRow("Reset") << Change::Reset << QList<int>{2, 3};
    QTest::newRow("reload without line 3") << Change::ReloadWithoutLine << QList<int>{2};
    QTest::newRow("New") << Change::New << QList<int>{};
    QTest::newRow("New, save dismissed") << Change::NewAbandoned << QList<int>{2, 3};
    QTest::newRow("Open") << Change::Open << QList<int>{};
    QTest::newRow("Open dismissed") << Change::OpenDismissed << QList<int>{2, 3};
}

void TestBreakpoints::followTheProgram() {
    QFETCH(Change, change);
    QFETCH(QList<int>, kept);
    QVERIFY(dir.isValid());
    QVERIFY(activate());
    load(FourLines, 1, 0);
    clickLine(1);
    clickLine(2);
    const QString saved = dir.filePath("four.plm");

    switch (change) {
    case Change::Reset:
        p->press(w().btnReset());
        break;
    case Change::ReloadWithoutLine:
        load(FourLinesWithoutThree, 1, 0);
        break;
    case Change::New:
        // This file name answers the save prompt that New raises. In the NewAbandoned row nothing
        // is queued, so the prompt is dismissed and the breakpoints stay.
        dialogs->answers << saved;
        item("mnuFileNew")->trigger();
        break;
    case Change::NewAbandoned:
        item("mnuFileNew")->trigger();
        break;
    case Change::Open:
    case Change::OpenDismissed:
        // Saving first puts the program in four.plm. Open gets that name only in the Open row;
        // with no answer left, the open is dismissed and nothing is cleared.
        dialogs->answers << saved;
        item("mnuFileSave")->trigger();
        if (change == Change::Open)
            dialogs->answers << saved;
        item("mnuFileOpen")->trigger();
        break;
    }
    const std::vector<int32_t> set = w().breakpoints().lines();
    QCOMPARE(QList<int>(set.begin(), set.end()), kept);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(markShown(row), kept.contains(w().machine().pelmora.ProgPointers[row]));
}

void TestBreakpoints::classicModeHasNone() {
    load(Addition, 2, 3);
    clickLine(1);
    w().setClassic(true);
    QVERIFY(!markShown(1));
    clickLine(2);
    w().txtProg()->setTextCursor(QTextCursor(w().txtProg()->document()->findBlockByNumber(2)));
    item("mnuDebugToggleBreakpoint")->trigger();
    const std::vector<int32_t> set = w().breakpoints().lines();
    QCOMPARE(QList<int>(set.begin(), set.end()), QList<int>{2});
    QVERIFY(!markShown(2));
    run();
    QCOMPARE(runToStop(), QStringLiteral("line 1 with 0,5"));
    QVERIFY2(announced().startsWith(QStringLiteral("stopped at END after 6 steps;")),
             qPrintable(announced()));
}

void TestBreakpoints::markPixels_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("first row") << 0;
    QTest::newRow("lit row") << 1;
    QTest::newRow("last row") << 11;
}

// The mark is the artwork's picture, pixel for pixel at the screen's scale,
// and changes nothing else; without it the panel is as it was.
void TestBreakpoints::markPixels() {
    QFETCH(int, row);
    QString program;
    for (int line = 1; line < 12; ++line)
        program += QStringLiteral("%1 INC 0 %2\n").arg(line).arg(line + 1);
    load(program + "12 END", 0, 0);
    p->press(w().btnStep());
    p->press(w().btnStep());
    // Without the breakpoint artwork there is nothing to compare pixels against, so the test is
    // skipped.
    if (w().imgBreakpoint()->picture().isNull())
        QSKIP("the panel's pictures are not in reach");

    const QImage before = backdrop()->grab().toImage();
    clickLine(row);
    const QImage marked = backdrop()->grab().toImage();
    // Toggling the same row twice must restore the exact grab.
    clickLine(row);
    QCOMPARE(backdrop()->grab().toImage(), before);

    // Geometry is in logical pixels and the grab is in device pixels. At ratio 2, a 10 by 12 mark
    // at (5,7) becomes 20 by 24 at (10,14).
    const qreal ratio = before.devicePixelRatio();
    const QRect place = w().imgMark(row)->geometry();
    const QRect pixels(place.topLeft() * ratio, place.size() * ratio);
    // The artwork is converted to the grab's format and scaled to the mark's device size. It is
    // then given the grab's ratio, so both images compare at the same scale.
    QImage picture = w().imgBreakpoint()
                         ->picture()
                         .toImage()
                         .convertToFormat(marked.format())
                         .scaled(pixels.size());
    picture.setDevicePixelRatio(ratio);
    QCOMPARE(marked.copy(pixels), picture);
    QImage elsewhere = marked;
    QImage unmarked = before;
    // Zeroing the mark's pixels in both grabs leaves only the rest of the panel, which must be the
    // same with and without the mark.
    for (QImage* image : {&elsewhere, &unmarked})
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                image->setPixel(x, y, 0);
    QCOMPARE(elsewhere, unmarked);
}

PELMORA_GUI_TEST_MAIN(TestBreakpoints)
#include "tst_breakpoints.moc"
