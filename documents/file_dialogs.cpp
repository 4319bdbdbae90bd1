#include "file_dialogs.h"

#include <QDir>
#include <QFileDialog>

namespace documents {

QString QtFileDialogs::getOpenFileName(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Open"), folder,
        QStringLiteral("Pelmora programs (%1)").arg(types_.pPelm.pattern()));
}

QString QtFileDialogs::getSaveFileName(QWidget* parent, const QString& folder,
                                       const QString& suggestedName) {
    const QString suggested =
        folder.isEmpty() ? suggestedName : QDir(folder).filePath(suggestedName);
    // A text file, with the program files in sight so that one is not
    // overwritten unseen.
    const QString filter = QStringLiteral("Text files (%1 %2);;All files (*)")
                               .arg(types_.pPelm.pattern(), types_.pText.pattern());
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save As"), suggested, filter);
}

} // namespace documents
