// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

// File names as the system stores them: bytes, which need not be UTF-8 (an
// old zip tool writes "Jos\xE9.plm" in Latin-1). Such a name is held in a
// QString without loss: every byte that is not part of a UTF-8 character
// becomes one of the code points U+DC80 to U+DCFF, which no decoded text
// holds alone, and turns back into that byte when the file is opened.
namespace pelmora {

QString fileNameFromBytes(const QByteArray& bytes);
QByteArray fileNameBytes(const QString& name);

// Text that a terminal shows rather than obeys: each control character (an
// escape sequence's start, a line break) written as \xHH, or as \uHHHH for
// the 8-bit ones (U+0080 to U+009F) and for those that reorder or break
// lines (the bidirectional overrides, U+2028).
QString printableText(const QString& text);

// The name for people to read, the same in every report: printable, each
// byte that is not UTF-8 written as \xHH ("Jos\xE9.plm"), and a backslash
// doubled, so that no two names are shown alike.
QString shownFileName(const QString& name);

// The name as a window shows it: as it is, but with each byte that is not
// UTF-8 written as \xHH, since no font draws the code point that holds it.
QString readableFileName(const QString& name);

// The command line, each argument read as fileNameFromBytes reads names.
QStringList argumentsOf(int argc, char** argv);

// name, when relative, taken from the working folder, whose own name is
// read as fileNameFromBytes reads names; "." and ".." steps removed.
QString absoluteFileName(const QString& name);

enum class FileKinds {
    AnyButFolder, // a pipe or a device too, read as it comes
    RegularOnly,  // nothing that might never end or block
};

// Opens the file of that name (by its bytes) for reading into file; or
// answers false with the reason: "is a folder", "not a regular file", or
// the system's. The first two are marked for translation in the context
// "FileNames", where a window that shows them finds them.
bool openForReading(const QString& name, FileKinds kinds, QFile& file, QString& reason);

} // namespace pelmora
