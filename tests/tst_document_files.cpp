// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_named_files.h"
#include "document_files.h"
#include "document_window.h"
#include "file_names.h"
#include "frm_save_changes.h"
#include "pane_text.h"
#include "program_source.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using documents::DocumentFiles;
using documents::frmSaveChanges;
using documents::SaveAnswer;

namespace {

// Reads a whole file. A file that cannot be opened reads as "<missing>", so a comparison against
// an expected empty file still fails when the file is absent.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes bytes to path, replacing any old contents. A failed check returns from put alone, and the
// failure is still recorded for the running test.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Everything a failed command must leave as it was.
struct DocumentState {
    QString text;
    QString title;
    QString document;
    bool dirty;
    // Defaulted, so two states are equal only when text, title, document path and Dirty all match.
    bool operator==(const DocumentState&) const = default;
};

} // namespace

// init and cleanup run around every test function and every data row, so each row starts with a
// new folder, window, scripted dialogs and DocumentFiles.
class TestDocumentFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newClearsAtOnceWithoutChanges();
    void newSavesPendingChangesFirst_data();
    void newSavesPendingChangesFirst();
    void openAsksToSaveChanges_data();
    void openAsksToSaveChanges();
    void saveOfNamedDocumentWritesInPlace();
    void saveAsSuggestsAndUsesNameUnchanged_data();
    void saveAsSuggestsAndUsesNameUnchanged();
    void fileNamedUntitledCountsAsNew();
    void closeRequest_data();
    void closeRequest();
    void promptLooks();
    void promptKeys_data();
    void promptKeys();
    void unchangedFileSavesSameBytes_data();
    void unchangedFileSavesSameBytes();
    void failedOpenChangesNothing_data();
    void failedOpenChangesNothing();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void realDialogsSaveAndOpen();
    void editedTextReadsBackAsSaved_data();
    void editedTextReadsBackAsSaved();
    void saveThatRunsOutOfSpaceKeepsOldFile_data();
    void saveThatRunsOutOfSpaceKeepsOldFile();
    void oversizedFileIsRefused_data();
    void oversizedFileIsRefused();
    void longLineIsRefused_data();
    void longLineIsRefused();
    void nameNotInUtf8OpensAndSavesInPlace_data();
    void nameNotInUtf8OpensAndSavesInPlace();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    // A named document: the file written with bytes, then opened.
    void openNew(const QString& name, const QByteArray& bytes);
    void type(const QString& text);
    DocumentState state() const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DocumentWindow> window;
    // In these tests, dialogs answers each file dialog from its answers list in order, and an
    // empty list dismisses the dialog. It records in asked the name each save dialog suggested, or
    // "open" for an open dialog.
    ScriptedDialogs dialogs;
    // Built from the window's editor, its Dirty flag and dialogs, so cleanup resets it before the
    // window is destroyed.
    std::unique_ptr<DocumentFiles> files;
};

void TestDocumentFiles::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = std::make_unique<DocumentWindow>();
    dialogs = ScriptedDialogs();
    files = std::make_unique<DocumentFiles>(
        documents::Host{*window, *window->txtProg, window->machine.pelmora.Dirty}, dialogs);
    // Routes the window's close request through CancelClose, which closeRequest relies on when it
    // calls window->close().
    window->Event_CancelClose = [this] { return files->CancelClose(); };
    window->show();
}

void TestDocumentFiles::cleanup() {
    files.reset();
    window.reset();
    // Any top-level window still visible here fails the test, such as a prompt that a row left
    // open.
    QCOMPARE(visibleTopLevels(), 0);
}

// Writes the file first and then opens it, so the pane holds those bytes decoded and the document
// is named by that path.
void TestDocumentFiles::openNew(const QString& name, const QByteArray& bytes) {
    put(path(name), bytes);
    QVERIFY(files->OpenFile(path(name)));
}

// Inserts at the end of the pane through its cursor, as typing would; the tests expect this edit
// alone to set Dirty.
void TestDocumentFiles::type(const QString& text) {
    QTextCursor cursor = window->txtProg->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

DocumentState TestDocumentFiles::state() const {
    return {documents::paneText(*window->txtProg), window->windowTitle(), files->document(),
            window->machine.pelmora.Dirty};
}

// After New, the text and title reset and Dirty is clear, while document() still reports the last
// file opened. The second New, with nothing changed, asks nothing either.
void TestDocumentFiles::newClearsAtOnceWithoutChanges() {
    openNew(QStringLiteral("prog.plm"), "1 END\n");
    files->FileNew();
    files->FileNew();
    QCOMPARE(state(), (DocumentState{"", "Pelmora - Untitled", path("prog.plm"), false}));
    QVERIFY(dialogs.asked.isEmpty());
    QCOMPARE(contents(path("prog.plm")), QByteArray("1 END\n"));
}

// An empty answer dismisses the save dialog. "plain.txt/new.plm" fails because plain.txt is a
// file, so no folder of that name can hold new.plm.
void TestDocumentFiles::newSavesPendingChangesFirst_data() {
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("cleared");

    const QStringList suggested{"Untitled.plm"};
    QTest::newRow("named: written in place") << true << "" << QStringList() << true;
    QTest::newRow("untitled: saved as") << false << "new.plm" << suggested << true;
    QTest::newRow("untitled: dialog dismissed") << false << "" << suggested << false;
    QTest::newRow("untitled: save fails") << false << "plain.txt/new.plm" << suggested << false;
}

void TestDocumentFiles::newSavesPendingChangesFirst() {
    QFETCH(bool, named);
    QFETCH(QString, answer);
    QFETCH(QStringList, asked);
    QFETCH(bool, cleared);

    put(path("plain.txt"), "");
    if (named)
        openNew(QStringLiteral("prog.plm"), "1 END");
    type(QStringLiteral("\n2 END"));
    const DocumentState before = state();
    // A named document is written in place, so the save dialog is answered only for an untitled
    // one.
    const QString target = named ? path("prog.plm") : path(answer);
    if (!answer.isEmpty())
        dialogs.answers << target;
    QString message;
    // The failing row expects an error message, and answerMessage places its text in message.
    if (answer.startsWith(u"plain.txt"))
        answerMessage(&message);

    files->FileNew();

    QCOMPARE(dialogs.asked, asked);
    if (cleared) {
        // An untitled document that was saved takes the chosen path as its document; a named one
        // keeps its own path.
        QCOMPARE(state(),
                 (DocumentState{"", "Pelmora - Untitled",
                                before.document.isEmpty() ? target : before.document, false}));
        QCOMPARE(contents(target), before.text.toUtf8());
    } else {
        QCOMPARE(state(), before);
    }
    if (answer.startsWith(u"plain.txt"))
        QVERIFY2(message.contains(QDir::toNativeSeparators(target)), qPrintable(message));
}

// answers feed the file dialogs in order, and asked lists what each dialog was shown: the
// suggested name for a save, "open" for an open. For an untitled Save, new.plm answers the save
// dialog and other.plm answers the open dialog after it.
void TestDocumentFiles::openAsksToSaveChanges_data() {
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("button"); // empty: no prompt expected
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("opened");

    const QStringList open{"open"};
    const QStringList other{"other.plm"};
    QTest::newRow("no changes: no prompt") << true << false << "" << other << open << true;
    QTest::newRow("Don't Save") << true << true << "DontSave" << other << open << true;
    QTest::newRow("Don't Save, open dismissed")
        << true << true << "DontSave" << QStringList() << open << false;
    QTest::newRow("Save, named: in place") << true << true << "Save" << other << open << true;
    QTest::newRow("Save, untitled: asks a name")
        << false << true << "Save" << QStringList{"new.plm", "other.plm"}
        << QStringList{"Untitled.plm", "open"} << true;
    QTest::newRow("Save, dialog dismissed: no open")
        << false << true << "Save" << QStringList() << QStringList{"Untitled.plm"} << false;
    QTest::newRow("Cancel") << true << true << "Cancel" << other << QStringList() << false;
    QTest::newRow("Escape cancels") << true << true << "Escape" << other << QStringList() << false;
}

void TestDocumentFiles::openAsksToSaveChanges() {
    QFETCH(bool, named);
    QFETCH(bool, changed);
    QFETCH(QString, button);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, opened);

    put(path("other.plm"), "1 INC 0 2\n2 END");
    if (named)
        openNew(QStringLiteral("prog.plm"), "1 END");
    if (changed)
        type(QStringLiteral("\n2 END"));
    for (const QString& answer : answers)
        dialogs.answers << path(answer);
    const DocumentState before = state();
    bool prompted = false;
    // The prompt is answered once it shows, by clicking the named button or pressing Escape;
    // prompted records that it showed.
    if (!button.isEmpty())
        answerModal(
            [&](QWidget* modal) {
                QVERIFY(qobject_cast<frmSaveChanges*>(modal));
                if (button == u"Escape")
                    QTest::keyClick(modal, Qt::Key_Escape);
                else
                    modal->findChild<QPushButton*>(button)->click();
            },
            &prompted);

    files->FileOpenProc();

    QCOMPARE(prompted, !button.isEmpty());
    QCOMPARE(dialogs.asked, asked);
    if (opened)
        QCOMPARE(state(), (DocumentState{"1 INC 0 2\n2 END", "Pelmora - other.plm",
                                         path("other.plm"), false}));
    else
        QCOMPARE(state(), before);
    // The changed text reaches the file only when Save was chosen and the open went ahead.
    // Otherwise a named document's file keeps its first bytes.
    const QString saved = named ? path("prog.plm") : path("new.plm");
    if (button == u"Save" && opened)
        QCOMPARE(contents(saved), before.text.toUtf8());
    else if (named)
        QCOMPARE(contents(saved), QByteArray("1 END"));
}

void TestDocumentFiles::saveOfNamedDocumentWritesInPlace() {
    openNew(QStringLiteral("prog.plm"), "1 END");
    type(QStringLiteral("\n"));
    QVERIFY(files->FileSave());
    QVERIFY(dialogs.asked.isEmpty());
    QCOMPARE(contents(path("prog.plm")), QByteArray("1 END\n"));
    QCOMPARE(state(), (DocumentState{"1 END\n", "Pelmora - prog.plm", path("prog.plm"), false}));
}

// The suggested name is the current file's name, or Untitled.plm for a new document. The answer is
// used as given, so "prog" stays without an extension.
void TestDocumentFiles::saveAsSuggestsAndUsesNameUnchanged_data() {
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("answer");

    QTest::newRow("untitled") << ""
                              << "Untitled.plm"
                              << "first.plm";
    QTest::newRow("named") << "prog.plm"
                           << "prog.plm"
                           << "second.plm";
    QTest::newRow("no extension added") << ""
                                        << "Untitled.plm"
                                        << "prog";
    QTest::newRow("dismissed") << "prog.plm"
                               << "prog.plm"
                               << "";
}

void TestDocumentFiles::saveAsSuggestsAndUsesNameUnchanged() {
    QFETCH(QString, opened);
    QFETCH(QString, suggested);
    QFETCH(QString, answer);

    if (!opened.isEmpty())
        openNew(opened, "1 END");
    type(QStringLiteral("\n# more"));
    const DocumentState before = state();
    if (!answer.isEmpty())
        dialogs.answers << path(answer);

    files->FileSaveAs();

    QCOMPARE(dialogs.asked, QStringList{suggested});
    if (answer.isEmpty()) {
        QCOMPARE(state(), before);
        return;
    }
    QCOMPARE(state(), (DocumentState{before.text, "Pelmora - " + answer, path(answer), false}));
    QCOMPARE(contents(path(answer)), before.text.toUtf8());
    // Untitled rows leave only the saved file; named rows also keep the file that was opened
    // first.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), opened.isEmpty() ? 1 : 2);
}

// A file saved under the name Untitled is treated as new. Its title reads "Pelmora - Untitled",
// and the next Save asks for a name again, suggesting Untitled.plm both times.
void TestDocumentFiles::fileNamedUntitledCountsAsNew() {
    dialogs.answers << path("Untitled") << path("again.plm");
    type(QStringLiteral("1 END"));
    files->FileSaveAs();
    QCOMPARE(state().title, QStringLiteral("Pelmora - Untitled"));
    type(QStringLiteral("\n"));
    QVERIFY(files->FileSave());
    QCOMPARE(dialogs.asked, (QStringList{"Untitled.plm", "Untitled.plm"}));
    QCOMPARE(contents(path("again.plm")), QByteArray("1 END\n"));
}

// asked shows that on close, an untitled document, or one whose name ends in Untitled, is offered
// the name "untitled.plm".
void TestDocumentFiles::closeRequest_data() {
    QTest::addColumn<QString>("opened"); // empty: untitled
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("button"); // empty: no prompt expected
    QTest::addColumn<QString>("answer"); // the save dialog's, "fail" for a failing path
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("written"); // the file that must hold the text

    const QStringList none;
    const QStringList lower{"untitled.plm"};
    QTest::newRow("no changes: no prompt") << "prog.plm" << false << ""
                                           << "" << none << true << "";
    QTest::newRow("Save, named: in place") << "prog.plm" << true << "Save"
                                           << "" << none << true << "prog.plm";
    QTest::newRow("Save, untitled: asks") << "" << true << "Save"
                                          << "new.plm" << lower << true << "new.plm";
    QTest::newRow("Save, name ending in Untitled: asks") << "MyUntitled" << true << "Save"
                                                         << "new.plm" << lower << true << "new.plm";
    QTest::newRow("Save, dialog dismissed: stays open") << "" << true << "Save"
                                                        << "" << lower << false << "";
    QTest::newRow("Save failing: stays open") << "prog.plm" << true << "Save"
                                              << "" << none << false << "";
    QTest::newRow("Don't Save") << "prog.plm" << true << "DontSave"
                                << "" << none << true << "";
    QTest::newRow("Cancel") << "prog.plm" << true << "Cancel"
                            << "" << none << false << "";
    QTest::newRow("Escape cancels") << "prog.plm" << true << "Escape"
                                    << "" << none << false << "";
}

void TestDocumentFiles::closeRequest() {
    QFETCH(QString, opened);
    QFETCH(bool, changed);
    QFETCH(QString, button);
    QFETCH(QString, answer);
    QFETCH(QStringList, asked);
    QFETCH(bool, closed);
    QFETCH(QString, written);

    // The failing row is picked out by its tag, because no column marks it.
    const bool failing = QTest::currentDataTag() == QByteArrayLiteral("Save failing: stays open");
    if (opened.isEmpty())
        type(QStringLiteral("1 END"));
    else
        openNew(opened, "1 END");
    if (changed)
        type(QStringLiteral("\n2 END"));
    if (failing) // the document's file now lies where a folder is
        QVERIFY(QFile::rename(path(opened), path("gone")) && QDir(dir->path()).mkpath(opened));
    if (!answer.isEmpty())
        dialogs.answers << path(answer);
    const DocumentState before = state();

    bool prompted = false;
    QString message;
    if (!button.isEmpty()) {
        answerModal(
            [&](QWidget* modal) {
                QVERIFY(qobject_cast<frmSaveChanges*>(modal));
                // For the failing row, the error message is armed before the button is clicked, so
                // it is ready when the in-place save fails.
                if (failing)
                    answerMessage(&message);
                if (button == u"Escape")
                    QTest::keyClick(modal, Qt::Key_Escape);
                else
                    modal->findChild<QPushButton*>(button)->click();
            },
            &prompted);
    }

    // close() returns false whenever the window stays open: after Cancel, Escape, a dismissed save
    // dialog or a failed save.
    QCOMPARE(window->close(), closed);

    QCOMPARE(prompted, !button.isEmpty());
    QCOMPARE(dialogs.asked, asked);
    // Dirty stays set only when there were changes and the window did not close.
    QCOMPARE(window->machine.pelmora.Dirty, changed && !closed);
    if (!written.isEmpty())
        QCOMPARE(contents(path(written)), QByteArray("1 END\n2 END"));
    else if (!opened.isEmpty() && !failing)
        QCOMPARE(contents(path(opened)), QByteArray("1 END"));
    if (failing)
        QVERIFY2(message.contains(QDir::toNativeSeparators(path(opened))), qPrintable(message));
    if (closed)
        return;
    QCOMPARE(state(), before);
    // Every request asks afresh.
    answerModal([](QWidget* modal) { modal->findChild<QPushButton*>("DontSave")->click(); });
    QVERIFY(window->close());
}

// The prompt is 345 by 135 pixels with neither a title bar nor a close button. Save is its default
// button, the one that Return presses.
void TestDocumentFiles::promptLooks() {
    frmSaveChanges prompt(window.get());
    QVERIFY(!prompt.ButtonPressed);
    QCOMPARE(prompt.size(), QSize(345, 135));
    QVERIFY(!(prompt.windowFlags() & Qt::WindowTitleHint));
    QVERIFY(!(prompt.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(prompt.findChild<QLabel*>("StaticText1")->text(),
             QStringLiteral("Save changes before closing?"));
    QStringList captions;
    for (const char* name : {"DontSave", "Cancel", "Save"})
        captions << prompt.findChild<QPushButton*>(name)->text();
    QCOMPARE(captions, (QStringList{"Don't Save", "Cancel", "Save"}));
    QVERIFY(prompt.findChild<QPushButton*>("Save")->isDefault());

    // The caution icon: the canvas shows more than its background.
    const QImage canvas = prompt.findChild<QWidget*>("Canvas1")->grab().toImage();
    QCOMPARE(canvas.size(), QSize(46, 46));
    // The bottom-right pixel of the 46-by-46 canvas is taken as the background; any pixel that
    // differs counts as the icon being drawn.
    const QRgb background = canvas.pixel(45, 45);
    bool drawn = false;
    for (int y = 0; y < canvas.height() && !drawn; ++y)
        for (int x = 0; x < canvas.width() && !drawn; ++x)
            drawn = canvas.pixel(x, y) != background;
    QVERIFY(drawn);
}

// Return chooses Save, the default button, and Escape chooses Cancel; either key hides the prompt
// with ButtonPressed set.
void TestDocumentFiles::promptKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pressed");
    QTest::newRow("Return saves") << int(Qt::Key_Return) << int(SaveAnswer::Save);
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << int(SaveAnswer::Cancel);
}

void TestDocumentFiles::promptKeys() {
    QFETCH(int, key);
    QFETCH(int, pressed);
    frmSaveChanges prompt(window.get());
    bool shown = false;
    answerModal([key](QWidget* modal) { QTest::keyClick(modal, Qt::Key(key)); }, &shown);
    prompt.exec();
    QVERIFY(shown);
    QVERIFY(prompt.ButtonPressed);
    QCOMPARE(int(*prompt.ButtonPressed), pressed);
    QVERIFY(prompt.isHidden());
}

// A file opened and saved without edits is written back byte for byte. Once edited, line ends and
// encoding follow the file: CR LF and CR stay, and mixed ends become "a\r\nb\r\nc\r\nd\r\n".
// Latin-1 stays Latin-1 while the typed character fits, and a euro sign turns the whole file into
// UTF-8.
void TestDocumentFiles::unchangedFileSavesSameBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("changed");

    QTest::newRow("CR LF") << QByteArray("1 INC 0 2\r\n2 END\r\n") << "1 INC 0 2\n2 END\n"
                           << "3 END" << QByteArray("1 INC 0 2\r\n2 END\r\n3 END");
    QTest::newRow("CR") << QByteArray("1 END\r# x\r") << "1 END\n# x\n"
                        << "\u00e9" << QByteArray("1 END\r# x\r\xc3\xa9");
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd") << "a\nb\nc\nd"
                                     << "\n"
                                     << QByteArray("a\r\nb\r\nc\r\nd\r\n");
    QTest::newRow("no final line end") << QByteArray("1 END") << "1 END"
                                       << "\n"
                                       << QByteArray("1 END\n");
    QTest::newRow("Latin-1") << QByteArray("# caf\xe9\n1 END\n") << "# caf\u00e9\n1 END\n"
                             << "\u00e9" << QByteArray("# caf\xe9\n1 END\n\xe9");
    QTest::newRow("Latin-1, then beyond it")
        << QByteArray("# caf\xe9\n") << "# caf\u00e9\n"
        << "\u20ac" << QByteArray("# caf\xc3\xa9\n\xe2\x82\xac");
    QTest::newRow("no-break space") << QByteArray("1\xc2\xa0"
                                                  "END\n")
                                    << "1\u00a0END\n"
                                    << "#"
                                    << QByteArray("1\xc2\xa0"
                                                  "END\n#");
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                   "1 END")
                                     << "1 END"
                                     << "\n"
                                     << QByteArray("\xef\xbb\xbf"
                                                   "1 END\n");
    QTest::newRow("empty file") << QByteArray() << ""
                                << "1 END" << QByteArray("1 END");
    // The euro sign U+20AC is written little-endian as the bytes 0xAC 0x20, after the kept FF FE
    // mark.
    QTest::newRow("UTF-16 little-endian") << QByteArray("\xff\xfe"
                                                        "1\0 \0E\0N\0D\0\r\0\n\0",
                                                        16)
                                          << "1 END\n"
                                          << "\u20ac"
                                          << QByteArray("\xff\xfe"
                                                        "1\0 \0E\0N\0D\0\r\0\n\0\xac\x20",
                                                        18);
    // Big-endian: the typed line end becomes the two bytes 0 and 0x0A.
    QTest::newRow("UTF-16 big-endian") << QByteArray("\xfe\xff\0"
                                                     "1\0 \0E\0N\0D",
                                                     12)
                                       << "1 END"
                                       << "\n"
                                       << QByteArray("\xfe\xff\0"
                                                     "1\0 \0E\0N\0D\0\n",
                                                     14);
}

void TestDocumentFiles::unchangedFileSavesSameBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, changed);

    openNew(QStringLiteral("prog.plm"), bytes);
    QCOMPARE(documents::paneText(*window->txtProg), shown);
    // The pane holds one more block than there are line ends, so "1 END\n" makes two blocks; this
    // shows that lone CR ends are split into lines as well.
    QCOMPARE(window->txtProg->blockCount(), shown.count(u'\n') + 1);
    QVERIFY(!window->machine.pelmora.Dirty);

    // SaveFileAs makes copy.plm the document, so the later FileSave writes there and prog.plm
    // keeps its first bytes.
    QVERIFY(files->SaveFileAs(path("copy.plm")));
    QCOMPARE(contents(path("copy.plm")), bytes);

    type(typed);
    QVERIFY(files->FileSave());
    QCOMPARE(contents(path("copy.plm")), changed);
    QCOMPARE(contents(path("prog.plm")), bytes);
}

void TestDocumentFiles::failedOpenChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.plm";
    QTest::newRow("a folder") << "folder.plm";
}

void TestDocumentFiles::failedOpenChangesNothing() {
    QFETCH(QString, name);
    QVERIFY(QDir(dir->path()).mkpath("folder.plm"));
    openNew(QStringLiteral("prog.plm"), "1 END");
    type(QStringLiteral("\n"));
    const DocumentState before = state();
    dialogs.answers << path(name);
    QString message;
    // The typed change brings up the save prompt first. Don't Save is clicked, and then the error
    // message for the failed open is captured.
    answerModal([&](QWidget* prompt) {
        prompt->findChild<QPushButton*>("DontSave")->click();
        answerMessage(&message);
    });

    files->FileOpenProc();

    QVERIFY2(message.contains(QDir::toNativeSeparators(path(name))), qPrintable(message));
    QCOMPARE(state(), before);
}

void TestDocumentFiles::failedSaveChangesNothing_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("folder is a file") << false;
    QTest::newRow("read-only folder") << true;
}

void TestDocumentFiles::failedSaveChangesNothing() {
    QFETCH(bool, readOnlyFolder);
    const QString folder = path("locked");
    const QString old = folder + "/prog.plm";
    QVERIFY(QDir(dir->path()).mkpath("locked"));
    put(old, "1 END");
    QVERIFY(files->OpenFile(old));
    type(QStringLiteral("\n2 END"));
    const DocumentState before = state();

    // plain.txt is a file, so a path through it cannot be created, and Save As to it must fail.
    QString target = path("plain.txt/prog.plm");
    put(path("plain.txt"), "");
    if (readOnlyFolder) {
        target = old;
        // With the folder read-only, an in-place Save must fail. If a probe file can still be
        // created, as for a user whom permissions do not stop, the folder's permissions are
        // restored before skipping.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(folder + "/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            QFile::setPermissions(folder, QFile::permissions(dir->path()));
            QSKIP("permissions do not stop this user from writing");
        }
    }
    dialogs.answers << target;
    QString message;
    answerMessage(&message);

    // FileSaveAs gives no result that is used here, so that row sets saved to false itself and is
    // judged by the message, the state and the files.
    const bool saved = readOnlyFolder ? files->FileSave() : (files->FileSaveAs(), false);

    // Permissions are restored before the checks, because a failing check returns at once and
    // would leave the folder locked.
    QFile::setPermissions(folder, QFile::permissions(dir->path()));
    QVERIFY(!saved);
    QVERIFY2(message.contains(QDir::toNativeSeparators(target)), qPrintable(message));
    QCOMPARE(state(), before);
    QCOMPARE(contents(old), QByteArray("1 END"));
    // Only the first file remains, so the failed save left no extra file in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"prog.plm"});
}

// Uses QtFileDialogs with the real QFileDialog. Save As suggests Untitled.plm, the chosen name
// "prog" is kept without an extension, and Open offers only the Pelmora programs filter.
void TestDocumentFiles::realDialogsSaveAndOpen() {
    documents::QtFileDialogs real;
    DocumentFiles withRealDialogs(
        documents::Host{*window, *window->txtProg, window->machine.pelmora.Dirty}, real);
    type(QStringLiteral("1 END"));
    const QString target = path("prog");
    QString suggested;
    answerModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectFile(target);
        static_cast<QDialog*>(dialog)->accept();
    });
    withRealDialogs.FileSaveAs();
    QCOMPARE(suggested, QStringLiteral("Untitled.plm"));
    QCOMPARE(contents(target), QByteArray("1 END"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelmora - prog"));

    put(path("other.plm"), "2 END");
    QStringList filters;
    answerModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        filters = dialog->nameFilters();
        dialog->selectFile(path("other.plm"));
        static_cast<QDialog*>(dialog)->accept();
    });
    withRealDialogs.FileOpenProc();
    QCOMPARE(filters, QStringList{"Pelmora programs (*.plm)"});
    QCOMPARE(state().text, QStringLiteral("2 END"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelmora - other.plm"));
}

// Whatever the file's encoding was, a saved text opens again as exactly that
// text, and the bytes it is saved as are the expected ones.
void TestDocumentFiles::editedTextReadsBackAsSaved_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");

    // from and removed select the characters to replace. The lone 0xB0 makes the file Latin-1.
    // Removing that degree sign at position 16 leaves bytes that would be valid UTF-8 and read
    // back as "été", so the save writes UTF-8 instead: each "Ã" as C3 83 and each "©" as C2 A9.
    QTest::newRow("Latin-1 whose rest is valid UTF-8")
        << QByteArray("1 END # \xc3\xa9t\xc3\xa9 25\xb0") << 16 << 1 << ""
        << QByteArray("1 END # \xc3\x83\xc2\xa9t\xc3\x83\xc2\xa9 25");
    // Written as Latin-1, the characters left, ï»¿, would read back as a UTF-8 byte order mark, so
    // they too are saved as UTF-8.
    QTest::newRow("Latin-1 whose rest is a byte order mark")
        << QByteArray("\xfb\xef\xbb\xbf") << 0 << 1 << "" << QByteArray("\xc3\xaf\xc2\xbb\xc2\xbf");
    // Positions 6 and 7 are the space and the degree sign. Replacing them with "!" leaves E9 21,
    // which is not valid UTF-8, so Latin-1 still reads back unchanged.
    QTest::newRow("Latin-1 that stays Latin-1")
        << QByteArray("# caf\xe9 \xb0\n1 END") << 6 << 2 << "!" << QByteArray("# caf\xe9!\n1 END");
    // A typed U+FEFF is a character, so the file gets the byte order mark followed by that
    // character encoded, and it reads back with the character kept.
    QTest::newRow("UTF-8 given a leading byte order mark")
        << QByteArray("1 END") << 0 << 0 << QString(QChar(0xfeff))
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                      "1 END");
    QTest::newRow("byte order mark kept") << QByteArray("\xef\xbb\xbf"
                                                        "1 END")
                                          << 0 << 1 << "2"
                                          << QByteArray("\xef\xbb\xbf"
                                                        "2 END");
    // Replacing "1" with the euro sign keeps UTF-16 little-endian: the bytes 0xAC 0x20 take the
    // place of "1" and its zero.
    QTest::newRow("UTF-16 kept") << QByteArray("\xff\xfe"
                                               "1\0 \0E\0N\0D\0",
                                               12)
                                 << 0 << 1 << "\u20ac"
                                 << QByteArray("\xff\xfe\xac\x20 \0E\0N\0D\0", 12);
}

void TestDocumentFiles::editedTextReadsBackAsSaved() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, from);
    QFETCH(int, removed);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);

    openNew(QStringLiteral("prog.plm"), bytes);
    QTextCursor cursor = window->txtProg->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(from + removed, QTextCursor::KeepAnchor);
    cursor.insertText(typed);
    const QString edited = documents::paneText(*window->txtProg);

    QVERIFY(files->FileSave());
    QCOMPARE(contents(path("prog.plm")), saved);
    // The pane is cleared, so the reopened text must come from the file alone.
    window->txtProg->clear();
    QVERIFY(files->OpenFile(path("prog.plm")));
    QCOMPARE(documents::paneText(*window->txtProg), edited);
    // Saved again unchanged, it stays as it is.
    QVERIFY(files->FileSave());
    QCOMPARE(contents(path("prog.plm")), saved);
}

namespace {

// A 64 KB file system of its own: mounted for the test when it runs as root.
class SmallFileSystem {
public:
    // Mounts a 64 KB tmpfs at the folder only when running as root and the folder can be made;
    // mounted() reports whether that happened.
    explicit SmallFileSystem(const QString& at) : at_(QFile::encodeName(at)) {
        mounted_ = geteuid() == 0 && QDir().mkpath(at) &&
                   mount("tmpfs", at_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    // MNT_DETACH lets the unmount go ahead even while the file system is still in use.
    ~SmallFileSystem() {
        if (mounted_)
            umount2(at_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    QByteArray at_;
    bool mounted_ = false;
};

// Lowers the largest file this process may write; writing past it fails with
// "File too large" on any file system, as a full disk would.
class FileSizeLimit {
public:
    // Only the soft limit is lowered, and SIGXFSZ is ignored, so a write past the limit fails with
    // an error instead of ending the process. The destructor restores the old limit and handler.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit old_{};
    void (*previousHandler_)(int) = nullptr;
};

// Writes filler until the file system holding path has no room left.
void fill(const QString& path) {
    QFile filler(path);
    // Unbuffered, so each 1 KB write reaches the file system, and the loop ends at the first write
    // that returns zero or an error.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'x');
    while (filler.write(block) > 0) {
    }
}

} // namespace

// The new text fits the save file's buffer, so only flushing it finds the
// disk full: the save must fail, say why, and leave the old file whole.
void TestDocumentFiles::saveThatRunsOutOfSpaceKeepsOldFile_data() {
    QTest::addColumn<bool>("fileSystemFull");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full file system") << true << "No space left on device";
    // Qt gives no reason for this one.
    QTest::newRow("file size limit") << false << "";
}

void TestDocumentFiles::saveThatRunsOutOfSpaceKeepsOldFile() {
    QFETCH(bool, fileSystemFull);
    QFETCH(QString, reason);

    const QString folder = path("small");
    SmallFileSystem small(folder);
    if (fileSystemFull && !small.mounted())
        QSKIP("mounting a small file system needs root; the file size limit row covers this");
    QDir().mkpath(folder);
    const QString program = folder + "/prog.plm";
    // 600 lines of 6 bytes make an old file of 3600 bytes; the typed line adds 6 more.
    const QByteArray old = QByteArray("# old\n").repeated(600);
    put(program, old);
    QVERIFY(files->OpenFile(program));
    type(QStringLiteral("1 END\n"));
    const DocumentState before = state();
    QString message;
    answerMessage(&message);

    bool saved = false;
    if (fileSystemFull) {
        fill(folder + "/filler");
        saved = files->FileSave();
    } else {
        // Half the old size is 1800 bytes, so the 3606-byte new text cannot be written; the limit
        // lasts only for this save.
        FileSizeLimit limit(old.size() / 2);
        saved = files->FileSave();
    }

    QVERIFY(!saved);
    QVERIFY2(message.contains(QDir::toNativeSeparators(program)), qPrintable(message));
    // The file size limit row's reason is empty, and every message contains an empty string.
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(state(), before);
    QCOMPARE(contents(program), old);
    // Once the filler is removed, only prog.plm may be left, so the failed save left no other file
    // behind.
    QDir(folder).remove("filler");
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"prog.plm"});
}

// A file too large to be a program is refused before it is read whole.
void TestDocumentFiles::oversizedFileIsRefused_data() {
    QTest::addColumn<QString>("file"); // empty: one just over the limit
    QTest::newRow("just over the limit") << "";
    QTest::newRow("endless device") << "/dev/zero";
}

void TestDocumentFiles::oversizedFileIsRefused() {
    QFETCH(QString, file);
    if (file.isEmpty()) {
        file = path("huge.plm");
        QFile huge(file);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // resize sets the length without writing data, making a file one byte over
        // MaxProgramBytes.
        QVERIFY(huge.resize(pelmora::MaxProgramBytes + 1));
    }
    openNew(QStringLiteral("prog.plm"), "1 END");
    type(QStringLiteral("\n"));
    const DocumentState before = state();
    dialogs.answers << file;
    QString message;
    answerModal([&](QWidget* prompt) {
        prompt->findChild<QPushButton*>("DontSave")->click();
        answerMessage(&message);
    });

    files->FileOpenProc();

    QVERIFY2(message.contains(QDir::toNativeSeparators(file)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("16 MB")), qPrintable(message));
    QCOMPARE(state(), before);
}

// The pane would take minutes to lay out a line of megabytes; such a file is
// refused with a message, and one at the limit opens.
void TestDocumentFiles::longLineIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");

    // The limit counts characters, not bytes, and line ends do not count toward it.
    const qsizetype limit = pelmora::MaxProgramLineChars;
    // The file is exactly MaxProgramBytes long, one byte under the size that
    // oversizedFileIsRefused refuses, so only the line length can turn it away.
    QTest::newRow("a file of one 16 MB line") << QByteArray(pelmora::MaxProgramBytes, '#') << false;
    QTest::newRow("one character over, after short lines")
        << "1 END\r\n" + QByteArray(limit + 1, '#') + "\r\n"
        << false;
    // '#', limit-1 letters and one é make limit+1 characters.
    QTest::newRow("one character over, with a two-byte character")
        << "1 END\n#" + QByteArray(limit - 1, 'a') + "\xc3\xa9" << false;
    QTest::newRow("at the limit") << "1 END\n" + QByteArray(limit, '#') << true;
    // '# ' and limit-2 two-byte é characters make exactly limit characters in 2*limit-2 bytes.
    QTest::newRow("at the limit in characters, twice that in bytes")
        << "1 END\n# " + QByteArray("\xc3\xa9").repeated(limit - 2) << true;
}

void TestDocumentFiles::longLineIsRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    openNew(QStringLiteral("prog.plm"), "1 END");
    const DocumentState before = state();
    put(path("long.plm"), bytes);
    QString message;
    if (!opens)
        answerMessage(&message);

    QCOMPARE(files->OpenFile(path("long.plm")), opens);

    if (opens) {
        QCOMPARE(state().document, path("long.plm"));
        return;
    }
    QVERIFY2(message.contains(QDir::toNativeSeparators(path("long.plm"))), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("10000 characters")), qPrintable(message));
    QCOMPARE(state(), before);
}

// A name stored in another encoding than the locale's (an old zip tool
// writes Latin-1) opens, is shown readably, and saves back to the same bytes.
void TestDocumentFiles::nameNotInUtf8OpensAndSavesInPlace_data() {
    QTest::addColumn<QByteArray>("folder"); // under the temporary folder
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("title");
    // A byte that the locale's encoding cannot decode appears in the title as the four characters
    // \xE9. In the folder row, only the plain file name is shown.
    QTest::newRow("file") << QByteArray() << QByteArray("Jos\xE9.plm")
                          << QStringLiteral("Pelmora - Jos\\xE9.plm");
    QTest::newRow("folder") << QByteArray("caf\xE9") << QByteArray("prog.plm")
                            << QStringLiteral("Pelmora - prog.plm");
}

void TestDocumentFiles::nameNotInUtf8OpensAndSavesInPlace() {
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, name);
    // Names are built as bytes and created with mkdir and fopen, so no decoding takes part in
    // making them.
    const QByteArray place = QFile::encodeName(dir->path()) + '/' + folder;
    QVERIFY(folder.isEmpty() || ::mkdir(place.constData(), 0700) == 0);
    const QByteArray file = place + '/' + name;
    FILE* f = std::fopen(file.constData(), "wb");
    QVERIFY(f);
    std::fputs("1 END\n", f);
    std::fclose(f);

    // fileNameFromBytes turns the raw path into a QString. OpenFile and the later FileSave must
    // reach the same bytes from it, which contentsByBytes then reads.
    QVERIFY(files->OpenFile(pelmora::fileNameFromBytes(file)));
    QTEST(window->windowTitle(), "title");
    QCOMPARE(documents::paneText(*window->txtProg), QStringLiteral("1 END\n"));
    type(QStringLiteral("2 END\n"));
    QVERIFY(files->FileSave());
    QVERIFY(dialogs.asked.isEmpty());
    QCOMPARE(contentsByBytes(file), QByteArray("1 END\n2 END\n"));
    // QTemporaryDir cannot remove what it cannot name.
    QVERIFY(::unlink(file.constData()) == 0 &&
            (folder.isEmpty() || ::rmdir(place.constData()) == 0));
}

// QTEST_MAIN is used rather than the GUI-less form because the tests build widgets.
QTEST_MAIN(TestDocumentFiles)
#include "tst_document_files.moc"
