// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "panel_fixture.h"
#include "pelmora_version.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>

// Lets std::vector<int32_t> serve as the sounds column of registerKeys_data.
Q_DECLARE_METATYPE(std::vector<int32_t>)

// What a screen reader finds in the main window, and what it can do there;
// and the keyboard path through the panel's picture buttons.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Routes every accessibility update to record, which appends it to told for the whole run of
    // this class.
    void initTestCase();
    // Each test function gets a new Panel, destroyed in cleanup. told is not reset here, so tests
    // that inspect it clear it themselves first.
    void init() { p = std::make_unique<Panel>(); }
    void cleanup() { p.reset(); }

    void panelObjects();
    void everyObjectIsNamedOrAContainer();
    void stepReportsDisabled();
    void pressActionDoesWhatAClickDoes_data();
    void pressActionDoesWhatAClickDoes();
    void registerValue();
    void rowTexts_data();
    void rowTexts();
    void selectedRowFollowsTheStep();
    void changesAreTold();
    void tabReachesTheKeysAfterThePane();
    void spaceAndReturnPress();
    void registerKeys_data();
    void registerKeys();
    void registerKeysWhileRunning();
    void announcements_data();
    void announcements();
    void stepAtTheEndKeepsTheFocusHarmless();
    void debugKeys_data();
    void debugKeys();
    void listingArrows_data();
    void listingArrows();
    void runIsQuietUntilItsEnd();
    void equalValuesAreHeard();
    void paneReadsProgramLines_data();
    void paneReadsProgramLines();
    void focusMarkOnlyForTheKeyboard_data();
    void focusMarkOnlyForTheKeyboard();

private:
    QAccessibleInterface* panelInterface();
    // Searches depth first from the main window and returns the first object whose name and role
    // both match, or null when none does.
    QAccessibleInterface* named(const QString& name, QAccessible::Role role = QAccessible::Button);
    QAccessibleInterface* listing() {
        return named(QStringLiteral("Program listing"), QAccessible::Table);
    }
    // Types the text, presses Reset, and requires an empty status line, so the text must load
    // without an error message.
    void load(const QString& text);
    void showActive();
    QString announced();

    std::unique_ptr<Panel> p;
};

namespace {

// Every update event recorded so far, as its type and the interface it concerns, appended by
// record.
std::vector<std::pair<QAccessible::Event, QAccessibleInterface*>> told;

void record(QAccessibleEvent* event) {
    told.emplace_back(event->type(), event->accessibleInterface());
}

// True only when that event type was recorded for that very interface.
bool wasTold(QAccessible::Event type, QAccessibleInterface* iface) {
    return std::find(told.begin(), told.end(), std::make_pair(type, iface)) != told.end();
}

// Everything the window shows, for telling two windows apart.
QString snapshot(Panel& p) {
    // Each canvas adds its name and index, then the name and index of the template it shows, then
    // " off" when disabled. After these come the register values, pc, status text, Deviation and
    // the number of sounds played.
    panel::frmMain& w = p.w();
    QStringList parts;
    for (const panel::Canvas* canvas : w.centralWidget()->findChildren<panel::Canvas*>())
        parts << canvas->objectName() + QString::number(canvas->index()) + "=" +
                     (canvas->shownTemplate()
                          ? canvas->shownTemplate()->objectName() +
                                QString::number(canvas->shownTemplate()->index())
                          : QString()) +
                     (canvas->isEnabled() ? "" : " off");
    for (int32_t v : p.m().pelmora.Register)
        parts << QString::number(v);
    parts << QString::number(p.m().interpreter.pc) << w.Status()->text()
          << QString::number(p.m().pelmora.Deviation) << QString::number(p.sound->played.size());
    return parts.join(',');
}

// The places of the panel that take the focus for a register or the listing.
panel::FocusArea* registerArea(panel::frmMain& w, int r) {
    // Returns null when the panel has no register focus area with that index.
    for (panel::FocusArea* area : w.centralWidget()->findChildren<panel::FocusArea*>())
        if (area->kind() == panel::FocusArea::Register && area->index() == r)
            return area;
    return nullptr;
}

// The first focus area of Listing kind, or null when there is none.
panel::FocusArea* listingArea(panel::frmMain& w) {
    for (panel::FocusArea* area : w.centralWidget()->findChildren<panel::FocusArea*>())
        if (area->kind() == panel::FocusArea::Listing)
            return area;
    return nullptr;
}

} // namespace

void TestAccessibility::initTestCase() {
    QAccessible::installUpdateHandler(record);
}

QAccessibleInterface* TestAccessibility::panelInterface() {
    return QAccessible::queryAccessibleInterface(p->w().centralWidget());
}

// The object of that name and role anywhere below the window.
QAccessibleInterface* TestAccessibility::named(const QString& name, QAccessible::Role role) {
    // A stack of interfaces still to visit, starting at the window itself.
    std::vector<QAccessibleInterface*> open = {QAccessible::queryAccessibleInterface(&p->w())};
    while (!open.empty()) {
        QAccessibleInterface* iface = open.back();
        open.pop_back();
        if (iface->text(QAccessible::Name) == name && iface->role() == role)
            return iface;
        for (int i = 0; i < iface->childCount(); ++i)
            open.push_back(iface->child(i));
    }
    return nullptr;
}

void TestAccessibility::load(const QString& text) {
    p->type(text);
    p->w().btnReset_click();
    QCOMPARE(p->w().Status()->text(), QString());
}

// Walks the central widget's children and, for all but the text pane, their children. It checks
// that parent and indexOfChild agree with the walk, and compares each object's name and role, in
// order, to the expected list.
void TestAccessibility::panelObjects() {
    QAccessibleInterface* panel = panelInterface();
    QStringList seen;
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface* child = panel->child(i);
        QCOMPARE(child->parent(), panel);
        QCOMPARE(panel->indexOfChild(child), i);
        seen << QStringLiteral("%1:%2").arg(child->text(QAccessible::Name)).arg(child->role());
        // The pane's children are only checked for their role and are left out of the list.
        if (child->role() == QAccessible::EditableText) {
            // The pane's own parts: its viewport and scroll bar holders.
            for (int j = 0; j < child->childCount(); ++j)
                QCOMPARE(child->child(j)->role(), QAccessible::Client);
            continue;
        }
        for (int j = 0; j < child->childCount(); ++j) {
            QAccessibleInterface* inner = child->child(j);
            QCOMPARE(inner->parent(), child);
            QCOMPARE(child->indexOfChild(inner), j);
            seen
                << QStringLiteral("  %1:%2").arg(inner->text(QAccessible::Name)).arg(inner->role());
        }
    }
    // Expected order: the pane, the version label, ten registers each holding its increase and
    // decrease keys, the listing with twelve empty cells, five buttons, then the status bar and
    // announcement with empty names.
    QStringList expected = {
        QStringLiteral("Program:%1").arg(QAccessible::EditableText),
        QStringLiteral("Version " PELMORA_VERSION ":%1").arg(QAccessible::StaticText)};
    for (int r = 0; r < 10; ++r)
        expected << QStringLiteral("Register %1:%2").arg(r).arg(QAccessible::SpinBox)
                 << QStringLiteral("  Increase register %1:%2").arg(r).arg(QAccessible::Button)
                 << QStringLiteral("  Decrease register %1:%2").arg(r).arg(QAccessible::Button);
    expected << QStringLiteral("Program listing:%1").arg(QAccessible::Table);
    for (int row = 0; row < 12; ++row)
        expected << QStringLiteral("  empty:%1").arg(QAccessible::Cell);
    for (const char* button : {"Scroll listing up", "Scroll listing down", "Run", "Step", "Reset"})
        expected << QStringLiteral("%1:%2").arg(button).arg(QAccessible::Button);
    expected << QStringLiteral(":%1").arg(QAccessible::StatusBar)     // the empty status line
             << QStringLiteral(":%1").arg(QAccessible::Notification); // nothing announced yet
    QCOMPARE(seen, expected);

    // The listing is a one-column table of 12 rows; cellAt returns the same interface as child,
    // and that cell knows its row index.
    QAccessibleTableInterface* table = listing()->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 12);
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(table->cellAt(3, 0), listing()->child(3));
    QCOMPARE(table->cellAt(3, 0)->tableCellInterface()->rowIndex(), 3);
    // Bullets are numbered 15 per register, as 45 to 59 are register 3's and 135 on are register
    // 9's. So 60 and 74 are register 4's first and last, and the register's rectangle must cover
    // both and its decrease key.
    const QRect reg = named(QStringLiteral("Register 4"), QAccessible::SpinBox)->rect();
    for (const QWidget* part :
         {static_cast<QWidget*>(p->w().imgBullet(60)), static_cast<QWidget*>(p->w().imgBullet(74)),
          static_cast<QWidget*>(p->w().btnDec1(4))})
        QVERIFY(reg.contains(QRect(part->mapToGlobal(QPoint(0, 0)), part->size())));
}

void TestAccessibility::everyObjectIsNamedOrAContainer() {
    panel::frmMain& w = p->w();
    // Gives the status bar a text, so it has a name to check.
    w.Status()->setText(QStringLiteral("Running"));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
    std::vector<QAccessibleInterface*> open = {window};
    int objects = 0;
    while (!open.empty()) {
        QAccessibleInterface* iface = open.back();
        open.pop_back();
        ++objects;
        // Every canvas other than the central widget must be a visible key whose name starts with
        // btn.
        const auto* canvas = qobject_cast<const panel::Canvas*>(iface->object());
        if (canvas && canvas != w.centralWidget())
            QVERIFY2(!canvas->isHidden() && canvas->objectName().startsWith("btn"),
                     qPrintable(canvas->objectName())); // no template, bullet or cell
        // Containers that only lay out others, and the pane's horizontal
        // scroll bar, which is never shown.
        const auto* widget = qobject_cast<const QWidget*>(iface->object());
        const bool unseen = widget && !widget->isVisibleTo(&w);
        const bool container = iface->role() == QAccessible::Client ||
                               iface->role() == QAccessible::MenuBar ||
                               iface->role() == QAccessible::Separator;
        // An object passes when it has a container role, is hidden from the window, is reported
        // invisible, or has a name; a failure prints its role.
        QVERIFY2(container || unseen || iface->state().invisible ||
                     !iface->text(QAccessible::Name).isEmpty(),
                 qPrintable(QString::number(iface->role())));
        for (int i = 0; i < iface->childCount(); ++i)
            open.push_back(iface->child(i));
    }
    // The whole accessible tree must hold fewer than 120 objects.
    QVERIFY2(objects < 120, qPrintable(QString::number(objects)));
}

void TestAccessibility::stepReportsDisabled() {
    // Before any program is typed, Step reports disabled. Pressing Run through its action enables
    // it, and pressing Step through its action leaves Step reported as pressed, with status Step.
    QAccessibleInterface* step = named(QStringLiteral("Step"));
    QVERIFY(step->state().disabled);
    p->type(QStringLiteral("1 INC 0 2\n2 END"));
    named(QStringLiteral("Run"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!step->state().disabled);
    QVERIFY(!step->state().pressed);
    step->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(step->state().pressed);
    QCOMPARE(p->w().Status()->text(), QStringLiteral("Step"));
}

void TestAccessibility::pressActionDoesWhatAClickDoes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");

    // The rows cover several cases: a three-line program for Run, Step and Reset, and a faulty
    // one-line text for Run. Twenty lines, more than the listing's twelve rows, give the scroll
    // keys something to scroll. The register keys need no text.
    const QString program = QStringLiteral("1 INC 0 2\n2 DEB 1 1 3\n3 END");
    QStringList lines;
    for (int i = 1; i < 20; ++i)
        lines << QStringLiteral("%1 INC 0 %2").arg(i).arg(i + 1);
    lines << QStringLiteral("20 END");
    QTest::newRow("Run") << "Run" << program;
    QTest::newRow("Run, faulty text") << "Run"
                                      << "1 INC";
    QTest::newRow("Step") << "Step" << program;
    QTest::newRow("Reset") << "Reset" << program;
    QTest::newRow("Scroll listing down") << "Scroll listing down" << lines.join('\n');
    QTest::newRow("Scroll listing up") << "Scroll listing up" << lines.join('\n');
    QTest::newRow("Increase register 3") << "Increase register 3" << QString();
    QTest::newRow("Increase register 9") << "Increase register 9" << QString();
    QTest::newRow("Decrease register 0") << "Decrease register 0" << QString();
    QTest::newRow("Decrease register 7") << "Decrease register 7" << QString();
}

void TestAccessibility::pressActionDoesWhatAClickDoes() {
    QFETCH(QString, button);
    QFETCH(QString, text);
    // A second panel, driven by real mouse clicks, to compare with p.
    Panel clicked;
    // Both panels first go through the same history (type, Run, Step, scroll down), so the button
    // acts from the same state in each.
    for (Panel* panel : {p.get(), &clicked}) {
        panel->type(text);
        panel->press(panel->w().btnRun1());
        panel->w().btnStep_Click();
        panel->w().btnScrollDown_Click();
    }
    QCOMPARE(snapshot(*p), snapshot(clicked));

    // The button is found on p by accessible name, and press must be the first action it offers.
    QAccessibleInterface* iface = named(button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->actionInterface()->actionNames().value(0),
             QAccessibleActionInterface::pressAction());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto* canvas = qobject_cast<panel::Canvas*>(iface->object());
    panel::Canvas* twin = nullptr;
    // The twin on the clicked panel is the canvas with the same object name and index.
    for (panel::Canvas* c :
         clicked.w().centralWidget()->findChildren<panel::Canvas*>(canvas->objectName()))
        if (c->index() == canvas->index())
            twin = c;
    QVERIFY(twin);
    // A left click at (2, 2) inside the twin; afterwards both panels must show the same.
    QTest::mouseClick(twin, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(snapshot(*p), snapshot(clicked));
}

void TestAccessibility::registerValue() {
    // Register 0 starts at 0 and reports a range of 0 to 15 in steps of 1.
    QAccessibleInterface* reg = named(QStringLiteral("Register 0"), QAccessible::SpinBox);
    QAccessibleValueInterface* value = reg->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 0);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 15);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    named(QStringLiteral("Increase register 0"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(value->currentValue().toInt(), 1);
    QCOMPARE(reg->text(QAccessible::Value), QStringLiteral("1"));

    // Setting the value is a click on the bullet of that value.
    QAccessibleValueInterface* nine =
        named(QStringLiteral("Register 9"), QAccessible::SpinBox)->valueInterface();
    nine->setCurrentValue(12);
    QCOMPARE(p->m().pelmora.Register[9], 12);
    // Register 9's bullets start at 135, so value 12 lights the bullets up to index 11 and leaves
    // index 12 dark.
    QVERIFY(shows(p->w().imgBullet(135 + 11), p->w().imgBlt_on()));
    QVERIFY(shows(p->w().imgBullet(135 + 12), p->w().imgBlt_off()));
    // A value above the range is clamped: 99 gives 15.
    nine->setCurrentValue(99);
    QCOMPARE(nine->currentValue().toInt(), 15);
}

// Rows read the line, the operation, the register and the targets. A line number over 99 shows
// only its last two digits, so 123 reads as 23 and 205 as 5.
void TestAccessibility::rowTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("line 7") << "7 END" << QStringList{"line 7, END"};
    QTest::newRow("line 10") << "10 END" << QStringList{"line 10, END"};
    QTest::newRow("line 0") << "0 END" << QStringList{"line 0, END"};
    QTest::newRow("line 123, as shown") << "123 END" << QStringList{"line 23, END"};
    QTest::newRow("line 205, as shown") << "205 END" << QStringList{"line 5, END"};
    QTest::newRow("INC") << "5 INC 2 6\n6 END"
                         << QStringList{"line 5, INC register 2, go to 6", "line 6, END"};
    QTest::newRow("INC to a two-digit line")
        << "1 INC 3 12\n12 END" << QStringList{"line 1, INC register 3, go to 12", "line 12, END"};
    QTest::newRow("DEB") << "3 DEB 0 4 12\n4 END\n12 END"
                         << QStringList{"line 3, DEB register 0, go to 4 or 12", "line 4, END",
                                        "line 12, END"};
    QTest::newRow("DEB to two-digit lines")
        << "1 DEB 0 2 15\n2 END\n15 END"
        << QStringList{"line 1, DEB register 0, go to 2 or 15", "line 2, END", "line 15, END"};
}

void TestAccessibility::rowTexts() {
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    load(text);
    // Rows past the program's lines read empty, filling out the listing's twelve rows.
    while (rows.size() < 12)
        rows << QStringLiteral("empty");
    QStringList read;
    for (int row = 0; row < 12; ++row)
        read << listing()->child(row)->text(QAccessible::Name);
    QCOMPARE(read, rows);
}

void TestAccessibility::selectedRowFollowsTheStep() {
    QAccessibleTableInterface* table = listing()->tableInterface();
    load(QStringLiteral("1 INC 0 2\n2 INC 0 3\n3 END"));
    // After loading, no row is selected. After the first, second and third Step, only row 0, 1 and
    // 2 respectively is selected, seen both through the table interface and through each cell's
    // own state.
    QCOMPARE(table->selectedRowCount(), 0);
    for (int row = 0; row < 3; ++row) {
        p->w().btnStep_Click();
        QCOMPARE(table->selectedRows(), QList<int>{row});
        QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{listing()->child(row)});
        for (int other = 0; other < 12; ++other) {
            QCOMPARE(listing()->child(other)->state().selected, other == row);
            QCOMPARE(table->isRowSelected(other), other == row);
        }
    }
    // The text does not change with the highlight.
    QCOMPARE(listing()->child(2)->text(QAccessible::Name), QStringLiteral("line 3, END"));
}

void TestAccessibility::changesAreTold() {
    // Only a platform with an accessibility bus tells anything; tests/atspi
    // runs this test there.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no accessibility bridge on this platform");
    // Waits up to three seconds for the bridge to switch accessibility on.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 3000);
    QAccessibleInterface* reg = named(QStringLiteral("Register 2"), QAccessible::SpinBox);
    QAccessibleInterface* row0 = listing()->child(0);
    load(QStringLiteral("1 INC 2 2\n2 END"));
    // Clears earlier events, so only those caused by the next action count.
    told.clear();
    p->w().btnStep_Click();
    QTRY_VERIFY(wasTold(QAccessible::ValueChanged, reg));
    QVERIFY(wasTold(QAccessible::StateChanged, row0));
    // One Step must raise exactly one ValueChanged for register 2.
    QCOMPARE(std::count(told.begin(), told.end(), std::make_pair(QAccessible::ValueChanged, reg)),
             1);
    told.clear();
    p->w().setStatus(QStringLiteral("Running"));
    QVERIFY(
        wasTold(QAccessible::NameChanged, QAccessible::queryAccessibleInterface(p->w().Status())));
    told.clear();
    load(QStringLiteral("1 DEB 2 2 2\n2 END"));
    QTRY_VERIFY(wasTold(QAccessible::NameChanged, row0));
    // What the panel announces appears as a notification does.
    told.clear();
    // Pressing Run's mouse-down must show the announcement object.
    p->w().btnRun1_MouseDown();
    QVERIFY(wasTold(QAccessible::ObjectShow, QAccessible::queryAccessibleInterface(
                                                 p->w().findChild<panel::Announcement*>())));
}

void TestAccessibility::tabReachesTheKeysAfterThePane() {
    panel::frmMain& w = p->w();
    w.show();
    w.activateWindow(); // an X server without a window manager activates nothing
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.txtProg()->setFocus();
    // Fourteen lines, scrolled down by one row: Step and both scroll keys
    // are enabled, so every key of the panel takes part in the Tab order.
    QString program;
    for (int line = 1; line < 14; ++line)
        program += QStringLiteral("%1 INC 0 %2\n").arg(line).arg(line + 1);
    p->type(program + QStringLiteral("14 END"));
    w.btnReset_click();
    w.btnScrollDown_Click();

    // Tab types a tab in the pane; Ctrl+Tab leaves it.
    QTest::keyClick(w.txtProg(), Qt::Key_Tab);
    QVERIFY(w.txtProg()->toPlainText().contains('\t'));
    QCOMPARE(QApplication::focusWidget(), w.txtProg());
    QTest::keyClick(w.txtProg(), Qt::Key_Tab, Qt::ControlModifier);

    // Expected Tab order from the pane: Run, Step, Reset, the ten register areas, the listing,
    // then both scroll keys.
    QList<QWidget*> expected = {w.btnRun1(), w.btnStep(), w.btnReset()};
    for (int r = 0; r < 10; ++r)
        expected << registerArea(w, r);
    expected << listingArea(w) << w.btnScrollUp() << w.btnScrollDown();
    // The plus and minus keys are no Tab stops: a register's arrow keys do
    // their work.
    for (int r = 0; r < 10; ++r)
        for (const QWidget* key : {w.btnInc1(r), w.btnDec1(r)})
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
    // Each Tab must land on the next widget in the list; the Tab from Scroll listing down returns
    // to the pane.
    for (QWidget* widget : expected) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus, widget);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), w.txtProg());
    // Ctrl+Shift+Tab leaves the pane backwards, to the last key.
    QTest::keyClick(w.txtProg(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.btnScrollDown());
}

void TestAccessibility::spaceAndReturnPress() {
    panel::frmMain& w = p->w();
    w.show();
    w.activateWindow(); // an X server without a window manager activates nothing
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Register 4 starts at 4, as each register starts at its own number, so one Space press gives
    // 5.
    w.btnInc1(4)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.btnInc1(4), Qt::Key_Space);
    QCOMPARE(p->m().pelmora.Register[4], 5);
    QVERIFY(shows(w.btnInc1(4), w.imgPlus_on())); // released at once, as a click is
    // Return and keypad Enter each press once more, taking the register from 5 to 7.
    QTest::keyClick(w.btnInc1(4), Qt::Key_Return);
    QTest::keyClick(w.btnInc1(4), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(p->m().pelmora.Register[4], 7);
    // A press without a release, then an auto-repeat press of Space: together they raise the
    // register only once, from 7 to 8.
    QTest::keyPress(w.btnInc1(4), Qt::Key_Space, {}, -1);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(w.btnInc1(4), &held);
    QCOMPARE(p->m().pelmora.Register[4], 8); // a held key is one press
    // Space with Ctrl held presses nothing.
    QTest::keyClick(w.btnInc1(4), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(p->m().pelmora.Register[4], 8);

    // Return on a focused Run starts the run: the status reads Running and Run is shown down.
    p->type(QStringLiteral("1 INC 0 2\n2 END"));
    w.btnRun1()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.btnRun1(), Qt::Key_Return);
    QCOMPARE(w.Status()->text(), QStringLiteral("Running"));
    QVERIFY(w.btnRunDown());
}

void TestAccessibility::showActive() {
    panel::frmMain& w = p->w();
    w.show();
    w.activateWindow(); // an X server without a window manager activates nothing
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// The announcement's text while it is shown, and an empty string otherwise.
QString TestAccessibility::announced() {
    const auto* announcement = p->w().findChild<panel::Announcement*>();
    return announcement && announcement->shown() ? announcement->text() : QString();
}

// Columns are the start value, the key, the value after it, and the sounds played. Up plays 0
// unless at 15, where nothing changes or sounds; Down plays 1, or 2 at 0. Page Up and Page Down
// move by 5, clamped to 0 and 15, and Home and End jump to the ends, all silently; a letter does
// nothing.
void TestAccessibility::registerKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<std::vector<int32_t>>("sounds");

    QTest::newRow("Up") << 4 << int(Qt::Key_Up) << 5 << std::vector<int32_t>{0};
    QTest::newRow("Up at 15") << 15 << int(Qt::Key_Up) << 15 << std::vector<int32_t>{};
    QTest::newRow("Down") << 4 << int(Qt::Key_Down) << 3 << std::vector<int32_t>{1};
    QTest::newRow("Down at 0") << 0 << int(Qt::Key_Down) << 0 << std::vector<int32_t>{2};
    QTest::newRow("Page Up") << 4 << int(Qt::Key_PageUp) << 9 << std::vector<int32_t>{};
    QTest::newRow("Page Up near 15") << 12 << int(Qt::Key_PageUp) << 15 << std::vector<int32_t>{};
    QTest::newRow("Page Up at 15") << 15 << int(Qt::Key_PageUp) << 15 << std::vector<int32_t>{};
    QTest::newRow("Page Down") << 9 << int(Qt::Key_PageDown) << 4 << std::vector<int32_t>{};
    QTest::newRow("Page Down near 0") << 3 << int(Qt::Key_PageDown) << 0 << std::vector<int32_t>{};
    QTest::newRow("Page Down at 0") << 0 << int(Qt::Key_PageDown) << 0 << std::vector<int32_t>{};
    QTest::newRow("Home") << 7 << int(Qt::Key_Home) << 0 << std::vector<int32_t>{};
    QTest::newRow("Home at 0") << 0 << int(Qt::Key_Home) << 0 << std::vector<int32_t>{};
    QTest::newRow("End") << 7 << int(Qt::Key_End) << 15 << std::vector<int32_t>{};
    QTest::newRow("End at 15") << 15 << int(Qt::Key_End) << 15 << std::vector<int32_t>{};
    QTest::newRow("a letter") << 7 << int(Qt::Key_A) << 7 << std::vector<int32_t>{};
}

// A register with the focus changes as its plus and minus keys and its
// bullets do, with their sounds and pictures.
void TestAccessibility::registerKeys() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(std::vector<int32_t>, sounds);
    showActive();
    panel::frmMain& w = p->w();
    // Writes the start value directly, then redraws register 3 so its bullets match it.
    p->m().pelmora.Register[3] = start;
    w.DrawRegister(3);
    panel::FocusArea* reg = registerArea(w, 3);
    reg->setFocus(Qt::TabFocusReason);
    QTest::keyClick(reg, Qt::Key(key));
    QCOMPARE(p->m().pelmora.Register[3], value);
    QCOMPARE(p->sound->played, sounds);
    // Register 3's bullets are 45 to 59, and the first value of them must show on. With value 5,
    // for example, bullets 45 to 49 are on and the rest off.
    for (int k = 0; k < 15; ++k)
        QVERIFY(shows(w.imgBullet(45 + k), k < value ? w.imgBlt_on() : w.imgBlt_off()));
    // Up and Down also leave the matching plus or minus key shown pressed.
    if (key == Qt::Key_Up)
        QVERIFY(w.btnIncDown(3));
    if (key == Qt::Key_Down)
        QVERIFY(w.btnDecDown(3));
    // Every other register keeps its start value, which equals its number.
    for (int r = 0; r < 10; ++r)
        if (r != 3)
            QCOMPARE(p->m().pelmora.Register[r], r);
    // The focus stays on the register area, whose accessible name and value follow the change.
    QCOMPARE(QApplication::focusWidget(), reg);
    const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(reg);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Register 3"));
    QCOMPARE(iface->text(QAccessible::Value), QString::number(value));
    QVERIFY(iface->state().focused);
}

// A run finds the register as the keys left it.
void TestAccessibility::registerKeysWhileRunning() {
    showActive();
    panel::frmMain& w = p->w();
    p->type(QStringLiteral("1 INC 2 2\n2 DEB 0 3 4\n3 INC 1 2\n4 END"));
    p->press(w.btnRun1());
    // One tick runs before the keys, so the run is under way when register 0 changes.
    w.Timer2_Action();
    registerArea(w, 0)->setFocus(Qt::TabFocusReason);
    // Two Up presses raise register 0 from 0 to 2 while the run goes on.
    QTest::keyClick(registerArea(w, 0), Qt::Key_Up);
    QTest::keyClick(registerArea(w, 0), Qt::Key_Up);
    QVERIFY(p->m().interpreter.running);
    for (int step = 0; step < 10; ++step)
        w.Timer2_Action();
    // Register 1 starts at 1 and gains one per unit the keys put into register 0, so it ends at 1
    // + 2; ten ticks are enough for the run to stop.
    QCOMPARE(p->m().pelmora.Register[1], 1 + 2);
    QVERIFY(!p->m().interpreter.running);
}

// A key named tick calls Timer2_Action; any other key is the button of that name, pressed through
// its accessibility action.
void TestAccessibility::announcements_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("said");

    const QString addition = QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 END");
    QTest::newRow("a fault") << "1 FOO 0" << QStringList{"Run"}
                             << "(Line 1) Error: Invalid Operation";
    QTest::newRow("a fault on Reset")
        << "1 INC 0 2 3" << QStringList{"Reset"} << "(Line 1) Error: Too Many Arguments";
    QTest::newRow("no program") << "" << QStringList{"Run"} << "Error: Empty Program";
    QTest::newRow("running") << addition << QStringList{"Run"} << "Running";
    // Four ticks after Run: three steps raise register 0 from 0 to 2 and reach END. The end
    // summary names only registers that differ from their start values.
    QTest::newRow("the run's end")
        << "1 INC 0 2\n2 INC 0 3\n3 END" << QStringList{"Run", "tick", "tick", "tick", "tick"}
        << "stopped at END after 3 steps; register 0 is 2";
    QTest::newRow("the end of a run that moved two registers")
        << "1 DEB 2 2 3\n2 INC 1 1\n3 END"
        << QStringList{"Run", "tick", "tick", "tick", "tick", "tick", "tick", "tick"}
        << "stopped at END after 6 steps; register 1 is 3, register 2 is 0";
    // INC and then DEB on register 4 leave it at 4, so no register changed.
    QTest::newRow("the end of a run that moved a register back")
        << "1 INC 4 2\n2 DEB 4 3 3\n3 END" << QStringList{"Run", "tick", "tick", "tick", "tick"}
        << "stopped at END after 3 steps; no register changed";
    // A DEB step tells the register's value before and after and the line it goes to. On an empty
    // register, it tells the jump instead.
    QTest::newRow("a step") << "1 DEB 1 2 3\n2 INC 5 1\n3 END" << QStringList{"Reset", "Step"}
                            << "line 1, DEB register 1: 1 to 0, go to line 2";
    QTest::newRow("a step on an empty register")
        << "1 DEB 0 2 3\n2 INC 5 1\n3 END" << QStringList{"Reset", "Step"}
        << "line 1, DEB register 0 is empty: go to line 3";
    QTest::newRow("a DEB to two-digit lines")
        << "1 DEB 9 12 15\n12 END\n15 END" << QStringList{"Reset", "Step"}
        << "line 1, DEB register 9: 9 to 8, go to line 12";
    QTest::newRow("a step to a two-digit line")
        << "1 INC 5 12\n12 END" << QStringList{"Reset", "Step"}
        << "line 1, INC register 5, go to 12; register 5 is 6";
    QTest::newRow("a step onto END")
        << addition << QStringList{"Reset", "Step", "Step"}
        << "line 3, END; stopped at END after 2 steps; no register changed";
    QTest::newRow("steps after a stopped run")
        << "1 INC 3 2\n2 END" << QStringList{"Run", "Step", "Step"}
        << "line 2, END; stopped at END after 2 steps; register 3 is 4";
    QTest::newRow("reset") << addition << QStringList{"Run", "tick", "Reset"} << "reset: at line 1";
    QTest::newRow("a step on a missing line")
        << "2 END" << QStringList{"Reset", "Step"} << "line 1, empty";
}

void TestAccessibility::announcements() {
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    QFETCH(QString, said);
    panel::frmMain& w = p->w();
    p->type(text);
    // Typing alone announces nothing.
    QCOMPARE(announced(), QString());
    for (const QString& key : keys) {
        if (key == QLatin1String("tick"))
            w.Timer2_Action();
        else
            named(key)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QCOMPARE(announced(), said);
    if (said.startsWith("line 3, END"))
        QCOMPARE(w.Status()->text(), QString());
}

// Step disables itself at END; the focus goes to the listing, where a second
// Space presses nothing, rather than on to Reset.
void TestAccessibility::stepAtTheEndKeepsTheFocusHarmless() {
    showActive();
    panel::frmMain& w = p->w();
    load(QStringLiteral("1 INC 0 2\n2 END"));
    w.btnStep()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.btnStep(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), w.btnStep());
    QTest::keyClick(w.btnStep(), Qt::Key_Space);
    QVERIFY(!w.btnStep()->isEnabled());
    // With Step disabled, the focus has moved to the listing area.
    QCOMPARE(QApplication::focusWidget(), listingArea(w));
    // Space and Return on the listing must leave the whole panel as it was.
    const QString before = snapshot(*p);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(snapshot(*p), before);
    // The executing row is the listing's focused one, and says so.
    QAccessibleInterface* row = listing()->child(1);
    QVERIFY(row->state().focused);
    QCOMPARE(row->text(QAccessible::Description), QStringLiteral("executing"));
    QVERIFY(!listing()->child(0)->state().focused);

    // Reached by the mouse, Step's end leaves the focus where it was.
    load(QStringLiteral("1 END"));
    w.txtProg()->setFocus();
    p->press(w.btnStep());
    QCOMPARE(QApplication::focusWidget(), w.txtProg());
}

void TestAccessibility::debugKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("pc");

    // F8 reads every register with its start value, register r holding r.
    const QString registers = QStringLiteral(
        "register 0 is 0, register 1 is 1, register 2 is 2, register 3 is 3, register 4 is 4, "
        "register 5 is 5, register 6 is 6, register 7 is 7, register 8 is 8, register 9 is 9");
    // Each debug key is tried with the classic look off and on, and with the focus in the pane, in
    // the listing and on a register.
    for (const bool classic : {false, true}) {
        for (const char* focus : {"pane", "listing", "register"}) {
            const QString mode = classic ? QStringLiteral("classic, ") : QString();
            // The row's name lives as long as the statement that adds the row.
            const auto row = [&](const char* what) {
                return (mode + QString::fromLatin1(focus) + QStringLiteral(": ") + what).toUtf8();
            };
            QTest::newRow(row("F5 runs").constData())
                << focus << classic << QList<int>{Qt::Key_F5} << "Running" << 1;
            QTest::newRow(row("F7 resets").constData())
                << focus << classic << QList<int>{Qt::Key_F5, Qt::Key_F7} << "reset: at line 1"
                << 1;
            QTest::newRow(row("F6 steps").constData())
                << focus << classic << QList<int>{Qt::Key_F7, Qt::Key_F6}
                << "line 1, DEB register 0 is empty: go to line 3" << 3;
            QTest::newRow(row("F8 reads the registers").constData())
                << focus << classic << QList<int>{Qt::Key_F8} << registers << 1;
        }
        // F6 alone, with no Run or Reset before it, announces nothing and leaves pc at 1.
        QTest::newRow(qPrintable(
            QStringLiteral("%1F6 before a program is loaded").arg(classic ? "classic, " : "")))
            << "pane" << classic << QList<int>{Qt::Key_F6} << QString() << 1;
    }
}

// Run, Step, Reset and Read Registers by key from anywhere in the window,
// also where the Debug menu is hidden.
void TestAccessibility::debugKeys() {
    QFETCH(QString, focus);
    QFETCH(bool, classic);
    QFETCH(QList<int>, keys);
    QFETCH(QString, said);
    QFETCH(int, pc);
    showActive();
    panel::frmMain& w = p->w();
    w.setClassic(classic);
    p->type(QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 END"));
    // Register area 4 is chosen, so the check on register 4 shows that the function keys did not
    // change the focused register.
    QWidget* target = focus == "pane"      ? static_cast<QWidget*>(w.txtProg())
                      : focus == "listing" ? static_cast<QWidget*>(listingArea(w))
                                           : static_cast<QWidget*>(registerArea(w, 4));
    target->setFocus(Qt::TabFocusReason);
    // Each key goes to whatever has the focus at that moment, since a key may move the focus.
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(announced(), said);
    QCOMPARE(p->m().interpreter.pc, pc);
    // Function keys must type nothing into the pane.
    QCOMPARE(p->w().txtProg()->toPlainText(), QStringLiteral("1 DEB 0 2 3\n2 INC 1 1\n3 END"));
    QCOMPARE(p->m().pelmora.Register[4], 4);
}

void TestAccessibility::listingArrows_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("line");

    QTest::newRow("Down") << QList<int>{Qt::Key_Down} << "line 2, INC register 0, go to 3" << 0
                          << 2;
    QTest::newRow("Down, Up") << QList<int>{Qt::Key_Down, Qt::Key_Up}
                              << "line 1, DEB register 1, go to 2 or 14" << 0 << 1;
    QTest::newRow("Up at the top")
        << QList<int>{Qt::Key_Up} << "line 1, DEB register 1, go to 2 or 14" << 0 << 1;
    QTest::newRow("End scrolls") << QList<int>{Qt::Key_End} << "line 14, END" << 2 << 14;
    QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home}
                               << "line 1, DEB register 1, go to 2 or 14" << 0 << 1;
    QTest::newRow("Page Down") << QList<int>{Qt::Key_PageDown}
                               << "line 13, INC register 0, go to 14" << 1 << 13;
    QTest::newRow("twelve Downs scroll one row")
        << QList<int>(12, Qt::Key_Down) << "line 13, INC register 0, go to 14" << 1 << 13;
    QTest::newRow("past the end") << QList<int>(20, Qt::Key_Down) << "line 14, END" << 2 << 14;
    QTest::newRow("a letter") << QList<int>{Qt::Key_A} << QString() << 0 << 1;
}

// The arrow keys move a cursor through the loaded program's lines, scrolling
// the listing; each line is read out as its row.
void TestAccessibility::listingArrows() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, spoken);
    QFETCH(int, top);
    QFETCH(int, line);
    showActive();
    panel::frmMain& w = p->w();
    QString program = QStringLiteral("1 DEB 1 2 14\n");
    for (int l = 2; l < 14; ++l)
        program += QStringLiteral("%1 INC 0 %2\n").arg(l).arg(l + 1);
    load(program + QStringLiteral("14 END"));
    listingArea(w)->setFocus(Qt::TabFocusReason);
    // told is cleared after the focus arrives, so only events from the keys count.
    told.clear();
    for (int key : keys)
        QTest::keyClick(listingArea(w), Qt::Key(key));
    QCOMPARE(p->m().pelmora.Deviation, top);
    QCOMPARE(w.listingFocusLine(), line);
    QAccessibleInterface* focused = listing()->focusChild();
    // A letter moves nothing, and no focus event may be told for the row.
    if (spoken.isEmpty()) {
        QVERIFY(!wasTold(QAccessible::Focus, focused));
        return;
    }
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), spoken);
    QVERIFY(focused->state().focused);
    // Told only where a screen reader can listen (tests/atspi runs this).
    QCOMPARE(wasTold(QAccessible::Focus, focused), QAccessible::isActive());
    // Scroll listing up is enabled exactly when the listing is scrolled down.
    QCOMPARE(w.btnScrollUp()->isEnabled(), top > 0);

    // A step brings the cursor back to the executing line.
    w.btnStep_Click();
    QCOMPARE(w.listingFocusLine(), 1);
    // The focused row is the executing one, and its description says so.
    QCOMPARE(listing()->focusChild()->text(QAccessible::Description), QStringLiteral("executing"));
}

// However the focus stands, a run tells nothing of its steps; its end is
// announced.
void TestAccessibility::runIsQuietUntilItsEnd() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no accessibility bridge on this platform");
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 3000);
    showActive();
    panel::frmMain& w = p->w();
    p->type(QStringLiteral("1 DEB 2 2 3\n2 INC 1 1\n3 END"));
    listingArea(w)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents(); // the listing's line read as the focus arrives
    QTest::keyClick(listingArea(w), Qt::Key_F5);
    QCOMPARE(announced(), QStringLiteral("Running"));
    // True while told holds no focus, show or selection-within event.
    const auto quiet = [] {
        for (const auto& [type, iface] : told)
            if (type == QAccessible::Focus || type == QAccessible::ObjectShow ||
                type == QAccessible::SelectionWithin)
                return false;
        return true;
    };
    told.clear();
    // The program needs six steps: DEB, INC, DEB, INC, the DEB on an empty register 2, and END.
    // The first five ticks leave it running.
    for (int step = 0; step < 5; ++step) {
        w.Timer2_Action();
        QCoreApplication::processEvents();
        QVERIFY(p->m().interpreter.running);
        QVERIFY(quiet());
    }
    // The sixth tick reaches END.
    w.Timer2_Action();
    // Events raised during that tick are dropped; only those delivered by the following
    // processEvents are checked.
    told.clear();
    QCoreApplication::processEvents();
    QVERIFY(!p->m().interpreter.running);
    QVERIFY(!wasTold(QAccessible::Focus, listing()->child(2)));
    QCOMPARE(announced(),
             QStringLiteral("stopped at END after 6 steps; register 1 is 3, register 2 is 0"));
}

// A screen reader drops a spin box's new value when it equals the last value
// it spoke for any spin box; such a value is announced.
void TestAccessibility::equalValuesAreHeard() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no accessibility bridge on this platform");
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 3000);
    showActive();
    panel::frmMain& w = p->w();
    registerArea(w, 0)->setFocus(Qt::TabFocusReason);
    told.clear();
    // Register 0 goes from 0 to 2 with a ValueChanged and no announcement.
    QTest::keyClick(registerArea(w, 0), Qt::Key_Up);
    QTest::keyClick(registerArea(w, 0), Qt::Key_Up);
    QTRY_VERIFY(wasTold(QAccessible::ValueChanged,
                        named(QStringLiteral("Register 0"), QAccessible::SpinBox)));
    QCOMPARE(announced(), QString());
    registerArea(w, 1)->setFocus(Qt::TabFocusReason);
    // Register 1 goes from 1 to 2, the value register 0 just reached, so 2 is announced.
    QTest::keyClick(registerArea(w, 1), Qt::Key_Up);
    QTRY_COMPARE(announced(), QStringLiteral("2"));
    QTest::keyClick(registerArea(w, 1), Qt::Key_Up);
    QCoreApplication::processEvents();
    QCOMPARE(announced(), QStringLiteral("2")); // 3 is heard as the value itself
}

void TestAccessibility::paneReadsProgramLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sideways");

    // A line with a comment wider than the pane must bring up the horizontal scroll bar; short
    // lines must not.
    QTest::newRow("a commented line wider than the pane")
        << "1 DEB 0 2 3   # take a unit from register 0; none left? go to line 3\n2 INC 1 1\n"
           "3 END"
        << true;
    QTest::newRow("lines that fit") << "1 DEB 0 2 3\n2 INC 1 1\n3 END" << false;
}

// Reading the pane by line gives the program's lines; a line wider than the
// pane scrolls sideways rather than wrapping.
void TestAccessibility::paneReadsProgramLines() {
    QFETCH(QString, text);
    QFETCH(bool, sideways);
    showActive();
    panel::frmMain& w = p->w();
    p->type(text);
    QCoreApplication::processEvents();
    QAccessibleTextInterface* pane =
        QAccessible::queryAccessibleInterface(w.txtProg())->textInterface();
    int offset = 0;
    // Each line is read at its last character. For "1 DEB 0 2 3", which has 11 characters, the
    // offset is 10 and the line must start at 0; the next line starts at 12, past the newline.
    for (const QString& line : text.split('\n')) {
        int start = 0;
        int end = 0;
        const QString read = pane->textAtOffset(offset + int(line.size()) - 1,
                                                QAccessible::LineBoundary, &start, &end);
        // Trimmed, since the line read back may include its line break.
        QCOMPARE(read.trimmed(), line);
        QCOMPARE(start, offset);
        offset += int(line.size()) + 1;
    }
    QCOMPARE(w.txtProg()->horizontalScrollBar()->isVisible(), sideways);
}

void TestAccessibility::focusMarkOnlyForTheKeyboard_data() {
    QTest::addColumn<QString>("part");
    QTest::newRow("a plus key") << "plus";
    QTest::newRow("a register") << "register";
    QTest::newRow("the listing") << "listing";
}

void TestAccessibility::focusMarkOnlyForTheKeyboard() {
    QFETCH(QString, part);
    showActive();
    panel::frmMain& w = p->w();
    w.txtProg()->setFocus();
    // The plus key of register 2, register area 2, or the listing: each must draw a focus mark
    // only when reached by the keyboard.
    QWidget* focused = part == "plus"       ? static_cast<QWidget*>(w.btnInc1(2))
                       : part == "register" ? static_cast<QWidget*>(registerArea(w, 2))
                                            : static_cast<QWidget*>(listingArea(w));
    // The machine panel, left of the pane (whose caret blinks).
    const auto panelPicture = [&w] {
        return w.centralWidget()->grab(QRect(0, 0, w.txtProg()->x(), 435)).toImage();
    };
    p->type(QStringLiteral("1 INC 2 2\n2 END"));
    w.btnReset_click();
    const QImage before = panelPicture();

    // A mouse user's clicks leave the focus in the pane and draw nothing new.
    p->press(w.btnInc1(2));
    w.Timer1_Action();
    w.btnDec_Click(2);
    p->press(w.imgBullet(30 + 4));
    p->press(w.imgBullet(30 + 1));
    // Register 2 starts at 2. The plus press gives 3 and btnDec_Click gives 2 again. The bullet at
    // index k sets value k + 1, so bullet 34 sets 5 and bullet 31 sets 2. The register and the
    // picture thus end as they began.
    QCOMPARE(p->m().pelmora.Register[2], 2);
    QCOMPARE(QApplication::focusWidget(), w.txtProg());
    QCOMPARE(panelPicture(), before);

    // Keyboard focus must change the picture, and every changed pixel must lie inside the focused
    // part's geometry.
    focused->setFocus(Qt::TabFocusReason);
    const QImage marked = panelPicture();
    QVERIFY(marked != before);
    const QRect area = focused->geometry();
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != before.pixel(x, y))
                QVERIFY2(area.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // The mark lies round the part, over no key and no other register.
    for (const QWidget* key : w.centralWidget()->findChildren<panel::Canvas*>())
        if (key->isVisible() && key->objectName().startsWith("btn") && key != focused)
            QVERIFY2(!area.intersects(key->geometry()), qPrintable(key->objectName()));
    for (const QWidget* other : w.centralWidget()->findChildren<panel::FocusArea*>())
        if (other != focused)
            QVERIFY(!area.intersects(other->geometry()));
    // Focus given by the mouse removes the mark again.
    w.txtProg()->setFocus(Qt::MouseFocusReason);
    QCOMPARE(panelPicture(), before);
}

// Runs the test class; the moc include supplies the Q_OBJECT code of this file.
PELMORA_GUI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
