#pragma once

#include <QByteArray>
#include <QString>

namespace pelmora {

// How a program file stores its text, so that a changed text goes back to
// disk the way the file had it. A new document is UTF-8 with line feeds.
struct FileFormat {
    enum class Encoding { Utf8, Latin1 };
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
    QByteArray lineEnd = "\n";
};

// UTF-8 when the bytes are valid UTF-8, Latin-1 otherwise (every byte is a
// Latin-1 character, so any file reads); the line end is the file's first.
FileFormat detectFormat(const QByteArray& bytes);

// The file's text without its byte order mark, line ends as they stand.
QString decodeText(const QByteArray& bytes, const FileFormat& format);

// The pane's text (a line feed for every line break) in the file's format,
// as long as the bytes read back as this very text. A Latin-1 file whose text
// no longer fits Latin-1, or whose bytes would now read as UTF-8, becomes
// UTF-8 (with a byte order mark when the text itself starts with one);
// format tells what was written.
QByteArray encodeText(const QString& text, FileFormat& format);

} // namespace pelmora
