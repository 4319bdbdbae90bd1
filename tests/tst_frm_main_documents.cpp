#include "app.h"
#include "document_window.h"
#include "frm_main.h"
#include "menu.h"
#include "pane_text.h"
#include "panel_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

// The File and Edit menus and the close request of the real main window.
class TestFrmMainDocuments : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { window.reset(); }
    void cleanup() { QVERIFY(!QApplication::activeModalWidget()); }

    void fileMenu();
    void editMenu();
    // Last: an allowed close ends the application's event loop.
    void closeAndQuit();

private:
    App& app() { return *static_cast<App*>(QCoreApplication::instance()); }
    QAction* item(const char* name) { return app().menu()->item(QString::fromLatin1(name)); }
    QPlainTextEdit& pane() { return *window->txtProg(); }
    bool dirty() { return window->machine().pelmora.Dirty; }

    QTemporaryDir dir;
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
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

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

void TestFrmMainDocuments::closeAndQuit() {
    QTest::keyClicks(&pane(), "# unsaved");
    answerModal([](QWidget* modal) { modal->findChild<QPushButton*>("Cancel")->click(); });
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QVERIFY(dirty());

    bool prompted = false;
    answerModal([](QWidget* modal) { modal->findChild<QPushButton*>("DontSave")->click(); },
                &prompted);
    item("mnuFileQuit")->trigger();
    QVERIFY(prompted);
    QVERIFY(!window->isVisible());
    QVERIFY(!dirty());
}

PELMORA_GUI_TEST_MAIN(TestFrmMainDocuments)
#include "tst_frm_main_documents.moc"
