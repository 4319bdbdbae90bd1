#pragma once

#include "file_format.h"

#include <QByteArray>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace documents {

class FileDialogs;

// What the File commands need of the main window: its title, which is the
// only place the document's name is kept, the program pane, and the
// unsaved-changes flag, which the window sets on every change of the pane.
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

private:
    // The file as last read or written, so that saving an unchanged text
    // gives back exactly the bytes that were read.
    struct Stored {
        QByteArray bytes;
        QString text;
        pelmora::FileFormat format;
    };

    // frmSaveChanges' answer: "Save", "DontSave" or "Cancel".
    QString askSaveChanges();
    QString title() const;
    void setTitleFrom(const QString& path);
    QString folder() const;
    void report(const QString& verb, const QString& path, const QString& reason);

    Host host;
    FileDialogs& dialogs;
    QString Document;
    Stored stored;
};

} // namespace documents
