#include "submission_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

namespace grading {

namespace {

constexpr qsizetype ShownNames = 10;

// "a.txt, notes/b.pdf" or "a.txt, ... and 3 more".
QString names(const QStringList& all) {
    QString text = all.mid(0, ShownNames).join(QStringLiteral(", "));
    if (all.size() > ShownNames)
        text += QStringLiteral(" and %1 more").arg(all.size() - ShownNames);
    return text;
}

} // namespace

FolderProgram programInFolder(const QString& folder) {
    const QDir dir(QFileInfo(folder).absoluteFilePath());
    QStringList programs;
    QStringList others;
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        (path.endsWith(QStringLiteral(".plm")) ? programs : others) << dir.relativeFilePath(path);
    }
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
