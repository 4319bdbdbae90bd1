// SPDX-License-Identifier: GPL-3.0-or-later
#include "mp3_decoder.h"
#include "panel_geometry.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <queue>
#include <vector>

// Checks the pictures and sounds the app loads from its resource folder:
// each present, readable, and shaped as the window's canvases expect.
class TestResources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void picture_data();
    void picture();
    void pressedPictureDiffers_data();
    void pressedPictureDiffers();
    void glyphsAreDistinct();
    void backdropIsFlatUnderTheBullets();
    void keySitsInItsBay_data();
    void keySitsInItsBay();
    void sound_data();
    void sound();

private:
    static QImage load(const QString& file);
};

namespace {

// Every file the tests open is resolved against this folder, whose path comes from the
// PELMORA_RESOURCE_DIR macro set at build time.
const QDir resources(QStringLiteral(PELMORA_RESOURCE_DIR));

// Format_RGB32 stores every pixel with an alpha byte of 0xff, so pure white in a converted image
// always reads as 0xffffffff.
constexpr QRgb white = 0xffffffff;

// White pixels that cannot be reached from the picture's edge through other
// white pixels lie inside the shape, where the app would punch holes.
int enclosedWhitePixels(const QImage& img) {
    const int w = img.width(), h = img.height();
    // One flag per pixel, in row-major order: pixel (x, y) sits at index y * w + x.
    std::vector<char> seen(size_t(w * h), 0);
    std::queue<QPoint> open;
    // The bounds test comes first, so the seen index is never out of range. A pixel is marked
    // before it is queued, so each pixel enters the queue at most once.
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || seen[size_t(y * w + x)] ||
            img.pixel(x, y) != white)
            return;
        seen[size_t(y * w + x)] = 1;
        open.push({x, y});
    };
    // Seeds the search with every white pixel on the four borders. Corners come up twice, but the
    // seen flag drops the second visit.
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    // Breadth-first search over the four side neighbours only. A white pixel that touches the
    // outside only diagonally is therefore counted as enclosed.
    while (!open.empty()) {
        const QPoint p = open.front();
        open.pop();
        visit(p.x() + 1, p.y());
        visit(p.x() - 1, p.y());
        visit(p.x(), p.y() + 1);
        visit(p.x(), p.y() - 1);
    }
    // Counts white pixels the search never reached. For example, a 3x3 image with a black ring and
    // a white centre seeds nothing and returns 1. An empty image returns 0.
    int enclosed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            enclosed += img.pixel(x, y) == white && !seen[size_t(y * w + x)];
    return enclosed;
}

} // namespace

// The reader is told the format is gif whatever the file's name. A failed read gives a null image.
// Converting to RGB32 makes pixel() and == comparisons independent of the file's palette or stored
// format.
QImage TestResources::load(const QString& file) {
    QImageReader reader(resources.filePath(file), "gif");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

void TestResources::initTestCase() {
    // Every load in this test goes through the GIF reader, so its absence stops the run here
    // before any data row fails obscurely.
    QVERIFY2(QImageReader::supportedImageFormats().contains("gif"), "Qt's GIF reader is missing");
}

void TestResources::picture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");

    // Each row is named after its file. Pictures are taken as opaque unless the third argument
    // says otherwise.
    auto add = [](const QString& file, QSize size, bool transparent = false) {
        QTest::newRow(qPrintable(file)) << file << size << transparent;
    };
    add("icon.gif", {32, 32}, true);
    add("bkgrnd.gif", {600, 435});
    // The on and off pictures of each button must share one size, so both are listed from the same
    // call.
    for (const char* state : {"on", "off"}) {
        const QString s = QString::fromLatin1(state);
        add("play_" + s + ".gif", {147, 26});
        add("step_" + s + ".gif", {147, 25});
        add("reset_" + s + ".gif", {147, 27});
        add("up_" + s + ".gif", {20, 88});
        add("down_" + s + ".gif", {20, 83});
        add("plus_" + s + ".gif", {20, 15});
        add("minus_" + s + ".gif", {20, 15});
    }
    add("bullet.gif", {9, 9}, true);
    add("bullet2.gif", {9, 9}, true);
    // Six operation glyphs, INC, DEB and END each in R and G, all 23x13.
    for (const char* op : {"inc", "deb", "end"})
        for (const char* colour : {"R", "G"})
            add(QString::fromLatin1(op) + colour + ".gif", {23, 13});
    add("noOp.gif", {23, 13});
    // Twenty digit glyphs, R0 to R9 and G0 to G9, all 7x13.
    for (int d = 0; d < 10; ++d) {
        add(QStringLiteral("R%1.gif").arg(d), {7, 13});
        add(QStringLiteral("G%1.gif").arg(d), {7, 13});
    }
    add("none.gif", {7, 13});
    add("brkpt.gif", {6, 7});
}

void TestResources::picture() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);

    // Existence is checked before decoding, so a missing file reports as missing rather than as
    // undecodable.
    QVERIFY2(resources.exists(file), qPrintable(file + " is missing"));
    const QImage img = load(file);
    QVERIFY2(!img.isNull(), qPrintable(file + " does not decode"));
    QCOMPARE(img.size(), size);
    // Opaque pictures are checked for size only.
    if (!transparent)
        return;
    // The surroundings are see-through; the shape itself is not.
    for (QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)})
        QCOMPARE(img.pixel(corner), white);
    // The centre must be part of the shape. For a 9x9 bullet this is pixel (4, 4).
    QVERIFY(img.pixel(size.width() / 2, size.height() / 2) != white);
    QCOMPARE(enclosedWhitePixels(img), 0);
}

void TestResources::pressedPictureDiffers_data() {
    QTest::addColumn<QString>("stem");
    for (const char* stem : {"play", "step", "reset", "up", "down", "plus", "minus"})
        QTest::newRow(stem) << QString::fromLatin1(stem);
}

void TestResources::pressedPictureDiffers() {
    QFETCH(QString, stem);
    // QImage equality compares size, format and every pixel. Both sides are converted alike by
    // load, so only a pixel difference can tell them apart.
    QVERIFY(load(stem + "_on.gif") != load(stem + "_off.gif"));
}

// Every glyph of the listing must be told apart from every other.
void TestResources::glyphsAreDistinct() {
    // Two blank glyphs, six operation glyphs and twenty digits: 28 files, so 378 pairs are
    // checked.
    QStringList files{"none.gif", "noOp.gif"};
    for (const char* op : {"inc", "deb", "end"})
        files << QString::fromLatin1(op) + "R.gif" << QString::fromLatin1(op) + "G.gif";
    for (int d = 0; d < 10; ++d)
        files << QStringLiteral("R%1.gif").arg(d) << QStringLiteral("G%1.gif").arg(d);
    for (int i = 0; i < files.size(); ++i)
        for (int j = i + 1; j < files.size(); ++j) {
            const QImage a = load(files[i]), b = load(files[j]);
            // A pair passes if the sizes differ or any pixel differs.
            QVERIFY2(a.size() != b.size() || a != b, qPrintable(files[i] + " equals " + files[j]));
        }
}

// The bullets are see-through around the lamp, so the backdrop under each
// of the 150 places must be plain, without a mark showing at the corners.
void TestResources::backdropIsFlatUnderTheBullets() {
    const QImage backdrop = load("bkgrnd.gif");
    // n runs over the first argument 0 to 9 and the second 0 to 14. For example, n = 37 checks
    // bullet(2, 7).
    for (int n = 0; n < 150; ++n) {
        const QRect place = geometry::bullet(n / 15, n % 15);
        // The colour at the rectangle's top-left corner is the reference. Every pixel up to
        // right() and bottom() inclusive must match it.
        const QRgb flat = backdrop.pixel(place.topLeft());
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                QVERIFY2(backdrop.pixel(x, y) == flat,
                         qPrintable(
                             QStringLiteral("mark under bullet %1 at %2,%3").arg(n).arg(x).arg(y)));
    }
}

void TestResources::keySitsInItsBay_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("run") << "play_on.gif" << geometry::runButton.topLeft();
    QTest::newRow("step") << "step_on.gif" << geometry::stepButton.topLeft();
    QTest::newRow("reset") << "reset_on.gif" << geometry::resetButton.topLeft();
    QTest::newRow("up") << "up_on.gif" << geometry::scrollUp.topLeft();
    QTest::newRow("down") << "down_on.gif" << geometry::scrollDown.topLeft();
    for (int r = 0; r < geometry::registerCount; ++r) {
        // Every register gets its own plus and minus row, so each bay on the backdrop is checked.
        QTest::addRow("plus %d", r) << "plus_on.gif" << geometry::plusButton(r).topLeft();
        QTest::addRow("minus %d", r) << "minus_on.gif" << geometry::minusButton(r).topLeft();
    }
}

// A key's rounded corners are painted in the colour of the recess it sits
// in; where the backdrop's recess is misplaced, the corners show.
void TestResources::keySitsInItsBay() {
    QFETCH(QString, file);
    QFETCH(QPoint, place);
    const QImage backdrop = load("bkgrnd.gif");
    const QImage key = load(file);
    // Bottom-right pixel of the key. The four corners are compared with the backdrop pixel at the
    // same offset from the key's place.
    const QPoint far(key.width() - 1, key.height() - 1);
    for (QPoint corner : {QPoint(0, 0), QPoint(far.x(), 0), QPoint(0, far.y()), far})
        QCOMPARE(QColor(backdrop.pixel(place + corner)), QColor(key.pixel(corner)));
}

void TestResources::sound_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("maxMilliseconds");
    // The files are numbered 0 to 3. The halt sound is allowed the longest, 800 ms.
    QTest::newRow("increment") << "sound0.mp3" << 100;
    QTest::newRow("decrement") << "sound1.mp3" << 100;
    QTest::newRow("empty") << "sound2.mp3" << 200;
    QTest::newRow("halt") << "sound3.mp3" << 800;
}

void TestResources::sound() {
    QFETCH(QString, file);
    QFETCH(int, maxMilliseconds);

    QVERIFY2(resources.exists(file), qPrintable(file + " is missing"));
    // Decoded as the app decodes it: without the encoder's delay and padding.
    const panel::Pcm pcm = panel::decodeMp3File(resources.filePath(file));
    QVERIFY2(!pcm.isEmpty(), qPrintable(file + " does not decode"));
    QCOMPARE(pcm.sampleRate, 44100);
    QCOMPARE(pcm.channels, 1);
    // Duration in milliseconds from frames and rate. For example, 4410 frames at 44100 Hz give
    // exactly 100 ms.
    const double milliseconds = 1000.0 * double(pcm.frameCount()) / pcm.sampleRate;
    QVERIFY2(milliseconds <= maxMilliseconds, qPrintable(QString::number(milliseconds) + " ms"));

    // The sample bytes are read as 16-bit values. Mono was checked above, so frameCount() equals
    // the number of samples.
    const auto* first = reinterpret_cast<const qint16*>(pcm.samples.constData());
    const std::vector<qint16> samples(first, first + pcm.frameCount());
    int peak = 0;
    for (qint16 s : samples)
        peak = std::max(peak, std::abs(int(s)));
    // With integer division, the peak must exceed 3276, about a tenth of full scale, and stay
    // below 32767.
    QVERIFY2(peak > 32768 / 10, "the sound is (nearly) silent");
    QVERIFY2(peak < 32767, "the sound clips");
    // Faded in and out: it starts and ends near silence, so nothing clicks.
    QVERIFY(std::abs(int(samples.front())) < 32768 / 50);
    // Both ends must stay under 655 (32768 / 50), about 2% of full scale.
    QVERIFY(std::abs(int(samples.back())) < 32768 / 50);
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
