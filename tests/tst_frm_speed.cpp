// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "frm_speed.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>

using panel::frmSpeed;

using Delay = std::optional<int32_t>;
// Registers the optional delay as a metatype so that it can be a test data column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(Delay)
// Typed over the shown delay; nothing leaves it as shown.
using Typed = std::optional<QString>;

// Drives the speed dialog on its own: the delay parser, the fixed layout, the accessible reading
// of the field, and the Accepted and Rejected outcomes as seen through the delay variable passed
// in by reference.
class TestFrmSpeed : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void parseDelay_data();
    void parseDelay();
    void layout();
    void opensWithCurrentDelay();
    void fieldReadWhole_data();
    void fieldReadWhole();
    void okStoresTypedDelay();
    void refusedInputKeepsDialogOpen_data();
    void refusedInputKeepsDialogOpen();
    void dismissalChangesNothing_data();
    void dismissalChangesNothing();
};

namespace {

// Apart from QDialog's Rejected (0) and Accepted (1), so a dialog that was never modal cannot pass
// for either.
constexpr int NotModal = -1;

// Runs the dialog modally and lets answer() work on it once it is shown;
// NotModal when the dialog was not the modal window by then.
int execAnswered(frmSpeed& dialog, const std::function<void(frmSpeed&)>& answer) {
    // The timer uses the dialog as its context and fires once exec() is running its loop. If some
    // other window is modal by then, answer is not called, and the result is reported as NotModal.
    bool modal = false;
    QTimer::singleShot(0, &dialog, [&] {
        modal = QApplication::activeModalWidget() == &dialog;
        if (modal)
            answer(dialog);
        // Whatever the answer, the dialog must not outlive the test.
        if (dialog.isVisible())
            dialog.reject();
    });
    const int result = dialog.exec();
    return modal ? result : NotModal;
}

// Select All and Backspace empty the field before typing. The comparison fails if the field did
// not keep every character typed.
void typeOver(frmSpeed& dialog, const QString& text) {
    dialog.txtSpeed->selectAll();
    QTest::keyClick(dialog.txtSpeed, Qt::Key_Backspace);
    QTest::keyClicks(dialog.txtSpeed, text);
    QCOMPARE(dialog.txtSpeed->text(), text);
}

// What a screen reader speaks of a text field: the text its attribute runs
// cover, walked from the start and joined, as Orca does to pick a voice for
// each language.
QString readByRuns(QAccessibleTextInterface& text) {
    // Walks the field's attribute runs. first is the start of the first run, never before offset
    // 0, and last is the end of the final run. offset always advances by at least 1, so a run
    // reported as empty cannot stall the loop. For "330" in one run 0 to 3, the result is "330";
    // for an empty field the loop never runs.
    int first = -1;
    int last = 0;
    for (int offset = 0; offset < text.characterCount();) {
        int start = 0;
        int end = 0;
        text.attributes(offset, &start, &end);
        if (first < 0)
            first = std::max(start, offset);
        last = end;
        offset = std::max(end, offset + 1);
    }
    return first < 0 ? QString() : text.text(first, last);
}

// Only the first selection is read. With none, the result is an empty string, matching the none
// column.
QString selectionOf(QAccessibleTextInterface& text) {
    if (text.selectionCount() == 0)
        return {};
    int start = 0;
    int end = 0;
    text.selection(0, &start, &end);
    return text.text(start, end);
}

} // namespace

// Fails naming the title of any top-level window still visible after a test, such as a dialog that
// execAnswered did not close.
void TestFrmSpeed::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
}

// Accepted values are plain ASCII digits with an optional point, and they round half up. Any
// positive value becomes at least 1, and anything beyond 2147483647 becomes that. For example,
// "2.5" gives 3, "0.0001" gives 1 and "2147483648" gives 2147483647. Zero, signs, exponents, inner
// blanks, commas and non-ASCII digits are refused.
void TestFrmSpeed::parseDelay_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Delay>("delay");
    const Delay refused;

    QTest::newRow("whole") << "1000" << Delay(1000);
    QTest::newRow("one") << "1" << Delay(1);
    QTest::newRow("leading zeros") << "0042" << Delay(42);
    QTest::newRow("blanks around") << " \t330  " << Delay(330);
    QTest::newRow("fraction down") << "2.4" << Delay(2);
    QTest::newRow("fraction half up") << "2.5" << Delay(3);
    QTest::newRow("long fraction") << "2.4999999" << Delay(2);
    QTest::newRow("no whole part") << ".5" << Delay(1);
    QTest::newRow("no fraction digits") << "7." << Delay(7);
    QTest::newRow("tiny rounds up to 1") << "0.0001" << Delay(1);
    QTest::newRow("largest") << "2147483647" << Delay(2147483647);
    QTest::newRow("just above largest") << "2147483648" << Delay(2147483647);
    QTest::newRow("largest rounded up") << "2147483647.5" << Delay(2147483647);
    QTest::newRow("huge") << QString(400, u'9') << Delay(2147483647);
    QTest::newRow("empty") << "" << refused;
    QTest::newRow("blanks only") << "   " << refused;
    QTest::newRow("zero") << "0" << refused;
    QTest::newRow("zero fraction") << "0.000" << refused;
    QTest::newRow("point alone") << "." << refused;
    QTest::newRow("negative") << "-5" << refused;
    QTest::newRow("plus sign") << "+5" << refused;
    QTest::newRow("letters") << "fast" << refused;
    QTest::newRow("exponent") << "1e3" << refused;
    QTest::newRow("trailing letters") << "12abc" << refused;
    QTest::newRow("inner blank") << "1 000" << refused;
    QTest::newRow("two points") << "1.2.3" << refused;
    QTest::newRow("comma") << "2,5" << refused;
    QTest::newRow("arabic-indic digits") << QString::fromUtf16(u"\u0663\u0663\u0660") << refused;
}

void TestFrmSpeed::parseDelay() {
    QFETCH(QString, text);
    QFETCH(Delay, delay);
    QCOMPARE(panel::parseDelay(text), delay);
}

// The dialog has a fixed size (minimum equals maximum), only a close box, and exact child
// geometries in pixels. OK is the default button.
void TestFrmSpeed::layout() {
    int32_t delay = 330;
    frmSpeed dialog(delay);
    QCOMPARE(dialog.windowTitle(), QString("Set Sepped"));
    QCOMPARE(dialog.size(), QSize(152, 81));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QCOMPARE(dialog.Label1->geometry(), QRect(7, 5, 163, 15));
    QCOMPARE(dialog.txtSpeed->geometry(), QRect(7, 25, 45, 23));
    QCOMPARE(dialog.Label2->geometry(), QRect(58, 30, 72, 15));
    QCOMPARE(dialog.cmdOK->geometry(), QRect(7, 55, 68, 18));
    QCOMPARE(dialog.cmdCancel->geometry(), QRect(82, 55, 64, 18));
    QCOMPARE(dialog.Label1->text(), QString("Delay when playing:"));
    QCOMPARE(dialog.Label2->text(), QString("/ 1000 sec"));
    QCOMPARE(dialog.cmdOK->text(), QString("&OK"));
    QCOMPARE(dialog.cmdCancel->text(), QString("&Cancel"));
    QVERIFY(dialog.cmdOK->isDefault());

    // The delay field comes first, then OK, then Cancel.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.focusWidget(), dialog.txtSpeed);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    QCOMPARE(dialog.focusWidget(), dialog.cmdOK);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    QCOMPARE(dialog.focusWidget(), dialog.cmdCancel);
    // Return answers OK even from the Cancel button.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The constructor shows the delay passed in and selects it, as the existing check relies on.
void TestFrmSpeed::opensWithCurrentDelay() {
    int32_t delay = 330;
    frmSpeed dialog(delay);
    QCOMPARE(dialog.txtSpeed->text(), QString("330"));
    // The shown value is selected, so typing replaces it.
    QCOMPARE(dialog.txtSpeed->selectedText(), QString("330"));
    const QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog.txtSpeed);
    QCOMPARE(field->text(QAccessible::Name),
             QStringLiteral("Delay when playing, in thousandths of a second"));
}

// selected is only non-empty for the untouched shown delay, because typing over it leaves no
// selection. An emptied field reads as an empty string.
void TestFrmSpeed::fieldReadWhole_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("selected");
    const QString none;
    QTest::newRow("shown delay") << Typed() << QString("330") << QString("330");
    QTest::newRow("one digit") << Typed("7") << QString("7") << none;
    QTest::newRow("fraction") << Typed("2.5") << QString("2.5") << none;
    QTest::newRow("largest") << Typed("2147483647") << QString("2147483647") << none;
    QTest::newRow("emptied") << Typed("") << none << none;
}

// The delay is heard whole with its selection, never a character short.
void TestFrmSpeed::fieldReadWhole() {
    QFETCH(Typed, typed);
    QFETCH(QString, read);
    QFETCH(QString, selected);
    int32_t delay = 330;
    frmSpeed dialog(delay);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // An empty Typed leaves the constructor's "330", still selected.
    if (typed)
        typeOver(dialog, *typed);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog.txtSpeed);
    QAccessibleTextInterface* text = field->textInterface();
    QVERIFY(text);
    QCOMPARE(readByRuns(*text), read);
    int start = 0;
    int end = 0;
    // The field has a single line, so the line at the cursor must be the whole text, whether the
    // cursor is at the end after typing or on the selected shown value.
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
             read);
    QCOMPARE(selectionOf(*text), selected);
    QCOMPARE(field->text(QAccessible::Value), read);
    dialog.reject();
}

void TestFrmSpeed::okStoresTypedDelay() {
    int32_t delay = 330;
    frmSpeed first(delay);
    // The keys replace the selected "330", since the constructor selected it. Return answers OK
    // through the default button, and the delay passed by reference is updated to 1000, which a
    // new dialog then shows.
    const int result = execAnswered(first, [](frmSpeed& d) {
        QTest::keyClicks(d.txtSpeed, "1000");
        QTest::keyClick(d.txtSpeed, Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(delay, 1000);

    frmSpeed reopened(delay);
    QCOMPARE(reopened.txtSpeed->text(), QString("1000"));
}

void TestFrmSpeed::refusedInputKeepsDialogOpen_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-5";
    QTest::newRow("letters") << "slow";
    QTest::newRow("exponent") << "1e3";
    QTest::newRow("trailing letters") << "12abc";
}

void TestFrmSpeed::refusedInputKeepsDialogOpen() {
    QFETCH(QString, text);
    int32_t delay = 330;
    frmSpeed dialog(delay);
    bool stayedOpen = false;
    QString heard;
    // The refusal must not be present before OK. After OK it is an accessible notification with
    // the reason as its name. A second Return leaves the dialog open with the typed text intact,
    // and Cancel then ends exec with Rejected while the delay stays 330.
    const int result = execAnswered(dialog, [&](frmSpeed& d) {
        typeOver(d, text);
        QVERIFY(!d.refusal()->shown());
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        // Silent for the eye; a screen reader hears why.
        const QAccessibleInterface* told = QAccessible::queryAccessibleInterface(d.refusal());
        heard = told->role() == QAccessible::Notification && !told->state().invisible
                    ? told->text(QAccessible::Name)
                    : QString();
        QTest::keyClick(d.txtSpeed, Qt::Key_Return);
        stayedOpen = d.isVisible();
        QCOMPARE(d.txtSpeed->text(), text);
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    QVERIFY(stayedOpen);
    QCOMPARE(heard, QStringLiteral("enter a number greater than 0"));
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(delay, 330);
}

// Each row closes the dialog a different way: Cancel, Escape in the field, or close() for the
// window's close box.
void TestFrmSpeed::dismissalChangesNothing_data() {
    QTest::addColumn<std::function<void(frmSpeed&)>>("dismiss");
    QTest::newRow("cancel button") << std::function<void(frmSpeed&)>(
        [](frmSpeed& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); });
    QTest::newRow("escape key") << std::function<void(frmSpeed&)>(
        [](frmSpeed& d) { QTest::keyClick(d.txtSpeed, Qt::Key_Escape); });
    QTest::newRow("close box") << std::function<void(frmSpeed&)>([](frmSpeed& d) { d.close(); });
}

void TestFrmSpeed::dismissalChangesNothing() {
    QFETCH(std::function<void(frmSpeed&)>, dismiss);
    int32_t delay = 330;
    frmSpeed dialog(delay);
    bool closed = false;
    // "1000" is typed first, so a dismissal that wrongly stored the field would change the delay
    // away from 330.
    const int result = execAnswered(dialog, [&](frmSpeed& d) {
        typeOver(d, "1000");
        dismiss(d);
        closed = !d.isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(delay, 330);
}

QTEST_MAIN(TestFrmSpeed)
#include "tst_frm_speed.moc"
