// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include "gif_picture.h"

namespace panel {

namespace {

// White becomes see-through, so the backdrop shows around a round bullet.
// The picture is indexed: changing its colour table changes every pixel.
QImage whiteTransparent(QImage image) {
    QList<QRgb> table = image.colorTable();
    for (QRgb& colour : table)
        if ((colour & RGB_MASK) == (qRgb(255, 255, 255) & RGB_MASK))
            colour = qRgba(0, 0, 0, 0);
    image.setColorTable(table);
    return image;
}

} // namespace

Pictures::Pictures(std::shared_ptr<ResourceFinder> resources) : resources_(std::move(resources)) {}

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
    const QString path = resources_->path(file);
    // Decoded straight from the file: Qt's own GIF plugin spends several
    // times as long on the backdrop, and start-up waits for it.
    QImage image = path.isEmpty() ? QImage() : decodeGif(path);
    if (image.isNull()) {
        resources_->missing(file);
        return QPixmap();
    }
    if (transparent)
        image = whiteTransparent(std::move(image));
    // Kept as the file holds it, one byte a pixel: painting looks colours up
    // as it goes, and the backdrop takes a quarter of the memory it would
    // as 32-bit pixels.
    const QPixmap picture = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    cache_.insert(file, picture);
    return picture;
}

} // namespace panel
