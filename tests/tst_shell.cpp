// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"
#include "classic_mode.h"
#include "command_line.h"
#include "file_names.h"
#include "frm_about.h"
#include "frm_main.h"
#include "menu.h"
#include "modal_answers.h"
#include "panel_fixture.h"
#include "pelmora_version.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>

// The application shell: the menu bar, the dispatch of its items, the About
// box and the help notice.
class TestShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { window.reset(); }
    // Each test must end with no modal box left open, so a box a test failed to answer shows up as
    // that test's failure.
    void cleanup() { QVERIFY(!QApplication::activeModalWidget()); }

    void menus();
    void items_data();
    void items();
    void everyItemOnTheBar();
    void editSeparator();
    void accessKeys();
    void accessKeysShownOnlyForTheKeyboard();
    void f10OpensTheFirstMenu();
    void windowHandlerRunsOnce();
    void windowHandlerRunsWithoutActiveWindow();
    void aboutBox();
    void aboutBoxClosesOnReturn();
    void helpNotice();
    void commandLine_data();
    void commandLine();
    void commandLineTexts();
    void commandLineKeepsNameBytes();
    void classicMode();
    void classicModeSetForTheMachine_data();
    void classicModeSetForTheMachine();

private:
    // Assumes the running application object is an App; every helper below reaches the menu bar
    // through it.
    App& app() { return *static_cast<App*>(QCoreApplication::instance()); }
    QAction* item(const char* name) { return app().menu()->item(QString::fromLatin1(name)); }
    // Points into the sound object the window owns, so it stays valid only while the window lives,
    // until cleanupTestCase resets it.
    CountingSound* sound = nullptr;
    std::unique_ptr<panel::frmMain> window;
};

// Menu handlers are bound once, then one window is built, opened, shown and waited on until
// active; every later test works on this window and this menu bar, so each test must leave them as
// it found them.
void TestShell::initTestCase() {
    app().bindMenuHandlers();
    auto counting = std::make_unique<CountingSound>();
    // The raw pointer is taken before the unique_ptr is moved into the window, after which the
    // window owns it.
    sound = counting.get();
    window = std::make_unique<panel::frmMain>(std::move(counting), app().menu(), testResources());
    window->Event_Open();
    window->show();
    // Later tests send keys to the window, so it must be the active window before any of them run.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestShell::menus() {
    QCOMPARE(window->menuBar(), app().menu());
    QStringList names, captions;
    for (QAction* top : app().menu()->actions()) {
        names << top->menu()->objectName();
        captions << top->text();
    }
    // Order matters as well as names: File, Edit, Options, Debug, Help from left to right.
    QCOMPARE(names, (QStringList{"mnuFile", "mnuEdit", "mnuOptions", "mnuDebug", "mnuHelp"}));
    QCOMPARE(captions, (QStringList{"&File", "&Edit", "&Options", "&Debug", "&Help"}));
    QVERIFY(item("mnuOptionsSound")->isChecked());
    QCOMPARE(item("mnuFileQuit")->menuRole(), QAction::QuitRole);
    // The window is the panel with the menu bar above it, fixed in size.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // The central panel starts at the bar's lower edge, so the bar never covers the top of it.
    QCOMPARE(window->centralWidget()->geometry().top(), app().menu()->height());
}

void TestShell::items_data() {
    // One row per menu item: the menu it sits in, its object name, its caption with the access-key
    // mark, and its shortcut, where an empty QKeySequence means none.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");

    // Adds Ctrl to a key, so ctrl(Qt::Key_N) is Ctrl+N.
    const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };
    QTest::newRow("New") << "mnuFile"
                         << "mnuFileNew"
                         << "&New" << ctrl(Qt::Key_N);
    QTest::newRow("Open") << "mnuFile"
                          << "mnuFileOpen"
                          << "&Open..." << ctrl(Qt::Key_O);
    QTest::newRow("Save") << "mnuFile"
                          << "mnuFileSave"
                          << "&Save" << ctrl(Qt::Key_S);
    QTest::newRow("Save As") << "mnuFile"
                             << "mnuFileSaveAs"
                             << "Save &As..." << QKeySequence();
    QTest::newRow("Quit") << "mnuFile"
                          << "mnuFileQuit"
                          << "&Quit" << ctrl(Qt::Key_Q);
    QTest::newRow("Cut") << "mnuEdit"
                         << "mnuEditCut"
                         << "Cu&t" << ctrl(Qt::Key_X);
    QTest::newRow("Copy") << "mnuEdit"
                          << "mnuEditCopy"
                          << "&Copy" << ctrl(Qt::Key_C);
    QTest::newRow("Paste") << "mnuEdit"
                           << "mnuEditPaste"
                           << "&Paste" << ctrl(Qt::Key_V);
    QTest::newRow("Select All") << "mnuEdit"
                                << "mnuEditSelectAll"
                                << "Select &All" << ctrl(Qt::Key_A);
    QTest::newRow("Go to line") << "mnuEdit"
                                << "mnuEditGotoline"
                                << "&Go to line..." << QKeySequence();
    QTest::newRow("Sound") << "mnuOptions"
                           << "mnuOptionsSound"
                           << "&Sound Effects" << QKeySequence();
    QTest::newRow("Speed") << "mnuOptions"
                           << "mnuOptionsSpeed"
                           << "Set S&peed..." << QKeySequence();
    QTest::newRow("Contents") << "mnuHelp"
                              << "mnuHelpContents"
                              << "&Contents..." << ctrl(Qt::Key_F1);
    QTest::newRow("About") << "mnuHelp"
                           << "mnuHelpAbout"
                           << "&About..." << QKeySequence();
}

void TestShell::items() {
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QAction* action = app().menu()->item(name);
    QVERIFY(action);
    // The item's QObject parent must be the named menu, so an item built under the wrong menu
    // fails here even if its caption is right.
    QCOMPARE(action->parent(), app().menu()->findChild<QMenu*>(menu));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QVERIFY(action->isEnabled());
    QVERIFY(action->isVisible());
}

// Handlers and enabling reach items through menus::Item: each must be on the
// bar, under a name of its own, and every item on the bar must be one of them.
void TestShell::everyItemOnTheBar() {
    // A bar built fresh here, so whatever earlier tests did to the application's bar cannot change
    // the result.
    const Menu bar;
    QSet<const QAction*> reachable;
    for (int i = 0; i < menus::ItemCount; ++i) {
        const QString name = menus::objectName(menus::Item(i));
        const QList<QAction*> named = bar.findChildren<QAction*>(name);
        // Exactly one child may carry the name, and it must be the one item() returns; two actions
        // sharing a name fail with that name as the message.
        QVERIFY2(named.size() == 1 && named.front() == bar.item(menus::Item(i)), qPrintable(name));
        reachable << named.front();
    }
    // Every remaining action must be a separator, a menu's own action, or one of the items reached
    // above.
    for (const QAction* action : bar.findChildren<QAction*>())
        QVERIFY2(action->isSeparator() || action->menu() || reachable.contains(action),
                 qPrintable(action->objectName()));
}

void TestShell::editSeparator() {
    const QList<QAction*> edit = app().menu()->findChild<QMenu*>("mnuEdit")->actions();
    // Six entries: four items, the separator, then Go to line; only the last three positions are
    // pinned by name.
    QCOMPARE(edit.size(), 6);
    QCOMPARE(edit[3]->objectName(), QStringLiteral("mnuEditSelectAll"));
    QVERIFY(edit[4]->isSeparator());
    QCOMPARE(edit[4]->objectName(), QStringLiteral("UntitledMenu0"));
    QCOMPARE(edit[5]->objectName(), QStringLiteral("mnuEditGotoline"));
}

// Every menu and item has an access key of its own within its menu.
void TestShell::accessKeys() {
    // Maps each non-separator action to its access key, for example "Cu&t" to "Alt+T"; a caption
    // with no '&' gives an empty string.
    const auto keys = [](const QList<QAction*>& actions) {
        QStringList seen;
        for (const QAction* action : actions)
            if (!action->isSeparator())
                seen << QKeySequence::mnemonic(action->text()).toString();
        return seen;
    };
    const QStringList bar = keys(app().menu()->actions());
    QCOMPARE(bar, (QStringList{"Alt+F", "Alt+E", "Alt+O", "Alt+D", "Alt+H"}));
    for (const QAction* top : app().menu()->actions()) {
        const QStringList items = keys(top->menu()->actions());
        // An empty string in the list means some item has no access key.
        QVERIFY2(!items.contains(QString()), qPrintable(items.join(',')));
        // A set as large as the list means no key repeats within one menu; "Save &As..." and
        // "Select &All" may both use Alt+A because they sit in different menus.
        QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), items.size());
        // Read out without the mark.
        QVERIFY(!top->menu()->windowTitle().contains('&'));
    }
}

// A mouse user sees the menu bar as it always was; the underlines appear
// while Alt is held, and go with the next click.
void TestShell::accessKeysShownOnlyForTheKeyboard() {
    QMenuBar* bar = app().menu();
    // True while the style draws access-key underlines for the bar.
    const auto underlined = [bar] {
        return bar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, bar) != 0;
    };
    // The plain picture is taken before Alt is pressed, to compare against both while Alt is held
    // and after the mouse click.
    const QImage plain = bar->grab().toImage();
    QVERIFY(!underlined());
    QTest::keyPress(window->txtProg(), Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(underlined());
    QVERIFY(bar->grab().toImage() != plain);
    QTest::keyRelease(window->txtProg(), Qt::Key_Alt);
    // Escape goes to whichever widget holds focus once Alt is released, then a click on the editor
    // and refocusing it bring back mouse use; the bar must then look pixel for pixel as before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::mouseClick(window->txtProg()->viewport(), Qt::LeftButton);
    window->txtProg()->setFocus();
    QVERIFY(!underlined());
    QCOMPARE(bar->grab().toImage(), plain);
}

void TestShell::f10OpensTheFirstMenu() {
    QMenu* file = app().menu()->findChild<QMenu*>("mnuFile");
    QTest::keyClick(window.get(), Qt::Key_F10);
    // The popup appears asynchronously, so the check polls until it shows.
    QTRY_VERIFY(file->isVisible());
    QVERIFY(app().menu()->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, file));
    file->close();
    QTRY_VERIFY(!file->isVisible());
    // The popup took activation, so the window is made active again before the next test sends it
    // keys.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// The sound item starts checked, so two triggers return it to checked for later tests; a handler
// running twice per trigger would toggle back and leave it checked after the first.
void TestShell::windowHandlerRunsOnce() {
    // A checkable item shows whether its toggle ran once, twice or never.
    QAction* soundItem = item("mnuOptionsSound");
    soundItem->trigger();
    QVERIFY(!soundItem->isChecked());
    soundItem->trigger();
    QVERIFY(soundItem->isChecked());
}

void TestShell::windowHandlerRunsWithoutActiveWindow() {
    // Even with no active window the item's handler must still run once per trigger; the window is
    // made active again at the end for the tests that follow.
    QApplication::setActiveWindow(nullptr);
    QAction* soundItem = item("mnuOptionsSound");
    soundItem->trigger();
    QVERIFY(!soundItem->isChecked());
    soundItem->trigger();
    QVERIFY(soundItem->isChecked());
    QApplication::setActiveWindow(window.get());
}

void TestShell::aboutBox() {
    QString title, heading, version, disclaimer, spoken;
    QPixmap picture;
    qreal ratio = 0;
    // Everything is read inside the callback while the box is open, since it is closed with its OK
    // button before the trigger returns.
    answerModal([&](QWidget* box) {
        picture = box->findChild<QLabel*>("picIcon")->pixmap();
        ratio = box->devicePixelRatioF();
        title = box->windowTitle();
        heading = box->findChild<QLabel*>("lblTitle")->text();
        version = box->findChild<QLabel*>("lblVersion")->text();
        disclaimer = box->findChild<QLabel*>("lblDisclaimer")->text();
        // The description the accessibility layer gives for the OK button, which the check below
        // expects to hold the box's words.
        spoken = QAccessible::queryAccessibleInterface(box->findChild<QPushButton*>("cmdOK"))
                     ->text(QAccessible::Description);
        QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    item("mnuHelpAbout")->trigger();
    QCOMPARE(title, QStringLiteral("About Pelmora"));
    QCOMPARE(heading, QStringLiteral("Pelmora"));
    QCOMPARE(version, QStringLiteral("Version " PELMORA_VERSION));
    QVERIFY(disclaimer.contains("warranty"));
    // A screen reader hears the box's words with its button.
    QVERIFY2(spoken.startsWith("Pelmora Version 1.4 Author: ") && spoken.endsWith(disclaimer),
             qPrintable(spoken));
    // The picture in the screen's own pixels, as sharp at scale 2 as at 1.
    if (!window->pictures().PLMicon().isNull()) {
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.size(), QSize(32, 32) * ratio);
    }
}

void TestShell::aboutBoxClosesOnReturn() {
    bool answered = false;
    answerModal([&](QWidget* box) {
        // Records that the box answered was the About box, so some other modal box closing on
        // Return would not pass.
        answered = qobject_cast<frmAbout*>(box) != nullptr;
        QTest::keyClick(box, Qt::Key_Return);
    });
    item("mnuHelpAbout")->trigger();
    QVERIFY(answered);
}

void TestShell::helpNotice() {
    // The notice is raised twice, and both times must show the same text and icon.
    for (int i = 0; i < 2; ++i) {
        QString text;
        QPixmap icon;
        qreal ratio = 0;
        answerModal([&](QWidget* box) {
            text = qobject_cast<QMessageBox*>(box)->text();
            icon = qobject_cast<QMessageBox*>(box)->iconPixmap();
            ratio = box->devicePixelRatioF();
            QTest::keyClick(box, Qt::Key_Return);
        });
        item("mnuHelpContents")->trigger();
        QCOMPARE(text,
                 QStringLiteral("Help is not yet available. We apologize for the inconvenience"));
        // The information sign in the screen's own pixels.
        QCOMPARE(icon.devicePixelRatio(), ratio);
        QCOMPARE(icon.size(), QSize(32, 32) * ratio);
    }
    // The help notice plays no sound: the counting sound recorded nothing across both showings.
    QVERIFY(sound->played.empty());
}

void TestShell::commandLine_data() {
    // Columns: the arguments after the program name, the expected file (empty for none), the help
    // and version flags, and the error text (empty for none).
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QString>("error");

    QTest::newRow("nothing") << QStringList() << "" << false << false << "";
    QTest::newRow("file") << QStringList{"add.plm"} << "add.plm" << false << false << "";
    // "--" ends the options, so "--help" after it is taken as a file name.
    QTest::newRow("file named like an option")
        << QStringList{"--", "--help"} << "--help" << false << false << "";
    QTest::newRow("help") << QStringList{"--help"} << "" << true << false << "";
    // A help option does not drop the file given with it.
    QTest::newRow("short help") << QStringList{"-h", "add.plm"} << "add.plm" << true << false << "";
    QTest::newRow("version") << QStringList{"--version"} << "" << false << true << "";
    // Two files yield no file at all and an error instead.
    QTest::newRow("two files") << QStringList{"a.plm", "b.plm"} << "" << false << false
                               << "give at most one program file";
    QTest::newRow("unknown option")
        << QStringList{"--fast", "a.plm"} << "" << false << false << "unknown option '--fast'";
    // Help is still set even though the line also has an error.
    QTest::newRow("help among unknown options")
        << QStringList{"--fast", "--help"} << "" << true << false << "unknown option '--fast'";
    QTest::newRow("short version") << QStringList{"-v"} << "" << false << true << "";
    QTest::newRow("unknown option with one dash")
        << QStringList{"-bogus"} << "" << false << false << "unknown option '-bogus'";
    // Options the toolkit reads are neither errors nor files, and "offscreen", the value of
    // -platform, is not taken as the file either.
    QTest::newRow("the toolkit's options")
        << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse", "a.plm"} << "a.plm"
        << false << false << "";
    QTest::newRow("classic") << QStringList{"--classic", "a.plm"} << "a.plm" << false << false
                             << "";
    // The toolkit option takes b.plm as its value, so only a.plm counts as the file.
    QTest::newRow("a toolkit option's value is no file")
        << QStringList{"--qwindowtitle", "b.plm", "a.plm"} << "a.plm" << false << false << "";
}

void TestShell::commandLine() {
    QFETCH(QStringList, arguments);
    // The program name is put in front, in the place main receives it.
    const CommandLine line = readCommandLine(QStringList{"pelmora"} + arguments);
    QTEST(line.file, "file");
    QTEST(line.help, "help");
    QTEST(line.version, "version");
    QTEST(line.error, "error");
    // Classic is set exactly when --classic is among the arguments.
    QCOMPARE(line.classic, arguments.contains("--classic"));
}

void TestShell::commandLineTexts() {
    // The version text is the program name, the version and a newline.
    QCOMPARE(commandLineVersion(), "pelmora " PELMORA_VERSION "\n");
    QVERIFY(commandLineHelp().startsWith("Usage: pelmora [options] [FILE]\n"));
    QVERIFY(commandLineHelp().contains("-v, --version"));
    QVERIFY(!commandLineHelp().contains("--help-all"));
}

// The window reads its arguments as the command-line programs do: a name
// that is not UTF-8 comes through byte for byte, to be opened by its bytes.
void TestShell::commandLineKeepsNameBytes() {
    // The file name holds a single byte above 0x7F on its own, which is not valid UTF-8.
    QByteArray program("pelmora"), option("--classic"), file("Jos\xE9.plm");
    // Built as main receives its arguments, and passed with a count of three.
    char* argv[] = {program.data(), option.data(), file.data()};
    const CommandLine line = readCommandLine(pelmora::argumentsOf(3, argv));
    QVERIFY(line.error.isEmpty());
    // Turning the read name back into bytes gives the original bytes unchanged.
    QCOMPARE(pelmora::fileNameBytes(line.file), file);
}

// Classic mode leaves the bar of the File, Edit, Options and Help menus,
// drawn as a bar that never had the Debug menu.
void TestShell::classicMode() {
    QMenuBar* bar = app().menu();
    QMenu* debug = bar->findChild<QMenu*>("mnuDebug");
    // Classic mode hides the Debug menu's bar entry and every item in it.
    window->setClassic(true);
    QVERIFY(window->classic());
    QVERIFY(!debug->menuAction()->isVisible());
    for (const QAction* action : debug->actions())
        QVERIFY(!action->isVisible());
    // The classic bar is drawn, then the Debug entry is removed outright and the bar drawn again;
    // the two must match, so the hidden menu leaves no gap.
    const QImage classic = bar->grab().toImage();
    bar->removeAction(debug->menuAction());
    const QImage without = bar->grab().toImage();
    // Put back before Help, restoring the File, Edit, Options, Debug, Help order the menus test
    // expects.
    bar->insertAction(bar->findChild<QMenu*>("mnuHelp")->menuAction(), debug->menuAction());
    window->setClassic(false);
    QVERIFY(debug->menuAction()->isVisible());
    QCOMPARE(classic, without);
    // With Debug shown again the bar must look different from the classic one.
    QVERIFY(bar->grab().toImage() != classic);
}

void TestShell::classicModeSetForTheMachine_data() {
    // Rows give the machine-wide settings file contents (empty for no file), what is passed as
    // asked, and the expected result; asking turns classic on even when the file says false, and a
    // misspelled key is ignored.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("classic");
    QTest::newRow("no file") << QByteArray() << false << false;
    QTest::newRow("set") << QByteArray("[General]\nclassic=true\n") << false << true;
    QTest::newRow("set off") << QByteArray("[General]\nclassic=false\n") << false << false;
    QTest::newRow("asked") << QByteArray("[General]\nclassic=false\n") << true << true;
    QTest::newRow("another key") << QByteArray("[General]\nclassical=true\n") << false << false;
}

void TestShell::classicModeSetForTheMachine() {
    QFETCH(QByteArray, settings);
    QTemporaryDir system;
    // System-scope settings in the native format are redirected to the temporary directory, so
    // only the file written here is read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system.path());
    // An empty row writes no file, so the directory stays empty.
    if (!settings.isEmpty()) {
        QVERIFY(QDir(system.path()).mkpath("pelmora"));
        QFile file(system.filePath("pelmora/pelmora.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    QFETCH(bool, asked);
    // The result of classic_mode::enabled is compared with the row's "classic" column.
    QTEST(classic_mode::enabled(asked), "classic");
}

PELMORA_GUI_TEST_MAIN(TestShell)
#include "tst_shell.moc"
