// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_files.h"

#include "file_dialogs.h"
#include "file_names.h"
#include "file_saving.h"
#include "frm_save_changes.h"
#include "message_box.h"
#include "pane_text.h"
#include "program_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace documents {

namespace {

// Shared by the untitled title and every title setName writes, so the two never differ.
const QString TitlePrefix = QStringLiteral("Pelmora - ");

// The word of an untitled document's title.
QString untitledWord() {
    return QCoreApplication::translate("DocumentFiles", "Untitled",
                                       "the name of a document never saved");
}

// The reasons for a file that cannot be opened that are ours rather than
// the system's, in the user's language.
QString translatedReason(const QString& reason) {
    // The reasons come in English from the file checks and are looked up under the "FileNames"
    // context here, at the moment of reporting.
    return QCoreApplication::translate("FileNames", reason.toUtf8().constData());
}

} // namespace

QString untitledTitle() {
    return TitlePrefix + untitledWord();
}

// A new document starts untitled, with no Document path and an empty Stored.
DocumentFiles::DocumentFiles(Host host, FileDialogs& dialogs)
    : host(host), dialogs(dialogs), name(untitledWord()) {}

void DocumentFiles::FileNew() {
    // FileSave asks for a name only when the document is untitled; a dismissed dialog or a failed
    // write returns false and leaves the pane as it is.
    if (host.Dirty && !FileSave())
        return;
    host.txtProg.setPlainText(QString());
    setName(untitledWord(), true);
    host.Dirty = false;
    // Forgetting the old file's bytes keeps the next save from writing them back for a text they
    // no longer match.
    stored = Stored();
    // Called only once the pane, the title and Dirty all describe the new program.
    if (replaced)
        replaced();
}

void DocumentFiles::FileOpenProc() {
    if (host.Dirty) {
        const SaveAnswer answer = askSaveChanges();
        // Don't Save leaves Dirty set: the changes are only gone once a file
        // has replaced them.
        if (answer == SaveAnswer::Cancel || (answer == SaveAnswer::Save && !FileSave()))
            return;
    }
    // Opens in the last document's folder, or where the dialog chooses when there is none.
    const QString path = dialogs.getOpenFileName(&host.window, folder());
    if (!path.isEmpty())
        OpenFile(path);
}

bool DocumentFiles::OpenFile(const QString& path) {
    QFile file;
    QString reason;
    if (!pelmora::openForReading(path, pelmora::FileKinds::AnyButFolder, file, reason)) {
        report(tr("Could not open \"%1\": %2."), path, translatedReason(reason));
        return false;
    }
    QByteArray bytes;
    // The read stops one byte past the limit, so an endless device ends as TooLarge rather than
    // exhausting memory.
    switch (pelmora::readProgramSource(file, bytes)) {
    case pelmora::ReadResult::Whole:
        break;
    case pelmora::ReadResult::TooLarge:
        // The limit is shown in whole megabytes: 16 * 1024 * 1024 bytes reads as "larger than 16
        // MB".
        report(tr("Could not open \"%1\": %2."), path,
               tr("larger than %n MB, too large for a program", nullptr,
                  int(pelmora::MaxProgramBytes / (1024 * 1024))));
        return false;
    case pelmora::ReadResult::Failed:
        report(tr("Could not read \"%1\": %2."), path, file.errorString());
        return false;
    }
    const pelmora::FileFormat format = pelmora::detectFormat(bytes);
    const QString text = pelmora::decodeText(bytes, format);
    // Tested on the decoded text, so the length is counted in UTF-16 units, as the pane lays lines
    // out.
    if (pelmora::longestLine(text) > pelmora::MaxProgramLineChars) {
        report(tr("Could not open \"%1\": %2."), path,
               tr("a line of more than %n characters, too long for a program", nullptr,
                  int(pelmora::MaxProgramLineChars)));
        return false;
    }
    // Reached only after every check has passed, so a refused file leaves the pane, the title,
    // Document and Dirty untouched.
    host.txtProg.setPlainText(text);
    // The pane turns every kind of line end into its own line break; what it
    // shows now is the text that stands for these very bytes.
    stored = Stored{std::move(bytes), paneText(host.txtProg), format};
    Document = path;
    setName(QFileInfo(path).fileName(), false);
    host.Dirty = false;
    if (replaced)
        replaced();
    return true;
}

QString DocumentFiles::GetFileName(const QString& suggestedName) {
    return dialogs.getSaveFileName(&host.window, folder(), suggestedName);
}

bool DocumentFiles::FileSave() {
    // An empty path, from a dismissed dialog, gives false without writing anything.
    const QString path = needsName() ? GetFileName(suggestedName()) : Document;
    return !path.isEmpty() && SaveFileAs(path);
}

void DocumentFiles::FileSaveAs() {
    // Unlike Save, Save As always shows the dialog, suggesting the current name unless the
    // document needs one.
    const QString path = GetFileName(needsName() ? suggestedName() : name);
    if (!path.isEmpty())
        SaveFileAs(path);
}

bool DocumentFiles::SaveFileAs(const QString& path) {
    const QString text = paneText(host.txtProg);
    pelmora::FileFormat format = stored.format;
    // An unchanged text writes back exactly the bytes that were read, its line ends and encoding
    // included; only an edited text is encoded anew.
    const QByteArray bytes = text == stored.text ? stored.bytes : pelmora::encodeText(text, format);
    QString reason;
    if (!pelmora::saveWhole(path, bytes, reason)) {
        report(tr("Could not save \"%1\": %2."), path, reason);
        return false;
    }
    // Updated only after a successful write, so saving the same text again reuses these bytes.
    stored = Stored{bytes, text, format};
    Document = path;
    setName(QFileInfo(path).fileName(), false);
    // The pane is not replaced, so the replaced handler is not told.
    host.Dirty = false;
    return true;
}

bool DocumentFiles::CancelClose() {
    if (!host.Dirty)
        return false;
    const SaveAnswer answer = askSaveChanges();
    // Don't Save clears Dirty and lets the close go ahead.
    if (answer == SaveAnswer::DontSave) {
        host.Dirty = false;
        return false;
    }
    // Cancel, and a prompt closed without an answer, refuse the close.
    if (answer != SaveAnswer::Save)
        return true;
    // The suggestion is lowercased here, e.g. "Untitled.plm" becomes "untitled.plm"; the wider
    // test also asks for a name for a file such as "MyUntitled".
    const QString path = needsNameOnClose() ? GetFileName(suggestedName().toLower()) : Document;
    // Quitting after a dismissed or failed save would lose the changes.
    return path.isEmpty() || !SaveFileAs(path);
}

SaveAnswer DocumentFiles::askSaveChanges() {
    // A fresh prompt each time, so no earlier answer is read again.
    frmSaveChanges prompt(&host.window);
    prompt.exec();
    // No button pressed, as when the prompt is closed by other means, counts as Cancel.
    return prompt.ButtonPressed.value_or(SaveAnswer::Cancel);
}

bool DocumentFiles::needsName() const {
    // A file saved under exactly the untitled word, with no extension, still counts as needing a
    // name.
    return untitled || name == untitledWord();
}

bool DocumentFiles::needsNameOnClose() const {
    return untitled || name.endsWith(untitledWord());
}

void DocumentFiles::setName(const QString& shown, bool isUntitled) {
    name = shown;
    untitled = isUntitled;
    // The stored name stays as given; only the title shows it through readableFileName.
    host.window.setWindowTitle(TitlePrefix + pelmora::readableFileName(name));
}

QString DocumentFiles::folder() const {
    // An empty folder leaves the starting place to the dialog.
    return Document.isEmpty() ? QString() : QFileInfo(Document).absolutePath();
}

QString DocumentFiles::suggestedName() {
    return untitledWord() + QStringLiteral(".plm");
}

void DocumentFiles::report(const QString& message, const QString& path, const QString& reason) {
    // The path is shown with the platform's own separators, then passed through readableFileName.
    showWarning(&host.window,
                message.arg(pelmora::readableFileName(QDir::toNativeSeparators(path)), reason));
}

} // namespace documents
