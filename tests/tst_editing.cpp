// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_window.h"
#include "editing.h"
#include "frm_go_to_line.h"
#include "pane_text.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <memory>

// Tests the Go To Line dialog, the out-of-range message, the clipboard commands and Select All
// against a live DocumentWindow, checking for each the resulting selection, the pane text, the
// clipboard, the Dirty flag and where the focus ends up.
class TestEditing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void goToLine_data();
    void goToLine();
    void goToLineDialogLooks();
    void goToLineTakesAnyLength();
    void messageIconAtThePixelRatio();
    void clipboardCommands_data();
    void clipboardCommands();
    void selectAllSelectsAndFocuses();

private:
    // Puts text in the pane as a file would, leaving it unchanged and the
    // focus elsewhere in the window.
    void load(const QString& text);
    void select(int start, int end);

    // Each test function gets a fresh window from init, and cleanup destroys it.
    std::unique_ptr<DocumentWindow> window;
    // A second focus target, a child of the window and destroyed with it, so tests can tell
    // whether a command moved the focus into txtProg or left it where it was.
    QLineEdit* elsewhere = nullptr;
};

void TestEditing::init() {
    window = std::make_unique<DocumentWindow>();
    elsewhere = new QLineEdit(window.get());
    window->show();
    // Keystrokes and focus checks need an active window, so the test stops here if it never
    // becomes active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestEditing::cleanup() {
    window.reset();
    // Requires visibleTopLevels to report zero once the window is gone, so a window still showing
    // after a test fails it.
    QCOMPARE(visibleTopLevels(), 0);
}

void TestEditing::load(const QString& text) {
    window->txtProg->setPlainText(text);
    // Setting the text can set Dirty, so it is cleared here; later checks then see only what the
    // command under test did to it.
    window->machine.pelmora.Dirty = false;
    elsewhere->setFocus();
}

void TestEditing::select(int start, int end) {
    // The anchor is set to start and the position moves to end with KeepAnchor, so start greater
    // than end gives a backward selection.
    QTextCursor cursor = window->txtProg->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    window->txtProg->setTextCursor(cursor);
}

void TestEditing::goToLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("start"); // -1: the selection stays
    QTest::addColumn<int>("length");
    // When true, the dialog is followed by a "Line out of range" message, which the test also
    // answers.
    QTest::addColumn<bool>("outOfRange");

    const QString ok = QStringLiteral("cmdOK");
    QTest::newRow("middle line") << "P\rQR\rS"
                                 << "2" << ok << 2 << 2 << false;
    QTest::newRow("last line") << "P\rQR\rS"
                               << "3" << ok << 5 << 1 << false;
    QTest::newRow("past the last line") << "P\rQR\rS"
                                        << "4" << ok << -1 << 0 << true;
    QTest::newRow("final break: last line") << "P\rQR\rS\r"
                                            << "3" << ok << 5 << 1 << false;
    QTest::newRow("final break opens no line") << "P\rQR\rS\r"
                                               << "4" << ok << -1 << 0 << true;
    // "P\r\nQ" puts Q at offset 2, not 3, so the pane holds CR LF as a single break.
    QTest::newRow("CR LF shows as one break") << "P\r\nQ"
                                              << "2" << ok << 2 << 1 << false;
    QTest::newRow("empty line") << "P\n\nQ"
                                << "2" << ok << 2 << 0 << false;
    QTest::newRow("empty text: line 1") << ""
                                        << "1" << ok << 0 << 0 << false;
    QTest::newRow("empty text: line 2") << ""
                                        << "2" << ok << -1 << 0 << true;
    QTest::newRow("line without break at the end") << "1 END\n2 END"
                                                   << "2" << ok << 6 << 5 << false;
    QTest::newRow("fraction dropped") << "P\rQR\rS"
                                      << "2.9" << ok << 2 << 2 << false;
    QTest::newRow("blanks around") << "P\rQR\rS"
                                   << " 3 " << ok << 5 << 1 << false;
    QTest::newRow("beyond the BMP") << "\U0001F600x\nAB"
                                    << "2" << ok << 4 << 2 << false;
    QTest::newRow("huge number") << "P\rQ"
                                 << "99999999999" << ok << -1 << 0 << true;
    // Zero, negative, empty and non-numeric entries leave the selection as it was and show no
    // message, while a number too large for any line shows the message.
    QTest::newRow("zero") << "P\rQ"
                          << "0" << ok << -1 << 0 << false;
    QTest::newRow("negative") << "P\rQ"
                              << "-2" << ok << -1 << 0 << false;
    QTest::newRow("empty field") << "P\rQ"
                                 << "" << ok << -1 << 0 << false;
    QTest::newRow("letters") << "P\rQ"
                             << "two" << ok << -1 << 0 << false;
    QTest::newRow("Return with Cancel focused means OK") << "P\rQR\rS"
                                                         << "2"
                                                         << "Tab Return" << 2 << 2 << false;
    QTest::newRow("Cancel") << "P\rQ"
                            << "2"
                            << "cmdCancel" << -1 << 0 << false;
}

void TestEditing::goToLine() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(bool, outOfRange);

    load(text);
    // A one-character starting selection (empty for empty text) is what rows with start -1 expect
    // to find unchanged.
    select(0, text.isEmpty() ? 0 : 1);
    QString message;
    bool shown = false;
    // The answer is set up before the call that opens the modal dialog, because that call does not
    // return until the dialog closes.
    answerModal(
        [&](QWidget* modal) {
            QVERIFY(qobject_cast<documents::frmGoToLine*>(modal));
            QTest::keyClicks(modal->findChild<QLineEdit*>("txtLineNum"), field);
            if (outOfRange)
                answerMessage(&message);
            if (button == u"Tab Return") {
                QTest::keyClick(modal->focusWidget(), Qt::Key_Tab);
                // Proves that Tab reached Cancel, so the Return that follows is sent to the Cancel
                // button.
                QCOMPARE(modal->focusWidget()->objectName(), QStringLiteral("cmdCancel"));
                QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
            } else {
                modal->findChild<QPushButton*>(button)->click();
            }
        },
        &shown);

    documents::GoToLine(*window->txtProg);

    QVERIFY(shown);
    QCOMPARE(message, outOfRange ? QStringLiteral("Line out of range") : QString());
    const QTextCursor cursor = window->txtProg->textCursor();
    if (start < 0) {
        // Rows with start -1 expect the selection made by select above.
        start = 0;
        length = text.isEmpty() ? 0 : 1;
    }
    QCOMPARE(cursor.selectionStart(), start);
    QCOMPARE(cursor.selectionEnd() - cursor.selectionStart(), length);
    // The selected text must equal the same slice of the pane text, so offsets and text agree even
    // beyond the BMP.
    QCOMPARE(cursor.selectedText(), documents::paneText(*window->txtProg).mid(start, length));
    // Focus goes to the pane in every row, Cancel included, although load put it elsewhere.
    QCOMPARE(window->focusWidget(), window->txtProg);
    // Moving the selection never marks the document changed.
    QVERIFY(!window->machine.pelmora.Dirty);
}

void TestEditing::goToLineDialogLooks() {
    load(QStringLiteral("P\rQ"));
    QStringList focusOrder;
    answerModal([&](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("Go To Line"));
        // The dialog has a fixed size.
        QCOMPARE(modal->size(), QSize(137, 77));
        QVERIFY(modal->findChild<QPushButton*>("cmdOK")->isDefault());
        // Records the focused widget before each of three Tabs, which gives the full tab cycle
        // starting from the field that holds the initial focus.
        for (int i = 0; i < 3; ++i) {
            focusOrder << modal->focusWidget()->objectName();
            QTest::keyClick(modal->focusWidget(), Qt::Key_Tab);
        }
        // Escape closes the dialog, so GoToLine returns.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    documents::GoToLine(*window->txtProg);
    QCOMPARE(focusOrder, (QStringList{"txtLineNum", "cmdCancel", "cmdOK"}));
}

void TestEditing::goToLineTakesAnyLength() {
    load(QStringLiteral("P\rQR\rS"));
    // More leading zeros than a line edit takes by default.
    const QString field = QString(40000, u'0') + u'3';
    answerModal([&](QWidget* modal) {
        auto* txtLineNum = modal->findChild<QLineEdit*>("txtLineNum");
        txtLineNum->insert(field);
        // Proves the line edit kept every character rather than cutting the text at its limit.
        QCOMPARE(txtLineNum->text().size(), field.size());
        QTest::keyClick(txtLineNum, Qt::Key_Return);
    });
    documents::GoToLine(*window->txtProg);
    QCOMPARE(window->txtProg->textCursor().selectedText(), QStringLiteral("S"));
}

void TestEditing::messageIconAtThePixelRatio() {
    // Run also at QT_SCALE_FACTOR=2, where a 32-pixel icon blown up looks
    // blocky: the icon must come in the screen's own pixels.
    load(QStringLiteral("P"));
    QPixmap icon;
    qreal ratio = 0;
    answerModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        icon = box->iconPixmap();
        ratio = box->devicePixelRatioF();
        box->close();
    });
    documents::GoLineProc(*window->txtProg, 2);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.devicePixelRatio(), ratio);
    // The icon is 32 by 32 logical pixels, held at the device ratio, so at ratio 2 it is 64 by 64
    // pixels.
    QCOMPARE(icon.size(), QSize(32, 32) * ratio);
}

void TestEditing::clipboardCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("clipboardHasText");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("clipboardAfter");

    // Each row starts the clipboard at clipboard and selects start to end in text, then expects
    // textAfter in the pane and clipboardAfter in the clipboard.
    QTest::newRow("copy") << "copy"
                          << "1 INC 0 2" << 2 << 5 << true << "old"
                          << "1 INC 0 2"
                          << "INC";
    // The pane already shows the \r as \n, and copying keeps that \n and the no-break space
    // unchanged.
    QTest::newRow("copy keeps breaks and no-break spaces")
        << "copy"
        << "a\u00a0b\rc" << 0 << 5 << true << "old"
        << "a\u00a0b\nc"
        << "a\u00a0b\nc";
    // Offsets 0 to 2 cover both UTF-16 units of the emoji.
    QTest::newRow("copy beyond the BMP") << "copy"
                                         << "\U0001F600 END" << 0 << 2 << true << "old"
                                         << "\U0001F600 END"
                                         << "\U0001F600";
    // Copying an empty selection replaces "old" with an empty clipboard rather than leaving it
    // untouched.
    QTest::newRow("copy nothing empties the clipboard") << "copy"
                                                        << "1 END" << 2 << 2 << true << "old"
                                                        << "1 END"
                                                        << "";
    QTest::newRow("cut") << "cut"
                         << "1 INC 0 2" << 2 << 5 << true << "old"
                         << "1  0 2"
                         << "INC";
    QTest::newRow("cut nothing") << "cut"
                                 << "1 END" << 2 << 2 << true << "old"
                                 << "1 END"
                                 << "";
    QTest::newRow("paste over selection") << "paste"
                                          << "1 INC 0 2" << 2 << 5 << true << "DEB"
                                          << "1 DEB 0 2"
                                          << "DEB";
    // "\r\n" pasted into the pane becomes one \n, while the clipboard keeps its own text.
    QTest::newRow("paste lines") << "paste"
                                 << "1 END" << 5 << 5 << true << "\r\n2 END"
                                 << "1 END\n2 END"
                                 << "\r\n2 END";
    // With no text on the clipboard, paste still deletes the selection, and the clipboard text
    // then reads empty.
    QTest::newRow("paste without text removes the selection")
        << "paste"
        << "1 INC 0 2" << 2 << 5 << false << ""
        << "1  0 2"
        << "";
}

void TestEditing::clipboardCommands() {
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, clipboardHasText);
    QFETCH(QString, clipboard);
    QFETCH(QString, textAfter);
    QFETCH(QString, clipboardAfter);

    // setMimeData takes ownership of data, so it is not deleted here.
    auto* data = new QMimeData;
    if (clipboardHasText)
        data->setText(clipboard);
    else
        data->setData(QStringLiteral("application/octet-stream"), "\x01\x02");
    QGuiApplication::clipboard()->setMimeData(data);
    load(text);
    select(start, end);
    const QString before = documents::paneText(*window->txtProg);

    if (command == u"copy")
        documents::EditCopyProc(*window->txtProg);
    else if (command == u"cut")
        documents::EditCutProc(*window->txtProg);
    else
        documents::EditPasteProc(*window->txtProg);

    QCOMPARE(documents::paneText(*window->txtProg), textAfter);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    // Dirty must be set exactly when the command changed the pane text.
    QCOMPARE(window->machine.pelmora.Dirty, textAfter != before);
    // Unlike GoToLine and SelectAll, the clipboard commands leave the focus where load put it.
    QCOMPARE(window->focusWidget(), elsewhere);
}

void TestEditing::selectAllSelectsAndFocuses() {
    load(QStringLiteral("1 INC 0 2\r2 DEB 0 1 3\n3 END\n# forty long"));
    documents::SelectAll(*window->txtProg);
    const QTextCursor cursor = window->txtProg->textCursor();
    QCOMPARE(cursor.selectionStart(), 0);
    // 40 is every character of the four lines plus one for each of the three breaks, whether
    // written as \r or \n: 9 + 1 + 11 + 1 + 5 + 1 + 12.
    QCOMPARE(cursor.selectionEnd(), 40);
    // Select All also moves the focus into the pane.
    QCOMPARE(window->focusWidget(), window->txtProg);
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
