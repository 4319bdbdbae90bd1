// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace grading {

// The bytes of a regular file no larger than a program may be, or nothing
// and why not: a folder, a device or pipe (which might never end), a file
// too large, or the system's reason.
std::optional<QByteArray> readRegularFile(const QString& path, QString& reason);

} // namespace grading
