// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace grading {

// The names in the folder (its path as pelmora::fileNameFromBytes holds
// it), as the system stores them, so that a name that is not UTF-8 is kept
// whole; "." and ".." left out, in no particular order. False when the
// folder cannot be opened, with errno saying why.
bool folderEntries(const QString& path, QList<QByteArray>& names);

} // namespace grading
