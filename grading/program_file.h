#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace grading {

// A program file's text as the window's program pane holds it after File >
// Open, which is what Run loads: UTF-8 (its byte order mark dropped) or,
// when the bytes are not UTF-8, Latin-1; every CR LF, CR or LF one line feed.
// Fault messages then name the lines the student sees in the window.
QString programFileText(const QByteArray& bytes);

// Files larger than this are no program a student typed; reading stops there.
constexpr qint64 MaxProgramBytes = qint64{64} << 20;

// The bytes of a regular file of at most maxBytes, or nothing and why not:
// a folder, a device or pipe (which might never end), a file too large, or
// the system's reason.
std::optional<QByteArray> readRegularFile(const QString& path, QString& reason,
                                          qint64 maxBytes = MaxProgramBytes);

} // namespace grading
