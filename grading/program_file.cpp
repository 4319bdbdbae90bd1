#include "program_file.h"

#include "file_format.h"
#include "program_source.h"

#include <QFile>
#include <QFileInfo>

namespace grading {

QString programFileText(const QByteArray& bytes) {
    return pelmora::programText(bytes);
}

std::optional<QByteArray> readRegularFile(const QString& path, QString& reason) {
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
    QByteArray bytes;
    if (!f.open(QIODevice::ReadOnly)) {
        reason = f.errorString();
        return std::nullopt;
    }
    switch (pelmora::readProgramSource(f, bytes)) {
    case pelmora::ReadResult::Whole:
        return bytes;
    case pelmora::ReadResult::TooLarge:
        reason = pelmora::programTooLarge();
        return std::nullopt;
    case pelmora::ReadResult::Failed:
        break;
    }
    reason = f.errorString();
    return std::nullopt;
}

} // namespace grading
