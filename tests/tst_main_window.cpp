// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_about.h"
#include "frm_go_to_line.h"
#include "frm_save_changes.h"
#include "frm_speed.h"
#include "panel_fixture.h"
#include "pelmora_version.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

// The main window's layout, start state, register panel, pressed-button
// feedback and sound requests, through the real canvases.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Each test slot gets a fresh Panel, so register values, pressed flags and the sound log from
    // one slot never carry into the next.
    void init() { p = std::make_unique<Panel>(); }
    // The panel is destroyed first; any top-level window still visible afterwards, such as a
    // dialog left open, fails the test and is reported by its objectName.
    void cleanup() {
        p.reset();
        for (const QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
    }

    void startState();
    void layout_data();
    void layout();
    void picturesFromResourceFolder();
    void windowIconAtEverySize();
    void plusAndMinus();
    void bulletClicks_data();
    void bulletClicks();
    void feedbackTimerRestoresEveryPressedButton();
    void soundSetting();
    void typeSizes_data();
    void typeSizes();

private:
    // The fixture under test, rebuilt by init and dropped by cleanup: w() is its main window, m()
    // its machine state and sound the sink that records each sound number played.
    std::unique_ptr<Panel> p;
};

// A fresh window has an untitled, empty, clean program, an empty status line, Step disabled, sound
// switched on, the program counter at 1 and an interval of 330.
void TestMainWindow::startState() {
    panel::frmMain& w = p->w();
    QCOMPARE(w.windowTitle(), QStringLiteral("Pelmora - Untitled"));
    QCOMPARE(w.lblVersion()->text(), QStringLiteral(PELMORA_VERSION));
    QCOMPARE(w.Status()->text(), QString());
    QCOMPARE(w.txtProg()->toPlainText(), QString());
    QVERIFY(!w.btnStep()->isEnabled());
    QVERIFY(w.btnScrollUp()->isEnabled() && w.btnScrollDown()->isEnabled());
    QVERIFY(w.menuBar()->findChild<QAction*>("mnuOptionsSound")->isChecked());
    QCOMPARE(p->m().interpreter.pc, 1);
    QCOMPARE(p->m().pelmora.pel_interval, 330);
    QVERIFY(!p->m().pelmora.Dirty);
    for (const Instruction& slot : p->m().pelmora.Program)
        QCOMPARE(slot.OpCode, 0);

    // The 150 bullets are 10 registers of 15 places, so n = 15 * register + place. A bullet is lit
    // when place < register, so register r starts showing r lit bullets. For example, n = 22 is
    // register 1, place 7, and is off; n = 30 is register 2, place 0, and is on.
    for (int n = 0; n < 150; ++n) {
        const int r = n / 15;
        QVERIFY2(shows(w.imgBullet(n), n % 15 < r ? w.imgBlt_on() : w.imgBlt_off()),
                 qPrintable(QString::number(n)));
    }
    // Every plus and minus key starts with its normal picture and its pressed flag clear.
    for (int r = 0; r < 10; ++r) {
        QVERIFY(shows(w.btnInc1(r), w.imgPlus_on()) && !w.btnIncDown(r));
        QVERIFY(shows(w.btnDec1(r), w.imgMinus_on()) && !w.btnDecDown(r));
    }
    QVERIFY(shows(w.btnRun1(), w.imgRun_on()));
    QVERIFY(shows(w.btnStep(), w.imgStep_on()));
    QVERIFY(shows(w.btnReset(), w.imgReset_on()));
    QVERIFY(shows(w.btnScrollUp(), w.imgUp_on()));
    QVERIFY(shows(w.btnScrollDown(), w.imgDown_on()));
    // Each of the 12 program rows starts blank: every digit cell shows the empty picture and the
    // operation cell the no-operation picture.
    for (int row = 0; row < 12; ++row) {
        for (panel::Canvas* cell : {w.imgLine0(row), w.imgLine1(row), w.imgReg(row), w.imgLP0(row),
                                    w.imgLP1(row), w.imgLN0(row), w.imgLN1(row)})
            QVERIFY(shows(cell, w.imgNone()));
        QVERIFY(shows(w.imgOp(row), w.imgNoOp()));
    }
    // Opening the window alone must play nothing.
    QVERIFY(p->sound->played.empty());
}

// Each row gives an objectName, the index that picks one Canvas among same-named siblings (-1 for
// a control that is not a Canvas), and the expected geometry inside the 600x435 central widget.
void TestMainWindow::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("program pane") << "txtProg" << -1 << QRect(337, 17, 248, 377);
    QTest::newRow("version") << "lblVersion" << -1 << QRect(237, 30, 60, 23);
    QTest::newRow("status line") << "Status" << -1 << QRect(5, 414, 570, 20);
    QTest::newRow("run") << "btnRun1" << -1 << QRect(159, 299, 147, 26);
    QTest::newRow("step") << "btnStep" << -1 << QRect(159, 330, 147, 25);
    QTest::newRow("reset") << "btnReset" << -1 << QRect(159, 360, 147, 27);
    QTest::newRow("scroll up") << "btnScrollUp" << -1 << QRect(279, 89, 20, 88);
    QTest::newRow("scroll down") << "btnScrollDown" << -1 << QRect(279, 184, 20, 83);
    QTest::newRow("first bullet") << "imgBullet" << 0 << QRect(49, 89, 9, 9);
    QTest::newRow("register 1, place 7") << "imgBullet" << 22 << QRect(67, 112, 9, 9);
    QTest::newRow("last bullet") << "imgBullet" << 149 << QRect(85, 360, 9, 9);
    QTest::newRow("plus 3") << "btnInc1" << 3 << QRect(97, 178, 20, 15);
    QTest::newRow("minus 9") << "btnDec1" << 9 << QRect(117, 362, 20, 15);
    QTest::newRow("line tens, row 0") << "imgLine0" << 0 << QRect(167, 89, 7, 13);
    QTest::newRow("operation, row 11") << "imgOp" << 11 << QRect(189, 254, 23, 13);
    QTest::newRow("second target units, row 5") << "imgLN1" << 5 << QRect(265, 164, 7, 13);
}

// Every child with the given name is a candidate. A non-Canvas is taken as it is, a Canvas only if
// its index matches, and when several match, the last one wins.
void TestMainWindow::layout() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, geometry);
    const auto controls = p->w().findChildren<QWidget*>(name);
    QWidget* control = nullptr;
    for (QWidget* candidate : controls) {
        auto* canvas = qobject_cast<panel::Canvas*>(candidate);
        if (!canvas || canvas->index() == index)
            control = candidate;
    }
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->parentWidget(), p->w().centralWidget());
    QCOMPARE(p->w().centralWidget()->size(), QSize(600, 435));
    // The fourth LCD canvas exists but must stay hidden within the window.
    QVERIFY(!p->w().imgLCD(3)->isVisibleTo(&p->w()));
}

// The pictures are only real when the resource folder has the backdrop; without it, every picture
// is null and the checks below would mean nothing.
void TestMainWindow::picturesFromResourceFolder() {
    panel::frmMain& w = p->w();
    if (testResources()->path(QStringLiteral("bkgrnd.gif")).isEmpty())
        QSKIP("no resource folder: every canvas is blank");
    QCOMPARE(w.pictures().bkgrnd().size(), QSize(600, 435));
    QVERIFY(!w.imgPlus_on()->picture().isNull());
    // Different cache keys show that the plus key's normal and pressed pictures are distinct
    // images.
    QVERIFY(w.imgPlus_on()->picture().cacheKey() != w.imgPlus_off()->picture().cacheKey());
    QVERIFY(w.pictures().bullet().hasAlphaChannel());
    QVERIFY(!w.pictures().PLMicon().isNull());
    // Loaded once and shared from then on.
    QCOMPARE(w.pictures().pluson().cacheKey(), w.imgPlus_on()->picture().cacheKey());
}

// The window manager and the task switcher each find the icon drawn for
// their size, with or without the resource folder.
void TestMainWindow::windowIconAtEverySize() {
    const QIcon icon = p->w().windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // At a device pixel ratio of 1.0 the pixmap's pixel size must equal the requested size
        // exactly.
        QCOMPARE(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size));
    }
}

void TestMainWindow::plusAndMinus() {
    panel::frmMain& w = p->w();
    Machine& m = p->m();
    // Register 4 is set to 14 and redrawn, so one plus reaches the maximum. It lights bullet
    // 4*15+14 = 74, the top place, shows the pressed picture, sets the down flag and plays sound
    // 0.
    m.pelmora.Register[4] = 14;
    w.DrawRegister(4);

    p->press(w.btnInc1(4));
    QCOMPARE(m.pelmora.Register[4], 15);
    QVERIFY(shows(w.imgBullet(4 * 15 + 14), w.imgBlt_on()));
    QVERIFY(shows(w.btnInc1(4), w.imgPlus_off()) && w.btnIncDown(4));
    QCOMPARE(p->sound->played, std::vector<int32_t>{0});

    // A plus at 15 leaves the register at 15 and adds nothing to the sound log.
    p->press(w.btnInc1(4));
    QCOMPARE(m.pelmora.Register[4], 15);
    QVERIFY(shows(w.btnInc1(4), w.imgPlus_off()));
    QCOMPARE(p->sound->played, std::vector<int32_t>{0});

    // Register 1 starts at 1. The first minus takes it to 0 and plays 1; a minus at 0 leaves it at
    // 0 and plays 2, giving the log {1, 2}.
    p->sound->played.clear();
    p->press(w.btnDec1(1));
    QCOMPARE(m.pelmora.Register[1], 0);
    QVERIFY(shows(w.imgBullet(15), w.imgBlt_off()));
    QVERIFY(shows(w.btnDec1(1), w.imgMinus_off()) && w.btnDecDown(1));
    p->press(w.btnDec1(1));
    QCOMPARE(m.pelmora.Register[1], 0);
    QCOMPARE(p->sound->played, (std::vector<int32_t>{1, 2}));
    for (int k = 0; k < 15; ++k)
        QVERIFY(shows(w.imgBullet(15 + k), w.imgBlt_off()));
}

// Columns are the register, its value before the click, the clicked place (0 to 14) and the value
// after. Clicking place k sets the register to k+1 unless it already holds k+1, in which case it
// empties. For example, register 2 holding 9 with place 4 clicked gives 5, and clicking the same
// place again gives 0.
void TestMainWindow::bulletClicks_data() {
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("after");

    QTest::newRow("bottom-right of a register holding 9") << 2 << 9 << 4 << 5;
    QTest::newRow("highest counted bullet empties") << 2 << 5 << 4 << 0;
    QTest::newRow("first place of an empty register") << 0 << 0 << 0 << 1;
    QTest::newRow("first place again") << 0 << 1 << 0 << 0;
    QTest::newRow("top-right fills to 15") << 7 << 7 << 14 << 15;
    QTest::newRow("top-right of a full register") << 7 << 15 << 14 << 0;
}

void TestMainWindow::bulletClicks() {
    QFETCH(int, reg);
    QFETCH(int, before);
    QFETCH(int, place);
    QFETCH(int, after);
    panel::frmMain& w = p->w();
    p->m().pelmora.Register[reg] = before;
    w.DrawRegister(reg);

    // The bullet index is 15 * reg + place. Afterwards the first `after` bullets of that register
    // are lit and the rest are off, and clicking a bullet plays no sound.
    p->press(w.imgBullet(15 * reg + place));
    QCOMPARE(p->m().pelmora.Register[reg], after);
    for (int k = 0; k < 15; ++k)
        QVERIFY(shows(w.imgBullet(15 * reg + k), k < after ? w.imgBlt_on() : w.imgBlt_off()));
    QVERIFY(p->sound->played.empty());
}

void TestMainWindow::feedbackTimerRestoresEveryPressedButton() {
    // Four different keys are pressed in turn. Each keeps its pressed picture while a single
    // Timer1 runs as a single shot.
    panel::frmMain& w = p->w();
    p->press(w.btnInc1(2));
    p->press(w.btnDec1(5));
    p->press(w.btnScrollDown());
    p->press(w.btnReset());
    QVERIFY(shows(w.btnReset(), w.imgReset_off()) && w.btnResetDown());
    QVERIFY(shows(w.btnScrollDown(), w.imgDown_off()) && w.btnScrollDownDown());
    QVERIFY(w.Timer1()->isActive() && w.Timer1()->isSingleShot());

    // A release on a plus button shows its normal picture at once; the
    // flag waits for the timer.
    QTest::mouseRelease(w.btnInc1(2), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(shows(w.btnInc1(2), w.imgPlus_on()) && w.btnIncDown(2));

    // This waits up to two seconds for the timeout. One timeout must restore all four keys,
    // pictures and flags alike, not only the last one pressed.
    QSignalSpy fired(w.Timer1(), &QTimer::timeout);
    QVERIFY(fired.wait(2000));
    QVERIFY(shows(w.btnInc1(2), w.imgPlus_on()) && !w.btnIncDown(2));
    QVERIFY(shows(w.btnDec1(5), w.imgMinus_on()) && !w.btnDecDown(5));
    QVERIFY(shows(w.btnScrollDown(), w.imgDown_on()) && !w.btnScrollDownDown());
    QVERIFY(shows(w.btnReset(), w.imgReset_on()) && !w.btnResetDown());
}

void TestMainWindow::soundSetting() {
    panel::frmMain& w = p->w();
    // The window is shown and active before the menu action is triggered.
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QAction* sound = w.menuBar()->findChild<QAction*>("mnuOptionsSound");

    // Of the numbers 4, -1 and 3, only 3 reaches the sound sink.
    w.Play_Sound(4);
    w.Play_Sound(-1);
    w.Play_Sound(3);
    QCOMPARE(p->sound->played, std::vector<int32_t>{3});

    // Unchecking the action mutes both key sounds and direct Play_Sound calls. Register 0 still
    // rises to 1 during this, so after sound is re-enabled, the minus on register 0 is an ordinary
    // decrement and plays 1.
    sound->trigger();
    QVERIFY(!sound->isChecked());
    p->press(w.btnInc1(0));
    p->press(w.btnDec1(3));
    w.Play_Sound(3);
    QCOMPARE(p->sound->played, std::vector<int32_t>{3});

    sound->trigger();
    QVERIFY(sound->isChecked());
    p->press(w.btnDec1(0));
    QCOMPARE(p->sound->played, (std::vector<int32_t>{3, 1}));
}

// One row per window; for frmMain no dialog is built and the main window itself is checked.
void TestMainWindow::typeSizes_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"frmMain", "frmSpeed", "frmGoToLine", "frmSaveChanges", "frmAbout"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

// Sizes are layout pixels (a point of a 72-dpi screen), whatever the
// screen's resolution, and every caption fits its control.
void TestMainWindow::typeSizes() {
    QFETCH(QString, window);
    panel::frmMain& w = p->w();
    // Each dialog is parented on the main window but owned here, so it is deleted when the row
    // ends.
    std::unique_ptr<QWidget> dialog;
    if (window == u"frmSpeed")
        dialog = std::make_unique<panel::frmSpeed>(p->m().pelmora.pel_interval, &w);
    else if (window == u"frmGoToLine")
        dialog = std::make_unique<documents::frmGoToLine>(*w.txtProg(), &w);
    else if (window == u"frmSaveChanges")
        dialog = std::make_unique<documents::frmSaveChanges>(&w);
    else if (window == u"frmAbout")
        dialog = std::make_unique<frmAbout>(*static_cast<App*>(qApp), QPixmap(), &w);
    QWidget* top = dialog ? dialog.get() : &w;

    // Keys are "window/objectName". Every checked control must be 12 pixels, except the main
    // window's version label at 16 and the about box's disclaimer at 10.
    const QMap<QString, int> sizes{{"frmMain/lblVersion", 16}, {"frmAbout/lblDisclaimer", 10}};
    for (QWidget* control : top->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QPushButton*>(control);
        // Only labels, push buttons and the three named text controls are checked; every other
        // widget is skipped.
        if (!label && !button && control->objectName() != u"txtProg" &&
            control->objectName() != u"txtLineNum" && control->objectName() != u"txtSpeed")
            continue;
        const QString name = control->objectName();
        QCOMPARE(QFontInfo(control->font()).pixelSize(), sizes.value(window + '/' + name, 12));
        // Wrapped labels are exempt from the width check, since their text may span several lines.
        if (label && label->wordWrap())
            continue;
        const QString text = label ? label->text() : button ? button->text() : QString();
        // A button loses 8 pixels of room to its frame. The & characters are dropped before
        // measuring because they mark mnemonics and are not drawn.
        const int room = control->width() - (button ? 8 : 0);
        QVERIFY2(control->fontMetrics().horizontalAdvance(QString(text).remove(u'&')) <= room,
                 qPrintable(name + ": " + text));
        QVERIFY2(control->fontMetrics().height() <= control->height(), qPrintable(name));
    }
}

PELMORA_GUI_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
