// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_picture.h"

#include <QFile>
#include <QList>
#include <array>
#include <gif_lib.h>
#include <memory>
#include <vector>

namespace panel {

namespace {

// Far beyond any picture of the panel, and a bound on what a damaged header
// can make us allocate.
constexpr qint64 MaxPixels = 4096 * 4096;

// Deleter for the unique_ptr, so every return path of decodeGif closes the file.
struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// Reads one extension record, noting the transparent colour its graphic
// control block names.
bool readExtension(GifFileType& gif, int& transparent) {
    // transparent changes only when a graphic control block is read, so a later block overrides an
    // earlier one. A file without one keeps NO_TRANSPARENT_COLOR. The loop reads the record's
    // remaining sub-blocks until block is null, which leaves the reader at the next record.
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(&gif, &code, &block) != GIF_OK)
        return false;
    GraphicsControlBlock control;
    if (block && code == GRAPHICS_EXT_FUNC_CODE &&
        DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
        transparent = control.TransparentColor;
    while (block)
        if (DGifGetExtensionNext(&gif, &block) != GIF_OK)
            return false;
    return true;
}

// Always 256 entries, black where the map has none, so any pixel byte has a colour; the
// transparent index gets alpha 0.
QList<QRgb> colourTable(const ColorMapObject& map, int transparent) {
    QList<QRgb> table(256, qRgb(0, 0, 0));
    for (int i = 0; i < map.ColorCount && i < 256; ++i) {
        const GifColorType& c = map.Colors[i];
        table[i] = qRgb(c.Red, c.Green, c.Blue);
    }
    if (transparent >= 0 && transparent < 256)
        table[transparent] = qRgba(0, 0, 0, 0);
    return table;
}

// The rows of an interlaced picture arrive in four passes.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    constexpr std::array<std::pair<int, int>, 4> Passes = {{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto& [first, step] : Passes)
        for (int y = first; y < height; y += step)
            rows.push_back(y);
    return rows;
}

// Reads one picture into an image of full screen size. The checks keep the frame inside the screen
// and the screen within MaxPixels, so every DGifGetLine below writes within the image. Any failure
// gives a null image.
QImage readFrame(GifFileType& gif, int transparent) {
    if (DGifGetImageDesc(&gif) != GIF_OK)
        return QImage();
    const GifImageDesc& frame = gif.Image;
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif.SColorMap;
    if (!map || gif.SWidth <= 0 || gif.SHeight <= 0 ||
        qint64(gif.SWidth) * gif.SHeight > MaxPixels || frame.Left < 0 || frame.Top < 0 ||
        frame.Width <= 0 || frame.Height <= 0 || frame.Left + frame.Width > gif.SWidth ||
        frame.Top + frame.Height > gif.SHeight)
        return QImage();
    QImage image(gif.SWidth, gif.SHeight, QImage::Format_Indexed8);
    if (image.isNull())
        return QImage();
    image.setColorTable(colourTable(*map, transparent));
    // Around a frame smaller than the screen lies the background.
    image.fill(uint(transparent >= 0 ? transparent : gif.SBackGroundColor));
    for (const int y : rowOrder(frame.Height, frame.Interlace))
        if (DGifGetLine(&gif, image.scanLine(frame.Top + y) + frame.Left, frame.Width) != GIF_OK)
            return QImage();
    return image;
}

} // namespace

// Decodes the first image of a GIF file. Extension records before it may set the transparent
// index, and other records are passed over. A file that ends before any image, or a failure
// anywhere, gives a null image.
QImage decodeGif(const QString& path) {
    int error = 0;
    const GifFile gif(DGifOpenFileName(QFile::encodeName(path).constData(), &error));
    if (!gif)
        return QImage();
    // NO_TRANSPARENT_COLOR is negative, which colourTable and readFrame treat as no transparent
    // index.
    int transparent = NO_TRANSPARENT_COLOR;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (record != TERMINATE_RECORD_TYPE) {
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK)
            return QImage();
        if (record == EXTENSION_RECORD_TYPE && !readExtension(*gif, transparent))
            return QImage();
        if (record == IMAGE_DESC_RECORD_TYPE)
            return readFrame(*gif, transparent);
    }
    return QImage();
}

} // namespace panel
