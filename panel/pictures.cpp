#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace panel {

namespace {

// White becomes see-through, so the backdrop shows around a round bullet.
QImage whiteTransparent(QImage image) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & RGB_MASK) == (qRgb(255, 255, 255) & RGB_MASK))
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

} // namespace

Pictures::Pictures(QString folder) : folder_(std::move(folder)) {}

#define PELMORA_PICTURE_ACCESSOR(name, file, transparent)                                          \
    QPixmap Pictures::name() {                                                                     \
        return load(QStringLiteral(file), transparent);                                            \
    }
PELMORA_PICTURES(PELMORA_PICTURE_ACCESSOR)
#undef PELMORA_PICTURE_ACCESSOR

QPixmap Pictures::byName(const QString& name) {
#define PELMORA_PICTURE_BY_NAME(resource, file, transparent)                                       \
    if (name == QLatin1String(#resource))                                                          \
        return resource();
    PELMORA_PICTURES(PELMORA_PICTURE_BY_NAME)
#undef PELMORA_PICTURE_BY_NAME
    return QPixmap();
}

QPixmap Pictures::load(const QString& file, bool transparent) {
    const auto cached = cache_.constFind(file);
    if (cached != cache_.constEnd())
        return *cached;
    if (folder_.isEmpty() || !QDir(folder_).exists())
        return QPixmap();
    QImage image(QDir(folder_).filePath(file));
    if (image.isNull())
        return QPixmap();
    if (transparent)
        image = whiteTransparent(std::move(image));
    const QPixmap picture = QPixmap::fromImage(image);
    cache_.insert(file, picture);
    return picture;
}

QString resourceFolder() {
    const QDir exe(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {QStringLiteral("resources"), QStringLiteral("../share/pelmora/resources")}) {
        if (exe.exists(candidate))
            return QDir::cleanPath(exe.filePath(candidate));
    }
    return QString();
}

} // namespace panel
