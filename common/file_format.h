// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace pelmora {

// How a program file stores its text, so that a changed text goes back to
// disk the way the file had it. A new document is UTF-8 with line feeds.
struct FileFormat {
    // UTF-16 files always have their byte order mark: it is what tells them.
    enum class Encoding { Utf8, Latin1, Utf16LE, Utf16BE };
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
    QByteArray lineEnd = "\n";
};

// UTF-16 when the bytes start with its byte order mark (in either byte
// order), else UTF-8 when they are valid UTF-8, else Latin-1 (every byte is
// a Latin-1 character, so any file reads); the line end is the text's first.
FileFormat detectFormat(const QByteArray& bytes);

// The file's text without its byte order mark, line ends as they stand.
QString decodeText(const QByteArray& bytes, const FileFormat& format);

// A program file's text as every program reads it, the window's pane, the
// runner and the checker alike: decoded as detectFormat finds it, and every
// CR LF, CR or LF one line feed, so that fault messages name the lines the
// student sees in the window.
QString programText(const QByteArray& bytes);

// The pane's text (a line feed for every line break) in the file's format,
// as long as the bytes read back as this very text. A Latin-1 file whose text
// no longer fits Latin-1, or whose bytes would now read as UTF-8, becomes
// UTF-8 (with a byte order mark when the text itself starts with one);
// format tells what was written.
QByteArray encodeText(const QString& text, FileFormat& format);

} // namespace pelmora
