// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_file.h"

#include "file_format.h"
#include "file_names.h"
#include "program_source.h"

#include <QFile>

namespace grading {

// Opens only regular files and reads the whole program source; on failure it returns nothing, with
// reason set to the open's reason, the too-large message, or the file's own error text.
std::optional<QByteArray> readRegularFile(const QString& path, QString& reason) {
    QFile f;
    QByteArray bytes;
    if (!pelmora::openForReading(path, pelmora::FileKinds::RegularOnly, f, reason))
        return std::nullopt;
    switch (pelmora::readProgramSource(f, bytes)) {
    case pelmora::ReadResult::Whole:
        return bytes;
    case pelmora::ReadResult::TooLarge:
        reason = pelmora::programTooLarge();
        return std::nullopt;
    case pelmora::ReadResult::Failed:
        // A failed read leaves the switch so that QFile's error string becomes the reason.
        break;
    }
    reason = f.errorString();
    return std::nullopt;
}

} // namespace grading
