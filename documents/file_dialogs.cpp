// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_dialogs.h"

#include <QDir>
#include <QFileDialog>

namespace documents {

QString QtFileDialogs::getOpenFileName(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, tr("Open"), folder,
                                        tr("Pelmora programs (%1)").arg(types_.pPelm.pattern()));
}

QString QtFileDialogs::getSaveFileName(QWidget* parent, const QString& folder,
                                       const QString& suggestedName) {
    const QString suggested =
        folder.isEmpty() ? suggestedName : QDir(folder).filePath(suggestedName);
    // A text file, with the program files in sight so that one is not
    // overwritten unseen.
    const QString filter =
        tr("Text files (%1 %2)").arg(types_.pPelm.pattern(), types_.pText.pattern()) +
        QStringLiteral(";;") + tr("All files (*)");
    return QFileDialog::getSaveFileName(parent, tr("Save As"), suggested, filter);
}

} // namespace documents
