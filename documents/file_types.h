// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace documents {

// A kind of file the File commands know. The type and creator codes are the
// four-character tags of file systems that keep them; here the extension
// alone tells the type.
struct FileType {
    QString Name;
    QString Extension; // with its dot
    QString MacType;
    QString MacCreator;

    // "*.ext", as the file dialogs' filters write it.
    QString pattern() const { return QLatin1Char('*') + Extension; }
};

// The two file types: plain text for saving, program files for opening.
struct FileTypes {
    FileType pText{QStringLiteral("text"), QStringLiteral(".txt"), QStringLiteral("TEXT"),
                   QStringLiteral("????")};
    FileType pPelm{QStringLiteral("pelm"), QStringLiteral(".plm"), QStringLiteral("PELM"),
                   QStringLiteral("PLMA")};
};

} // namespace documents
