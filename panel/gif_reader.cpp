#include "gif_reader.h"

#include <QFile>
#include <QList>
#include <array>
#include <cstring>
#include <vector>

namespace panel {

namespace {

// Far beyond any picture of the panel, and a bound on what a damaged header
// can make us allocate.
constexpr qint64 MaxPixels = 4096 * 4096;
constexpr int MaxCodes = 4096;

// Reads the file's bytes in order; every read past the end gives zeros and
// marks the cursor as failed, so a truncated file is noticed once, at the end.
class Cursor {
public:
    explicit Cursor(const QByteArray& bytes)
        : data_(reinterpret_cast<const uchar*>(bytes.constData())), size_(bytes.size()) {}

    bool failed() const { return failed_; }
    int byte() { return ensure(1) ? data_[pos_++] : 0; }
    int word() {
        const int low = byte();
        return low | (byte() << 8);
    }
    const uchar* take(qsizetype n) {
        if (!ensure(n))
            return nullptr;
        pos_ += n;
        return data_ + pos_ - n;
    }
    // Joins a run of data sub-blocks, up to the empty one that ends it.
    QByteArray subBlocks() {
        QByteArray joined;
        for (int size = byte(); size > 0 && !failed_; size = byte())
            if (const uchar* block = take(size))
                joined.append(reinterpret_cast<const char*>(block), size);
        return joined;
    }

private:
    bool ensure(qsizetype n) {
        if (size_ - pos_ < n)
            failed_ = true;
        return !failed_;
    }

    const uchar* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

// A colour table of 2^(bits+1) entries, padded to 256 so any index is safe.
QList<QRgb> readColourTable(Cursor& in, int bits) {
    const int count = 2 << bits;
    QList<QRgb> table(256, qRgb(0, 0, 0));
    if (const uchar* rgb = in.take(3 * count))
        for (int i = 0; i < count; ++i)
            table[i] = qRgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return table;
}

// Decodes an LZW stream of GIF codes into exactly count indices. Each code
// stands for a run of earlier output: the previous code's run plus the next
// index, so a code is kept as where its run first appeared and how long it
// is, and decoding it is a copy. False when the stream is damaged or ends
// before count indices.
bool decodeLzw(const QByteArray& stream, int minCodeSize, uchar* out, qsizetype count) {
    if (minCodeSize < 1 || minCodeSize > 8)
        return false;
    struct Run {
        qsizetype start;
        qsizetype length;
    };
    std::array<Run, MaxCodes> runs;
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    Run previous{0, 0};
    qsizetype written = 0;
    quint64 bits = 0;
    int held = 0;
    const auto* data = reinterpret_cast<const uchar*>(stream.constData());
    qsizetype pos = 0;
    while (written < count) {
        while (held < codeSize) {
            if (pos == stream.size())
                return false;
            bits |= quint64(data[pos++]) << held;
            held += 8;
        }
        const int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        held -= codeSize;
        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = clear + 2;
            previous = {0, 0};
            continue;
        }
        if (code == end)
            return false;
        Run run{written, 1};
        if (code < clear) {
            out[written] = uchar(code);
        } else if (previous.length == 0 || code > next) {
            return false;
        } else {
            // The code just being defined repeats the previous run and its
            // own first index, which is the previous run's first.
            run.length = code == next ? previous.length + 1 : runs[code].length;
            const qsizetype start = code == next ? previous.start : runs[code].start;
            run.length = std::min(run.length, count - written);
            if (start + run.length <= written) {
                std::memcpy(out + written, out + start, size_t(run.length));
            } else {
                std::memcpy(out + written, out + start, size_t(run.length - 1));
                out[written + run.length - 1] = out[start];
            }
        }
        if (previous.length != 0 && next < MaxCodes) {
            runs[next++] = {previous.start, previous.length + 1};
            if (next == 1 << codeSize && codeSize < 12)
                ++codeSize;
        }
        written += run.length;
        previous = run;
    }
    return true;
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

struct Screen {
    int width = 0;
    int height = 0;
    int background = 0;
    QList<QRgb> colours;
    int transparent = -1;
};

// Reads the frame whose descriptor follows, drawn on the screen's size.
QImage readFrame(Cursor& in, const Screen& screen) {
    const int left = in.word();
    const int top = in.word();
    const int width = in.word();
    const int height = in.word();
    const int flags = in.byte();
    QList<QRgb> colours = flags & 0x80 ? readColourTable(in, flags & 7) : screen.colours;
    const int minCodeSize = in.byte();
    const QByteArray stream = in.subBlocks();
    if (in.failed() || colours.isEmpty() || width == 0 || height == 0 ||
        left + width > screen.width || top + height > screen.height)
        return QImage();
    if (screen.transparent >= 0)
        colours[screen.transparent] = qRgba(0, 0, 0, 0);

    std::vector<uchar> indices(size_t(width) * size_t(height));
    if (!decodeLzw(stream, minCodeSize, indices.data(), qsizetype(indices.size())))
        return QImage();
    QImage image(screen.width, screen.height, QImage::Format_Indexed8);
    if (image.isNull())
        return QImage();
    image.setColorTable(colours);
    // Around a frame smaller than the screen lies the background.
    image.fill(uint(screen.transparent >= 0 ? screen.transparent : screen.background));
    const uchar* row = indices.data();
    for (const int y : rowOrder(height, flags & 0x40)) {
        std::memcpy(image.scanLine(top + y) + left, row, size_t(width));
        row += width;
    }
    return image;
}

} // namespace

QImage readGif(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray bytes = file.readAll();
    Cursor in(bytes);
    const uchar* signature = in.take(6);
    if (!signature ||
        (std::memcmp(signature, "GIF87a", 6) != 0 && std::memcmp(signature, "GIF89a", 6) != 0))
        return QImage();
    Screen screen;
    screen.width = in.word();
    screen.height = in.word();
    const int flags = in.byte();
    screen.background = in.byte();
    in.byte(); // pixel aspect ratio
    if (flags & 0x80)
        screen.colours = readColourTable(in, flags & 7);
    if (screen.width == 0 || screen.height == 0 || qint64(screen.width) * screen.height > MaxPixels)
        return QImage();

    while (!in.failed()) {
        const int introducer = in.byte();
        if (introducer == 0x2C)
            return readFrame(in, screen);
        if (introducer != 0x21)
            return QImage();
        const int label = in.byte();
        const QByteArray extension = in.subBlocks();
        // A graphic control block may name the next frame's transparent colour.
        if (label == 0xF9 && extension.size() >= 4)
            screen.transparent = extension[0] & 1 ? uchar(extension[3]) : -1;
    }
    return QImage();
}

} // namespace panel
