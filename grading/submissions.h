// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace grading {

struct FoundSubmissions {
    // Names as pelmora::fileNameFromBytes holds them, so that a name that
    // is not UTF-8 still opens.
    QStringList files;
    // Entries of the folders that are not checked, each "NAME: not checked:
    // REASON" with NAME as shownFileName writes it.
    QStringList notChecked;
    QString fault; // a path that is neither a file nor a folder with .plm files in it
    // The entries named in notChecked, as files holds names.
    QStringList skipped;
};

// The .plm files anywhere below the folder, and every other entry below it
// named in notChecked: hidden ones, a Mac archive's AppleDouble files
// ("._name.plm") and "__MACOSX" folders, links to nothing or to a folder,
// pipes, sockets and devices, files of other extensions, and folders that
// cannot be read. Every mode that looks into a folder looks this way.
FoundSubmissions walkFolder(const QString& folder);

// Files as given; folders replaced by the .plm files anywhere below them,
// sorted by path, as walkFolder finds them.
FoundSubmissions findSubmissions(const QStringList& paths);

} // namespace grading
