// SPDX-License-Identifier: GPL-3.0-or-later
#include "submission_folder.h"

#include "file_names.h"
#include "submissions.h"

#include <QDir>
#include <QStringList>

namespace grading {

namespace {

// At most this many names are listed; the rest are only counted.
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

// The paths below folder, as the student named them.
QStringList below(const QString& folder, const QStringList& paths) {
    // A path that is not below the folder is kept whole.
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    QStringList out;
    for (const QString& p : paths)
        out << (p.startsWith(prefix) ? p.mid(prefix.size()) : p);
    return out;
}

} // namespace

FolderProgram programInFolder(const QString& folder) {
    const FoundSubmissions found = walkFolder(folder);
    const QStringList programs = below(folder, found.files);
    const QStringList others = below(folder, found.skipped);
    // Exactly one program is returned as a full path, and any skipped entries are then ignored.
    // Example: twelve programs give "holds 12 .plm files:" with ten names and " and 2 more".
    if (programs.size() == 1)
        return {QDir(folder).filePath(programs.front()), {}};
    if (programs.size() > 1)
        return {{},
                QStringLiteral("The submission holds %1 .plm files: %2. Submit exactly one "
                               "program.")
                    .arg(programs.size())
                    .arg(names(programs))};
    // The submission is called empty only when the walk found neither programs nor skipped
    // entries.
    if (others.isEmpty())
        return {{}, QStringLiteral("The submission is empty: no .plm file was found.")};
    return {{},
            QStringLiteral("No .plm file was found in the submission, which holds: %1. Submit "
                           "one program, a .plm file.")
                .arg(names(others))};
}

} // namespace grading
