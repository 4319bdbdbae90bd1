// SPDX-License-Identifier: GPL-3.0-or-later
#include "submission_folder.h"

#include "file_names.h"
#include "folder_entries.h"

#include <QDir>
#include <QStringList>
#include <sys/stat.h>

namespace grading {

namespace {

constexpr qsizetype ShownNames = 10;

// "a.txt, notes/b.pdf" or "a.txt, ... and 3 more".
QString names(const QStringList& all) {
    QStringList shown;
    for (const QString& name : all.mid(0, ShownNames))
        shown << pelmora::shownFileName(name);
    QString text = shown.join(QStringLiteral(", "));
    if (all.size() > ShownNames)
        text += QStringLiteral(" and %1 more").arg(all.size() - ShownNames);
    return text;
}

// Every file below root, by the names' bytes so that a name that is not
// UTF-8 still opens, sorted into programs and others; relative is the path
// below root, empty for root itself.
void collect(const QString& root, const QString& relative, QStringList& programs,
             QStringList& others) {
    const QString path = relative.isEmpty() ? root : root + u'/' + relative;
    QList<QByteArray> entries;
    folderEntries(path, entries);
    for (const QByteArray& bytes : entries) {
        const QString name = pelmora::fileNameFromBytes(bytes);
        const QString below = relative.isEmpty() ? name : relative + u'/' + name;
        struct stat info {};
        if (lstat(pelmora::fileNameBytes(root + u'/' + below).constData(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode))
            collect(root, below, programs, others);
        else
            (bytes.toLower().endsWith(".plm") ? programs : others) << below;
    }
}

} // namespace

FolderProgram programInFolder(const QString& folder) {
    QStringList programs;
    QStringList others;
    collect(folder, QString(), programs, others);
    programs.sort();
    others.sort();
    if (programs.size() == 1)
        return {QDir(folder).filePath(programs.front()), {}};
    if (programs.size() > 1)
        return {{},
                QStringLiteral("The submission holds %1 .plm files: %2. Submit exactly one "
                               "program.")
                    .arg(programs.size())
                    .arg(names(programs))};
    if (others.isEmpty())
        return {{}, QStringLiteral("The submission is empty: no .plm file was found.")};
    return {{},
            QStringLiteral("No .plm file was found in the submission, which holds: %1. Submit "
                           "one program, a .plm file.")
                .arg(names(others))};
}

} // namespace grading
