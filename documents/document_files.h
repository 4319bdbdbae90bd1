// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_format.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <functional>

class QPlainTextEdit;
class QWidget;

namespace documents {

class FileDialogs;
enum class SaveAnswer;

// The title of a document that has never been opened or saved: "Pelmora - "
// and the word Untitled in the user's language.
QString untitledTitle();

// What the File commands need of the main window: its title, which shows
// the document's name, the program pane, and the unsaved-changes flag,
// which the window sets on every change of the pane.
struct Host {
    QWidget& window;
    QPlainTextEdit& txtProg;
    bool& Dirty;
};

// The program document: New, Open, Save, Save As and the close request.
// A file that cannot be read or written is reported in a message box naming
// it and the reason, and leaves the pane, the title, Document and Dirty as
// they were.
class DocumentFiles {
    Q_DECLARE_TR_FUNCTIONS(DocumentFiles)

public:
    DocumentFiles(Host host, FileDialogs& dialogs);

    // Saves pending changes first (no question asked) and gives up when that
    // save is dismissed or fails.
    void FileNew();
    // Replaces the pane with a chosen program file. Unsaved changes are
    // first offered for saving, as on closing; Cancel, or a save that is
    // dismissed or fails, abandons the Open.
    void FileOpenProc();
    bool OpenFile(const QString& path);
    // The save dialog's answer, empty when dismissed.
    QString GetFileName(const QString& suggestedName);
    // True when the text was written.
    bool FileSave();
    void FileSaveAs();
    bool SaveFileAs(const QString& path);
    // The main window's close request, prompting for unsaved changes; true
    // refuses the close.
    bool CancelClose();

    // The file last opened or saved; New leaves it as it is.
    const QString& document() const { return Document; }

    // Told after New or Open has put another program in the pane, so that
    // what belonged to the old one can go with it.
    void setReplacedHandler(std::function<void()> handler) { replaced = std::move(handler); }

private:
    // The file as last read or written, so that saving an unchanged text
    // gives back exactly the bytes that were read.
    struct Stored {
        QByteArray bytes;
        QString text;
        pelmora::FileFormat format;
    };

    // frmSaveChanges' answer; closing it any other way is Cancel.
    SaveAnswer askSaveChanges();
    // The name the save dialog suggests for an untitled document.
    static QString suggestedName();
    // Save and Save As cannot tell a file named as the untitled word from
    // an untitled document, and ask for a name for both.
    bool needsName() const;
    // On closing, any name that ends in the untitled word is asked for.
    bool needsNameOnClose() const;
    void setName(const QString& name, bool untitled);
    QString folder() const;
    // message holds the file's name as %1 and the reason as %2.
    void report(const QString& message, const QString& path, const QString& reason);

    Host host;
    FileDialogs& dialogs;
    QString Document;
    // What the title shows after "Pelmora - ": the file's name, or the
    // untitled word when untitled.
    QString name;
    // Never opened or saved since the start or the last New.
    bool untitled = true;
    Stored stored;
    std::function<void()> replaced;
};

} // namespace documents
