// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace grading {

// Students' folder names and the ids that stand for them in shared reports.
struct StudentIds {
    QHash<QString, QString> byFolder;
    QString fault;           // why the file cannot be used, when set
    bool unreadable = false; // the file itself could not be read

    // The path with the student's part replaced by the id: the first part
    // below classFolder, or that part's stem when it is the file itself.
    // Other paths stay as they are.
    QString renamed(const QString& path, const QString& classFolder) const;
    // The students of paths below the class folders that have no id.
    QStringList missing(const QStringList& paths, const QStringList& classFolders) const;
};

// Reads a CSV file whose header is "folder,id": one student a line, each
// folder and each id given once.
StudentIds readStudentIds(const QString& path);

// Renames every submission, and its same-program list, below any of the folders.
void renameSubmissions(Results& r, const QStringList& classFolders, const StudentIds& ids);

} // namespace grading
