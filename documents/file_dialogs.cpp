#include "file_dialogs.h"

#include <QDir>
#include <QFileDialog>

namespace documents {

QString QtFileDialogs::getOpenFileName(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), folder,
                                        QStringLiteral("Pelmora programs (*.plm)"));
}

QString QtFileDialogs::getSaveFileName(QWidget* parent, const QString& folder,
                                       const QString& suggestedName) {
    const QString suggested =
        folder.isEmpty() ? suggestedName : QDir(folder).filePath(suggestedName);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save As"), suggested,
                                        QStringLiteral("Text files (*.plm *.txt);;All files (*)"));
}

} // namespace documents
