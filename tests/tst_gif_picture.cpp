// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gif_lib.h>
#include <vector>

namespace {

// A GIF written by giflib for the cases the artwork does not use.
struct GifLayout {
    // Width and height in pixels serve as both the logical screen and the single image, which
    // always starts at (0, 0) and covers the whole screen.
    int width = 0;
    int height = 0;
    // When set, the image descriptor is marked interlaced and rows are written in the four-pass
    // interlace order rather than top to bottom.
    bool interlaced = false;
    // Palette index written into a graphics control extension as the transparent colour;
    // NO_TRANSPARENT_COLOR writes no extension at all.
    int transparent = NO_TRANSPARENT_COLOR;
};

// Pixel (x, y) has colour (x + 3y) mod 8 of an eight-colour table.
bool writeGif(const QString& path, const GifLayout& layout) {
    // Entry i is (30i, 255 - 20i, 7i), so the eight colours are distinct and stay within a byte: i
    // = 7 gives (210, 115, 49).
    std::vector<GifColorType> colours;
    for (int i = 0; i < 8; ++i)
        colours.push_back(
            GifColorType{GifByteType(i * 30), GifByteType(255 - i * 20), GifByteType(i * 7)});
    // The map is freed on every return path once created, including the one where the file cannot
    // be opened.
    ColorMapObject* map = GifMakeMapObject(8, colours.data());
    int error = 0;
    // Passing false to giflib's existence test lets a file of the same name be overwritten.
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif) {
        GifFreeMapObject(map);
        return false;
    }
    // Selects the 89a version, which the graphics control extension needs.
    EGifSetGifVersion(gif, true);
    // A colour resolution of 3 bits matches the eight-entry table; background index 0.
    bool ok = EGifPutScreenDesc(gif, layout.width, layout.height, 3, 0, map) == GIF_OK;
    // Each step runs only while ok holds, so after a failure the remaining writes are skipped but
    // the file is still closed.
    if (ok && layout.transparent != NO_TRANSPARENT_COLOR) {
        GraphicsControlBlock control{};
        control.TransparentColor = layout.transparent;
        GifByteType bytes[4];
        const size_t length = EGifGCBToExtension(&control, bytes);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), bytes) == GIF_OK;
    }
    // A null colour map makes the image use the global table given with the screen.
    ok = ok && EGifPutImageDesc(gif, 0, 0, layout.width, layout.height, layout.interlaced,
                                nullptr) == GIF_OK;
    std::vector<int> rows;
    // Pass order gives rows 0, 8, 16, then 4, 12, 20, then every fourth from 2, then the odd rows;
    // height 21 yields 3 + 3 + 5 + 10 = 21 rows, each once.
    if (layout.interlaced) {
        for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = first; y < layout.height; y += step)
                rows.push_back(y);
    } else {
        for (int y = 0; y < layout.height; ++y)
            rows.push_back(y);
    }
    // One row buffer is reused, each row rewritten in full before it is written.
    std::vector<GifPixelType> line(size_t(layout.width));
    for (const int y : rows) {
        for (int x = 0; x < layout.width; ++x)
            line[size_t(x)] = GifPixelType((x + 3 * y) % 8);
        ok = ok && EGifPutLine(gif, line.data(), layout.width) == GIF_OK;
    }
    GifFreeMapObject(map);
    // Closing is attempted even after a failed write, and both results must succeed.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

// What is seen on screen, whatever the format holds it.
QImage seen(const QImage& image) {
    // Premultiplied alpha turns every fully transparent pixel into zero, so the decoders may
    // disagree on the hidden colour behind transparency and still compare equal.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestGifPicture : public QObject {
    Q_OBJECT

private slots:
    // Every written GIF goes into this directory, so the run stops here if it could not be
    // created.
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void readsAsQtDoes_data();
    void readsAsQtDoes();
    void damagedGivesNull_data();
    void damagedGivesNull();
    void survivesEveryCutAndFlip();

private:
    QTemporaryDir dir_;
};

// Qt's own GIF plugin is the reference: the same pixels, transparency
// included, for the artwork and for the variants giflib writes.
void TestGifPicture::readsAsQtDoes_data() {
    QTest::addColumn<QString>("path");

    // Every .gif file in the resource folder becomes a row named after the file.
    const QDir resources(QStringLiteral(PELMORA_RESOURCE_DIR));
    for (const QString& file : resources.entryList({QStringLiteral("*.gif")}, QDir::Files))
        QTest::newRow(qPrintable(file)) << resources.filePath(file);

    // The layouts cover an odd width, a height that reaches all four interlace passes, index 5 as
    // transparent, and a single pixel.
    const std::pair<const char*, GifLayout> written[] = {
        {"plain", {13, 7, false, NO_TRANSPARENT_COLOR}},
        {"interlaced", {10, 21, true, NO_TRANSPARENT_COLOR}},
        {"transparent colour", {9, 9, false, 5}},
        {"one pixel", {1, 1, false, NO_TRANSPARENT_COLOR}},
    };
    for (const auto& [name, layout] : written) {
        const QString path = dir_.filePath(QString::fromLatin1(name) + ".gif");
        QVERIFY(writeGif(path, layout));
        QTest::newRow(name) << path;
    }
}

void TestGifPicture::readsAsQtDoes() {
    QFETCH(QString, path);
    // Naming the "gif" format makes Qt use its own GIF reader rather than guess.
    const QImage reference(path, "gif");
    QVERIFY(!reference.isNull());
    const QImage image = panel::decodeGif(path);
    // The decoder must keep the palette form, not expand to true colour.
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(seen(image), seen(reference));
}

void TestGifPicture::damagedGivesNull_data() {
    QTest::addColumn<QByteArray>("bytes");

    QFile backdrop(QStringLiteral(PELMORA_RESOURCE_DIR "/bkgrnd.gif"));
    QVERIFY(backdrop.open(QIODevice::ReadOnly));
    const QByteArray whole = backdrop.readAll();
    QTest::newRow("empty") << QByteArray();
    // Thirteen bytes hold the six-byte signature and the seven-byte logical screen descriptor,
    // with nothing after them.
    QTest::newRow("header only") << whole.left(13);
    QTest::newRow("cut in the picture") << whole.left(whole.size() / 2);
    QTest::newRow("not a GIF") << QByteArray("PNG and not a GIF at all, surely not");
    QByteArray huge = whole;
    // Bytes 6 to 9 hold the screen width and height as little-endian 16-bit values, so both become
    // 65535.
    huge[6] = huge[7] = huge[8] = huge[9] = char(0xff);
    QTest::newRow("huge screen") << huge;
}

void TestGifPicture::damagedGivesNull() {
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath(QStringLiteral("damaged.gif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QVERIFY(panel::decodeGif(path).isNull());
    // A path with no file behind it must also give a null image.
    QVERIFY(panel::decodeGif(dir_.filePath(QStringLiteral("missing.gif"))).isNull());
}

// Any cut before the picture's data is complete gives nothing; any changed
// byte gives nothing or an indexed picture, never a crash.
void TestGifPicture::survivesEveryCutAndFlip() {
    const QString written = dir_.filePath(QStringLiteral("small.gif"));
    // Small, interlaced and with a transparent index, so every kind of block the writer emits is
    // present.
    QVERIFY(writeGif(written, {11, 9, true, 3}));
    QFile source(written);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    const QString path = dir_.filePath(QStringLiteral("changed.gif"));
    // Every trial rewrites the same file; a failed write returns a null image without decoding.
    const auto read = [&path](const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            return QImage();
        file.close();
        return panel::decodeGif(path);
    };
    // The intact file must decode, so the null results below come from the damage alone.
    QVERIFY(!read(whole).isNull());
    // Cuts run from zero bytes up to all but the final byte, so only the trailer byte alone is
    // left out of the check.
    for (qsizetype cut = 0; cut < whole.size() - 1; ++cut)
        QVERIFY2(read(whole.left(cut)).isNull(), qPrintable(QString::number(cut)));
    for (qsizetype at = 0; at < whole.size(); ++at) {
        // Four values at every byte position: the file is decoded four times its length.
        for (const char value : {char(0), char(0x0f), char(0x80), char(0xff)}) {
            QByteArray changed = whole;
            changed[at] = value;
            const QImage image = read(changed);
            QVERIFY(image.isNull() || image.format() == QImage::Format_Indexed8);
        }
    }
}

QTEST_MAIN(TestGifPicture)
#include "tst_gif_picture.moc"
