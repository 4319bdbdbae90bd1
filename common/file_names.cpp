// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_names.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora {

namespace {

constexpr char16_t FirstEscape = 0xDC80;
constexpr char16_t LastEscape = 0xDCFF;

bool isContinuation(uint8_t b) {
    return (b & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at bytes[i], or 0.
qsizetype characterLength(const QByteArray& bytes, qsizetype i) {
    const auto at = [&](qsizetype k) { return uint8_t(bytes[i + k]); };
    const uint8_t b = at(0);
    qsizetype length = 0;
    uint8_t low = 0x80, high = 0xBF; // the allowed range of the second byte
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        low = b == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        high = b == 0xED ? 0x9F : 0xBF; // no surrogate
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        low = b == 0xF0 ? 0x90 : 0x80;
        high = b == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + length > bytes.size() || at(1) < low || at(1) > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k)
        if (!isContinuation(at(k)))
            return 0;
    return length;
}

bool isEscape(QChar c) {
    return c.unicode() >= FirstEscape && c.unicode() <= LastEscape;
}

} // namespace

QString fileNameFromBytes(const QByteArray& bytes) {
    QString name;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = characterLength(bytes, i);
        if (length == 0) {
            name += QChar(char16_t(0xDC00 + uint8_t(bytes[i])));
            ++i;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + i, length);
        i += length;
    }
    return name;
}

QByteArray fileNameBytes(const QString& name) {
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isEscape(name[i]))
            continue;
        bytes += QStringView(name).mid(from, i - from).toUtf8();
        if (i < name.size())
            bytes += char(name[i].unicode() - 0xDC00);
        from = i + 1;
    }
    return bytes;
}

namespace {

// Characters that reorder or break the lines around them on a terminal:
// the bidirectional marks, embeddings, overrides and isolates, and the
// line and paragraph separators.
bool movesText(char16_t u) {
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x2028 && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

} // namespace

QString printableText(const QString& text) {
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const QString hex = QString::number(u, 16).toUpper();
        if (u < 0x20 || u == 0x7F)
            out += QStringLiteral("\\x") + hex.rightJustified(2, u'0');
        else if ((u >= 0x80 && u <= 0x9F) || movesText(u))
            out += QStringLiteral("\\u") + hex.rightJustified(4, u'0');
        else
            out += c;
    }
    return out;
}

QString readableFileName(const QString& name) {
    QString readable;
    for (QChar c : name)
        readable += isEscape(c) ? QStringLiteral("\\x") +
                                      QString::number(c.unicode() - 0xDC00, 16).toUpper()
                                : QString(c);
    return readable;
}

QString shownFileName(const QString& name) {
    // printableText leaves the code points that hold raw bytes alone.
    return readableFileName(printableText(QString(name).replace(u'\\', QStringLiteral("\\\\"))));
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameFromBytes(QByteArray(argv[i]));
    return arguments;
}

QString absoluteFileName(const QString& name) {
    // Qt's own paths read the working folder's name through the locale's
    // encoding, which loses the bytes that are not in it.
    if (name.startsWith(u'/'))
        return QDir::cleanPath(name);
    char* folder = getcwd(nullptr, 0);
    const QString absolute = fileNameFromBytes(QByteArray(folder)) + u'/' + name;
    std::free(folder);
    return QDir::cleanPath(absolute);
}

bool openForReading(const QString& name, FileKinds kinds, QFile& file, QString& reason) {
    const bool regularOnly = kinds == FileKinds::RegularOnly;
    // A pipe is opened without waiting for a writer, to be refused at once.
    const int flags = O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK : 0);
    const int fd = ::open(fileNameBytes(name).constData(), flags);
    if (fd < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || (regularOnly && !S_ISREG(info.st_mode))) {
        reason = QString::fromLatin1(S_ISDIR(info.st_mode)
                                         ? QT_TRANSLATE_NOOP("FileNames", "is a folder")
                                         : QT_TRANSLATE_NOOP("FileNames", "not a regular file"));
        ::close(fd);
        return false;
    }
    if (regularOnly)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace pelmora
