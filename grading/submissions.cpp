#include "submissions.h"

#include <QDirIterator>
#include <QFileInfo>

namespace grading {

FoundSubmissions findSubmissions(const QStringList& paths) {
    FoundSubmissions found;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists()) {
            found.fault = QStringLiteral("%1: no such file or folder").arg(path);
            return found;
        }
        if (!info.isDir()) {
            found.files << path;
            continue;
        }
        QStringList inFolder;
        QDirIterator it(path, {QStringLiteral("*.plm")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            inFolder << it.next();
        if (inFolder.isEmpty()) {
            found.fault = QStringLiteral("%1: no .plm files in this folder").arg(path);
            return found;
        }
        inFolder.sort();
        found.files += inFolder;
    }
    return found;
}

} // namespace grading
