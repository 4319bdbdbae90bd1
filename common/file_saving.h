// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace pelmora {

// Replaces the file of that name (by its bytes, see file_names.h) with
// bytes, or answers false with the reason and leaves the old file whole:
// the bytes go to a new file beside it, which takes its name only once it
// is written through to the disk. A name that is a link saves to the file it
// links to; a file that was there keeps its permissions.
bool saveWhole(const QString& name, const QByteArray& bytes, QString& reason);

} // namespace pelmora
