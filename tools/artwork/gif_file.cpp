// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_file.h"

#include <gif_lib.h>
#include <memory>

namespace {

// GIF colour tables hold a power of two of entries.
int tableSize(int colours) {
    // Starts at 2, so zero or one colour still gives a two-entry table. For example, 5 colours
    // round up to 8.
    int size = 2;
    while (size < colours)
        size *= 2;
    return size;
}

QString gifError(int code) {
    const char* text = GifErrorString(code);
    return text ? QString::fromUtf8(text) : QStringLiteral("GIF error %1").arg(code);
}

} // namespace

QString writeGif(const QString& path, const IndexedImage& picture) {
    const int size = tableSize(int(picture.colours.size()));
    // Entries beyond the picture's colours stay black.
    std::vector<GifColorType> table(size_t(size), GifColorType{0, 0, 0});
    for (size_t i = 0; i < picture.colours.size(); ++i) {
        const QRgb c = picture.colours[i];
        table[i] =
            GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    // The unique_ptr frees the colour map on every return path.
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(size, table.data()), GifFreeMapObject);
    if (!map)
        return QStringLiteral("cannot make a colour table");

    int code = 0;
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &code);
    if (!gif)
        return gifError(code);
    // The global colour map goes in the screen descriptor with colour resolution 8 and background
    // index 0; the image descriptor carries no local map. && stops at the first failure.
    bool ok = EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map.get()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(size_t(picture.width));
    for (int y = 0; ok && y < picture.height; ++y) {
        std::copy_n(picture.indices.begin() + long(y) * picture.width, picture.width, line.begin());
        ok = EGifPutLine(gif, line.data(), picture.width) == GIF_OK;
    }
    // The error is read before closing because EGifCloseFile frees the handle.
    const int failure = gif->Error;
    if (EGifCloseFile(gif, &code) != GIF_OK)
        return gifError(code);
    // A close failure takes precedence; otherwise any earlier write failure is reported.
    return ok ? QString() : gifError(failure);
}
