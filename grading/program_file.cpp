#include "program_file.h"

#include <QStringDecoder>

namespace grading {

QString programFileText(const QByteArray& bytes) {
    QString text;
    if (bytes.isValidUtf8()) {
        const QByteArray bom = "\xEF\xBB\xBF";
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        text = utf8(QByteArrayView(bytes).sliced(bytes.startsWith(bom) ? bom.size() : 0));
    } else {
        text = QString::fromLatin1(bytes);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace grading
