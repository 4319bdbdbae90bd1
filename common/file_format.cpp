// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_format.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace pelmora {

namespace {

const QByteArray Utf8Bom = "\xEF\xBB\xBF";
const QByteArray Utf16LEBom = "\xFF\xFE";
const QByteArray Utf16BEBom = "\xFE\xFF";

// The line end that the first CR and LF (their positions, or -1) begin.
QByteArray lineEndAt(qsizetype cr, qsizetype lf) {
    if (cr < 0 || (lf >= 0 && lf < cr))
        return "\n";
    return lf == cr + 1 ? "\r\n" : "\r";
}

bool fitsLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

bool readsBackAs(const QByteArray& bytes, const QString& text) {
    return decodeText(bytes, detectFormat(bytes)) == text;
}

bool isUtf16(FileFormat::Encoding e) {
    return e == FileFormat::Encoding::Utf16LE || e == FileFormat::Encoding::Utf16BE;
}

// In UTF-8 and Latin-1 a CR or LF byte is always that character, so only
// UTF-16 needs the text decoded to find them.
QByteArray firstLineEnd(const QByteArray& bytes, const FileFormat& format) {
    if (!isUtf16(format.encoding))
        return lineEndAt(bytes.indexOf('\r'), bytes.indexOf('\n'));
    const QString text = decodeText(bytes, format);
    return lineEndAt(text.indexOf(u'\r'), text.indexOf(u'\n'));
}

QStringConverter::Encoding converterFor(FileFormat::Encoding e) {
    switch (e) {
    case FileFormat::Encoding::Utf16LE:
        return QStringConverter::Utf16LE;
    case FileFormat::Encoding::Utf16BE:
        return QStringConverter::Utf16BE;
    case FileFormat::Encoding::Latin1:
        return QStringConverter::Latin1;
    case FileFormat::Encoding::Utf8:
        break;
    }
    return QStringConverter::Utf8;
}

QByteArray markOf(FileFormat::Encoding e) {
    switch (e) {
    case FileFormat::Encoding::Utf16LE:
        return Utf16LEBom;
    case FileFormat::Encoding::Utf16BE:
        return Utf16BEBom;
    case FileFormat::Encoding::Latin1:
        break;
    case FileFormat::Encoding::Utf8:
        return Utf8Bom;
    }
    return {};
}

} // namespace

FileFormat detectFormat(const QByteArray& bytes) {
    FileFormat format;
    if (bytes.startsWith(Utf16LEBom) || bytes.startsWith(Utf16BEBom)) {
        format.encoding = bytes.startsWith(Utf16LEBom) ? FileFormat::Encoding::Utf16LE
                                                       : FileFormat::Encoding::Utf16BE;
        format.byteOrderMark = true;
    } else if (bytes.isValidUtf8()) {
        format.byteOrderMark = bytes.startsWith(Utf8Bom);
    } else {
        format.encoding = FileFormat::Encoding::Latin1;
    }
    format.lineEnd = firstLineEnd(bytes, format);
    return format;
}

QString decodeText(const QByteArray& bytes, const FileFormat& format) {
    if (format.encoding == FileFormat::Encoding::Latin1)
        return QString::fromLatin1(bytes);
    // Only the one mark that was taken off is the file's; a second one is text.
    // A UTF-16 file cut short ends in a replacement character, not in silence.
    QStringDecoder decoder(converterFor(format.encoding), QStringDecoder::Flag::ConvertInitialBom |
                                                              QStringDecoder::Flag::Stateless);
    const qsizetype mark = format.byteOrderMark ? markOf(format.encoding).size() : 0;
    return decoder(QByteArrayView(bytes).sliced(std::min(mark, bytes.size())));
}

QString programText(const QByteArray& bytes) {
    QString text = decodeText(bytes, detectFormat(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QByteArray encodeText(const QString& text, FileFormat& format) {
    QString withLineEnds = text;
    if (format.lineEnd != "\n")
        withLineEnds.replace(u'\n', QString::fromLatin1(format.lineEnd));
    if (isUtf16(format.encoding)) {
        QStringEncoder encoder(converterFor(format.encoding));
        return markOf(format.encoding) + QByteArray(encoder(withLineEnds));
    }
    if (format.encoding == FileFormat::Encoding::Latin1 && fitsLatin1(withLineEnds)) {
        const QByteArray latin1 = withLineEnds.toLatin1();
        if (readsBackAs(latin1, withLineEnds))
            return latin1;
    }
    format.encoding = FileFormat::Encoding::Utf8;
    const QByteArray utf8 = withLineEnds.toUtf8();
    // Text that opens with a byte order mark of its own needs one in front.
    if (!format.byteOrderMark && !readsBackAs(utf8, withLineEnds))
        format.byteOrderMark = true;
    return (format.byteOrderMark ? Utf8Bom : QByteArray()) + utf8;
}

} // namespace pelmora
