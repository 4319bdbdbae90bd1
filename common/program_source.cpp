// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_source.h"

#include <QIODevice>
#include <algorithm>

namespace pelmora {

// Integer division rounds the MB figure down.
QString programTooLarge() {
    return QStringLiteral("larger than %1 MB, too large for a program")
        .arg(MaxProgramBytes / (1024 * 1024));
}

// LF, CR, U+2028 and U+2029 each end a line, so CR LF leaves an empty line between, which never
// changes the maximum; the last line, without a break, is counted by the final max. Example:
// "ab\ncde" gives 3.
qsizetype longestLine(QStringView text) {
    qsizetype longest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029') {
            longest = std::max(longest, i - start);
            start = i + 1;
        }
    }
    return std::max(longest, text.size() - start);
}

ReadResult readProgramSource(QIODevice& device, QByteArray& bytes) {
    return readSource(device, bytes, MaxProgramBytes);
}

// Up to maxBytes + 1 bytes are read, one more than allowed, so that a source of exactly maxBytes
// is Whole while anything longer is TooLarge; e.g. with maxBytes 100 the first read asks for 101,
// not 64 KiB. bytes is trimmed after each read to what arrived, so a failure leaves the bytes read
// so far.
ReadResult readSource(QIODevice& device, QByteArray& bytes, qint64 maxBytes) {
    constexpr qint64 Chunk = 64 * 1024;
    bytes.clear();
    while (bytes.size() <= maxBytes) {
        const qsizetype had = bytes.size();
        const qint64 wanted = std::min(Chunk, maxBytes + 1 - had);
        bytes.resize(had + wanted);
        const qint64 got = device.read(bytes.data() + had, wanted);
        bytes.resize(had + std::max<qint64>(got, 0));
        if (got < 0)
            return ReadResult::Failed;
        if (got == 0)
            break;
    }
    return bytes.size() > maxBytes ? ReadResult::TooLarge : ReadResult::Whole;
}

} // namespace pelmora
