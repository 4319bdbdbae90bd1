#include "program_file.h"

#include <QFile>
#include <QFileInfo>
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

std::optional<QByteArray> readRegularFile(const QString& path, QString& reason, qint64 maxBytes) {
    const QFileInfo info(path);
    if (info.isDir()) {
        reason = QStringLiteral("is a folder");
        return std::nullopt;
    }
    if (info.exists() && !info.isFile()) {
        reason = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        reason = f.errorString();
        return std::nullopt;
    }
    QByteArray bytes = f.read(maxBytes + 1);
    if (f.error() != QFileDevice::NoError) {
        reason = f.errorString();
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        reason = QStringLiteral("larger than %1 MB").arg(maxBytes >> 20);
        return std::nullopt;
    }
    return bytes;
}

} // namespace grading
