// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"
#include "document_window.h"
#include "frm_main.h"
#include "menu.h"
#include "pane_text.h"
#include "panel_fixture.h"
#include "program_pane.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

// The File and Edit menus and the close request of the real main window.
class TestFrmMainDocuments : public QObject {
    Q_OBJECT

private slots:
    // One main window serves every test in declaration order, so pane text, the Dirty flag and the
    // scripted dialog log carry from one test to the next. Scripted dialogs replace the file
    // dialogs: each prompt takes the next queued answer and is recorded in asked.
    void initTestCase();
    void cleanupTestCase() { window.reset(); }
    // Runs after each test: a modal dialog left open, such as one an answerModal handler never
    // reached, fails here.
    void cleanup() { QVERIFY(!QApplication::activeModalWidget()); }

    void fileMenu();
    void titleShownAsIs();
    void editMenu();
    void editKeysInThePane_data();
    void editKeysInThePane();
    void contextMenuRunsEditItems();
    void noBreakSpacesOnEveryPath_data();
    void noBreakSpacesOnEveryPath();
    // Last: an allowed close ends the application's event loop.
    void closeAndQuit();

private:
    // The running application is assumed to be an App. static_cast does not check this.
    App& app() { return *static_cast<App*>(QCoreApplication::instance()); }
    // Menu items come from the application's shared menu, not from the window, so triggering one
    // exercises the handlers bound in initTestCase.
    QAction* item(const char* name) { return app().menu()->item(QString::fromLatin1(name)); }
    QPlainTextEdit& pane() { return *window->txtProg(); }
    bool dirty() { return window->machine().pelmora.Dirty; }

    QTemporaryDir dir;
    // Not owned: the window owns the dialogs after setFileDialogs, so this pointer is valid for as
    // long as window lives.
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<panel::frmMain> window;
};

void TestFrmMainDocuments::initTestCase() {
    QVERIFY(dir.isValid());
    app().bindMenuHandlers();
    window = std::make_unique<panel::frmMain>(std::make_unique<CountingSound>(), app().menu(),
                                              testResources());
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    window->setFileDialogs(std::move(scripted));
    window->Event_Open();
    window->show();
    // Asked for, as an X server without a window manager activates nothing.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// The typed program has no final newline, so the saved bytes have none either. Saving the untitled
// document asks with "Untitled.plm" as the suggested name. Open records "open". The application's
// own New adds nothing to asked, because the document had just been opened and was not dirty.
void TestFrmMainDocuments::fileMenu() {
    const QString saved = dir.filePath("typed.plm");
    QTest::keyClicks(&pane(), "1 INC 0 2");
    QTest::keyClick(&pane(), Qt::Key_Return);
    QTest::keyClicks(&pane(), "2 END");
    QVERIFY(dirty());
    dialogs->answers << saved;
    item("mnuFileSave")->trigger();
    QCOMPARE(dialogs->asked, QStringList{"Untitled.plm"});
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("1 INC 0 2\n2 END"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelmora - typed.plm"));
    QVERIFY(!dirty());

    item("mnuFileNew")->trigger();
    QCOMPARE(documents::paneText(pane()), QString());
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelmora - Untitled"));

    dialogs->answers << saved;
    item("mnuFileOpen")->trigger();
    QCOMPARE(documents::paneText(pane()), QStringLiteral("1 INC 0 2\n2 END"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelmora - typed.plm"));

    // The application's own New serves the item when the window does not.
    app()._mnuFileNew_Action();
    QCOMPARE(documents::paneText(pane()), QString());
    QCOMPARE(dialogs->asked, (QStringList{"Untitled.plm", "open"}));
}

// Qt normally reads "[*]" in a window title as the place for a modified mark. A file actually
// named "x[*].plm" is created and opened to show that the mark text is kept literally, both in
// windowTitle and in the platform window's title.
void TestFrmMainDocuments::titleShownAsIs() {
    // What the platform shows is the title itself: no application name added,
    // no "[*]" taken for a modified mark.
    QCOMPARE(window->windowHandle()->title(), window->windowTitle());
    const QString odd = dir.filePath("x[*].plm");
    QFile file(odd);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    dialogs->answers << odd;
    item("mnuFileOpen")->trigger();
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelmora - x[*].plm"));
    QCOMPARE(window->windowHandle()->title(), QStringLiteral("Pelmora - x[*].plm"));
    item("mnuFileNew")->trigger();
    QCOMPARE(window->windowHandle()->title(), QStringLiteral("Pelmora - Untitled"));
}

void TestFrmMainDocuments::editMenu() {
    pane().setPlainText(QStringLiteral("1 INC 0 2\n2 END"));
    window->machine().pelmora.Dirty = false;
    answerModal([](QWidget* modal) {
        QTest::keyClicks(modal->findChild<QLineEdit*>("txtLineNum"), "2");
        modal->findChild<QPushButton*>("cmdOK")->click();
    });
    item("mnuEditGotoline")->trigger();
    QCOMPARE(pane().textCursor().selectedText(), QStringLiteral("2 END"));
    // The offscreen platform does not hand the activation back by itself.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    item("mnuEditCut")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2 END"));
    item("mnuEditSelectAll")->trigger();
    item("mnuEditCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1 INC 0 2\n"));
    item("mnuEditPaste")->trigger();
    QCOMPARE(documents::paneText(pane()), QStringLiteral("1 INC 0 2\n"));
    QVERIFY(dirty());
}

void TestFrmMainDocuments::editKeysInThePane_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("clipboard"); // "-": the clipboard holds no text
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("clipboardAfter");

    using Keys = QList<QKeyCombination>;
    const auto ctrl = [](Qt::Key key) { return QKeyCombination(Qt::ControlModifier, key); };
    const QString nbsp = QStringLiteral("1\u00a0END");
    // Copy or cut with an empty selection still replaces "old" on the clipboard, with empty text.
    QTest::newRow("Ctrl+C without a selection empties the clipboard")
        << "1 END" << 2 << 2 << Keys{ctrl(Qt::Key_C)} << "old"
        << "1 END"
        << "";
    QTest::newRow("Ctrl+X without a selection empties the clipboard")
        << "1 END" << 2 << 2 << Keys{ctrl(Qt::Key_X)} << "old"
        << "1 END"
        << "";
    // Positions 2 to 6 of "1 INC 0 2" select "INC ". Pasting with no text on the clipboard just
    // removes that, which leaves "1 0 2".
    QTest::newRow("Ctrl+V without text removes the selection")
        << "1 INC 0 2" << 2 << 6 << Keys{ctrl(Qt::Key_V)} << "-"
        << "1 0 2"
        << "";
    QTest::newRow("Ctrl+A, Ctrl+C keeps no-break spaces")
        << nbsp << 0 << 0 << Keys{ctrl(Qt::Key_A), ctrl(Qt::Key_C)} << "old" << nbsp << nbsp;
    QTest::newRow("Ctrl+Insert copies as Copy does")
        << nbsp << 0 << 5 << Keys{ctrl(Qt::Key_Insert)} << "old" << nbsp << nbsp;
    // The cursor sits at position 0, so the pasted "2 END\n" lands before the existing line.
    QTest::newRow("Shift+Insert pastes as Paste does")
        << "1 END" << 0 << 0 << Keys{QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)}
        << "2 END\n"
        << "2 END\n1 END"
        << "2 END\n";
}

void TestFrmMainDocuments::editKeysInThePane() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, clipboard);
    QFETCH(QString, textAfter);
    QFETCH(QString, clipboardAfter);

    pane().setPlainText(text);
    QTextCursor cursor = pane().textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    pane().setTextCursor(cursor);
    // The clipboard takes ownership of the new QMimeData. An empty one gives "no text" without
    // needing a literal empty string.
    if (clipboard == u"-")
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
    else
        QGuiApplication::clipboard()->setText(clipboard);
    // The keys are sent to the pane, and the Edit shortcuts depend on the window being active and
    // the pane having focus. The comparison fails early if either is not the case.
    window->activateWindow();
    pane().setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), &pane());

    // Each key runs its Edit item exactly once; the counters go with scope.
    QMap<QString, int> runs;
    // scope is the context of every connection, so the connections go away when scope is destroyed
    // at the end of this function and no lambda outlives runs.
    QObject scope;
    for (const char* name : {"mnuEditCut", "mnuEditCopy", "mnuEditPaste", "mnuEditSelectAll"})
        connect(item(name), &QAction::triggered, &scope,
                [&runs, name] { ++runs[QString::fromLatin1(name)]; });
    for (const QKeyCombination key : keys)
        QTest::keyClick(&pane(), key.key(), key.keyboardModifiers());

    QCOMPARE(documents::paneText(pane()), textAfter);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    // The total must equal the number of keys, and each item that ran must have run exactly once.
    // Ctrl+A then Ctrl+C gives SelectAll 1 and Copy 1, total 2. A key that runs no item, or one
    // item running twice, fails.
    int total = 0;
    for (int n : runs)
        total += n;
    QCOMPARE(total, int(keys.size()));
    for (int n : runs)
        QCOMPARE(n, 1);
}

// The pane's context menu copies through the Edit item as well, so the
// clipboard keeps the text's no-break spaces.
void TestFrmMainDocuments::contextMenuRunsEditItems() {
    const QString nbsp = QStringLiteral("1\u00a0END");
    pane().setPlainText(nbsp);
    pane().selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    int copies = 0;
    QObject scope;
    connect(item("mnuEditCopy"), &QAction::triggered, &scope, [&copies] { ++copies; });
    bool copyOffered = false;
    // Runs once the context menu's own event loop is spinning. It finds the copy action by its
    // object name, triggers it and closes the menu so that sendEvent can return. With no popup,
    // copyOffered stays false.
    QTimer::singleShot(0, [&copyOffered] {
        QWidget* menu = QApplication::activePopupWidget();
        QAction* copy = menu ? menu->findChild<QAction*>(QStringLiteral("edit-copy")) : nullptr;
        copyOffered = copy != nullptr;
        if (copy)
            copy->trigger();
        if (menu)
            menu->close();
    });

    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              pane().viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(pane().viewport(), &request);

    QVERIFY(copyOffered);
    QCOMPARE(copies, 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), nbsp);
}

// Text that enters or moves in the pane by any way besides the Edit
// commands keeps its no-break spaces, up to the bytes of the saved file:
// "1<no-break space>END" is a fault, not the line "1 END".
void TestFrmMainDocuments::noBreakSpacesOnEveryPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("textAfter");
    const QString nbsp = QStringLiteral("1\u00a0END");
    // The pane starts as "2 END\n" plus nbsp, with nbsp selected; what
    // arrives goes to the start of the text.
    QTest::newRow("drag inside the pane") << "drag" << nbsp + "2 END\n";
    QTest::newRow("drop from another program") << "drop" << nbsp + "2 END\n" + nbsp;
    QTest::newRow("middle-click paste of the selection") << "middle" << nbsp + "2 END\n" + nbsp;
    QTest::newRow("input method") << "input method"
                                  << "2 END\n3\u00a0END";
}

void TestFrmMainDocuments::noBreakSpacesOnEveryPath() {
    QFETCH(QString, path);
    QFETCH(QString, textAfter);
    const QString nbsp = QStringLiteral("1\u00a0END");
    // The pane is assumed to be a ProgramPane, for createMimeDataFromSelection. static_cast does
    // not check this.
    auto& programPane = static_cast<documents::ProgramPane&>(pane());
    programPane.setPlainText(QStringLiteral("2 END\n") + nbsp);
    window->activateWindow();
    programPane.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Selected from its end, as a user drags over it.
    QTest::keyClick(&programPane, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < nbsp.size(); ++i)
        QTest::keyClick(&programPane, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(documents::selectedPaneText(programPane), nbsp);

    // What a drag out of the pane and its primary selection carry.
    const std::unique_ptr<QMimeData> offered(programPane.createMimeDataFromSelection());
    QCOMPARE(offered->text(), nbsp);
    QCOMPARE(offered->formats(), QStringList{"text/plain"});

    // The rect of a cursor at document position 0, so whatever is dropped or pasted arrives at the
    // start of the text.
    const QPoint start = programPane.cursorRect(QTextCursor(programPane.document())).center();
    if (path == u"drag" || path == u"drop") {
        QMimeData outside;
        outside.setText(nbsp);
        const QMimeData* carried = path == u"drag" ? offered.get() : &outside;
        // The drag-enter must be accepted, or the drop that follows would not be taken.
        QDragEnterEvent enter(start, Qt::CopyAction | Qt::MoveAction, carried, Qt::LeftButton, {});
        QApplication::sendEvent(programPane.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(start, Qt::CopyAction | Qt::MoveAction, carried, Qt::LeftButton, {});
        QApplication::sendEvent(programPane.viewport(), &drop);
        QVERIFY(drop.isAccepted());
        // A move inside the pane takes the text away from where it was,
        // which the drag itself does once the drop has been accepted.
        if (path == u"drag") {
            QTextCursor source(programPane.document());
            source.setPosition(programPane.document()->characterCount() - 1 - int(nbsp.size()));
            source.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            source.removeSelectedText();
        }
    } else if (path == u"middle") {
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no primary selection (the X11 run tests it)");
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), nbsp);
        // A middle click at the start pastes the primary selection there and leaves the selected
        // original in place, hence two copies.
        QTest::mouseClick(programPane.viewport(), Qt::MiddleButton, {}, start);
    } else {
        // A composed "3<no-break space>END" takes the selection's place.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("3\u00a0END"));
        QApplication::sendEvent(&programPane, &commit);
    }

    QCOMPARE(documents::paneText(programPane), textAfter);
    const QString saved = dir.filePath(QStringLiteral("nbsp.plm"));
    // SaveFileAs is called directly, bypassing the scripted dialog. The file must hold exactly the
    // UTF-8 of the pane text, so each no-break space is kept as written rather than turned into a
    // plain space.
    QVERIFY(window->documentFiles().SaveFileAs(saved));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), textAfter.toUtf8());
}

void TestFrmMainDocuments::closeAndQuit() {
    QTest::keyClicks(&pane(), "# unsaved");
    // Cancel on the unsaved-changes prompt refuses the close: close() returns false, and the
    // window stays visible and dirty.
    answerModal([](QWidget* modal) { modal->findChild<QPushButton*>("Cancel")->click(); });
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QVERIFY(dirty());

    bool prompted = false;
    // prompted is set by answerModal once the prompt appears. Don't Save then lets Quit hide the
    // window and clears Dirty.
    answerModal([](QWidget* modal) { modal->findChild<QPushButton*>("DontSave")->click(); },
                &prompted);
    item("mnuFileQuit")->trigger();
    QVERIFY(prompted);
    QVERIFY(!window->isVisible());
    QVERIFY(!dirty());
}

PELMORA_GUI_TEST_MAIN(TestFrmMainDocuments)
#include "tst_frm_main_documents.moc"
