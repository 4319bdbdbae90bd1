// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_files.h"

#include "file_dialogs.h"
#include "frm_save_changes.h"
#include "message_box.h"
#include "pane_text.h"
#include "program_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>

namespace documents {

namespace {

const QString TitlePrefix = QStringLiteral("Pelmora - ");

// The word of an untitled document's title. The title is where the name is
// kept, so the word is read back from it in the same language.
QString untitled() {
    return QCoreApplication::translate("DocumentFiles", "Untitled",
                                       "the name of a document never saved");
}

// QSaveFile's commit() puts the temporary file in place even when its buffer
// could not be flushed (a full disk), so every step is checked here and any
// failure discards the temporary file, leaving the old one whole.
bool writeWhole(const QString& path, const QByteArray& bytes, QString& reason) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
        file.error() == QFileDevice::NoError && file.commit())
        return true;
    reason = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace

QString untitledTitle() {
    return TitlePrefix + untitled();
}

DocumentFiles::DocumentFiles(Host host, FileDialogs& dialogs) : host(host), dialogs(dialogs) {}

void DocumentFiles::FileNew() {
    if (host.Dirty && !FileSave())
        return;
    host.txtProg.setPlainText(QString());
    host.window.setWindowTitle(untitledTitle());
    host.Dirty = false;
    stored = Stored();
    if (replaced)
        replaced();
}

void DocumentFiles::FileOpenProc() {
    if (host.Dirty) {
        const QString answer = askSaveChanges();
        // Don't Save leaves Dirty set: the changes are only gone once a file
        // has replaced them.
        if (answer == QStringLiteral("Cancel") || (answer == QStringLiteral("Save") && !FileSave()))
            return;
    }
    const QString path = dialogs.getOpenFileName(&host.window, folder());
    if (!path.isEmpty())
        OpenFile(path);
}

bool DocumentFiles::OpenFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(tr("Could not open \"%1\": %2."), path, file.errorString());
        return false;
    }
    QByteArray bytes;
    switch (pelmora::readProgramSource(file, bytes)) {
    case pelmora::ReadResult::Whole:
        break;
    case pelmora::ReadResult::TooLarge:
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
    if (pelmora::longestLine(text) > pelmora::MaxProgramLineChars) {
        report(tr("Could not open \"%1\": %2."), path,
               tr("a line of more than %n characters, too long for a program", nullptr,
                  int(pelmora::MaxProgramLineChars)));
        return false;
    }
    host.txtProg.setPlainText(text);
    // The pane turns every kind of line end into its own line break; what it
    // shows now is the text that stands for these very bytes.
    stored = Stored{std::move(bytes), paneText(host.txtProg), format};
    Document = path;
    setTitleFrom(path);
    host.Dirty = false;
    if (replaced)
        replaced();
    return true;
}

QString DocumentFiles::GetFileName(const QString& suggestedName) {
    return dialogs.getSaveFileName(&host.window, folder(), suggestedName);
}

bool DocumentFiles::FileSave() {
    const QString path = title() == untitledTitle() ? GetFileName(suggestedName()) : Document;
    return !path.isEmpty() && SaveFileAs(path);
}

void DocumentFiles::FileSaveAs() {
    const QString suggested =
        title() == untitledTitle() ? suggestedName() : title().mid(TitlePrefix.size());
    const QString path = GetFileName(suggested);
    if (!path.isEmpty())
        SaveFileAs(path);
}

bool DocumentFiles::SaveFileAs(const QString& path) {
    const QString text = paneText(host.txtProg);
    pelmora::FileFormat format = stored.format;
    const QByteArray bytes = text == stored.text ? stored.bytes : pelmora::encodeText(text, format);
    QString reason;
    if (!writeWhole(path, bytes, reason)) {
        report(tr("Could not save \"%1\": %2."), path, reason);
        return false;
    }
    stored = Stored{bytes, text, format};
    Document = path;
    setTitleFrom(path);
    host.Dirty = false;
    return true;
}

bool DocumentFiles::CancelClose() {
    if (!host.Dirty)
        return false;
    const QString answer = askSaveChanges();
    if (answer == QStringLiteral("DontSave")) {
        host.Dirty = false;
        return false;
    }
    if (answer != QStringLiteral("Save"))
        return true;
    // Here the document counts as untitled by the title's end alone.
    const QString path =
        title().endsWith(untitled()) ? GetFileName(suggestedName().toLower()) : Document;
    // Quitting after a dismissed or failed save would lose the changes.
    return path.isEmpty() || !SaveFileAs(path);
}

QString DocumentFiles::askSaveChanges() {
    // A fresh prompt each time, so no earlier answer is read again.
    frmSaveChanges prompt(&host.window);
    prompt.exec();
    return prompt.ButtonPressed.isEmpty() ? QStringLiteral("Cancel") : prompt.ButtonPressed;
}

QString DocumentFiles::title() const {
    return host.window.windowTitle();
}

void DocumentFiles::setTitleFrom(const QString& path) {
    host.window.setWindowTitle(TitlePrefix + QFileInfo(path).fileName());
}

QString DocumentFiles::folder() const {
    return Document.isEmpty() ? QString() : QFileInfo(Document).absolutePath();
}

QString DocumentFiles::suggestedName() {
    return untitled() + QStringLiteral(".plm");
}

void DocumentFiles::report(const QString& message, const QString& path, const QString& reason) {
    showWarning(&host.window, message.arg(QDir::toNativeSeparators(path), reason));
}

} // namespace documents
