/*
 * Finds how a program file's bytes store its text, decodes them, and encodes an edited text back
 * in the same way. detectFormat reads the encoding, the byte order mark and the first line end;
 * decodeText uses that format to get the text; encodeText puts the file's line end in place of
 * each line feed. It keeps Latin-1 only when the bytes decode, through detectFormat, to this same
 * text, else it switches to UTF-8 and updates the format to what was written.
 */
#include "file_format.h"

#include <QStringDecoder>
#include <algorithm>

namespace pelmora {

namespace {

const QByteArray Utf8Bom = "\xEF\xBB\xBF";

QByteArray firstLineEnd(const QByteArray& bytes) {
    const qsizetype at = bytes.indexOf('\r');
    const qsizetype lf = bytes.indexOf('\n');
    // No carriage return, or a line feed before the first one, gives "\n"; "a\r\nb" has CR at 1
    // and LF at 2, so "\r\n"; empty bytes give "\n".
    if (at < 0 || (lf >= 0 && lf < at))
        return "\n";
    return lf == at + 1 ? "\r\n" : "\r";
}

bool fitsLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

bool readsBackAs(const QByteArray& bytes, const QString& text) {
    return decodeText(bytes, detectFormat(bytes)) == text;
}

} // namespace

FileFormat detectFormat(const QByteArray& bytes) {
    FileFormat format;
    format.lineEnd = firstLineEnd(bytes);
    // Pure ASCII is valid UTF-8, so an ASCII file counts as UTF-8.
    if (bytes.isValidUtf8())
        format.byteOrderMark = bytes.startsWith(Utf8Bom);
    else
        format.encoding = FileFormat::Encoding::Latin1;
    return format;
}

QString decodeText(const QByteArray& bytes, const FileFormat& format) {
    if (format.encoding == FileFormat::Encoding::Latin1)
        return QString::fromLatin1(bytes);
    // Only the one mark that was taken off is the file's; a second one is text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(bytes).sliced(format.byteOrderMark ? Utf8Bom.size() : 0));
}

QByteArray encodeText(const QString& text, FileFormat& format) {
    QString withLineEnds = text;
    if (format.lineEnd != "\n")
        withLineEnds.replace(u'\n', QString::fromLatin1(format.lineEnd));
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
