// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace pelmora {

// A program text of more than this is refused unread: no program comes near
// it, and reading a device such as /dev/zero would otherwise go on until
// memory runs out.
inline constexpr qint64 MaxProgramBytes = 16 * 1024 * 1024;

// A program line of more characters is refused: the program pane lays a
// line out in time that grows with the square of its length, and a file of
// one long line would hold the window for minutes.
inline constexpr qsizetype MaxProgramLineChars = 10000;

// The length of text's longest line, counted in UTF-16 units.
qsizetype longestLine(QStringView text);

// Why a program text was refused, for the messages that name the file.
QString programTooLarge();

enum class ReadResult { Whole, TooLarge, Failed };

// Reads an open device whose reads wait for data (a file, a pipe, a
// terminal) to its end into bytes, taking never more than
// MaxProgramBytes + 1 bytes from it. On Failed the device's errorString()
// says why.
ReadResult readProgramSource(QIODevice& device, QByteArray& bytes);

// The same with another limit, for other small text files.
ReadResult readSource(QIODevice& device, QByteArray& bytes, qint64 maxBytes);

} // namespace pelmora
