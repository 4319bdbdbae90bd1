// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace {

// The largest palette a GIF holds, so every index fits in a `uint8_t`.
constexpr int maxColours = 256;
// The see-through colour. It is kept exactly in the palette and is never chosen for any other
// colour.
constexpr QRgb white = 0xffffffff;
// A colour this common is a flat area (a recess, a well, a key's surround)
// that must match its neighbour picture exactly.
constexpr double flatShare = 0.002;
// Caps how many common colours are kept exactly, taken in order of count.
constexpr int maxFlatColours = 64;

struct ColourCount {
    QRgb colour;
    int count;
};

int channel(QRgb c, int which) {
    return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

// A group of distinct colours, each with its pixel count, which median cut splits until there are
// enough groups.
struct Box {
    std::vector<ColourCount> entries;

    // Returns channel 0, 1 or 2 (red, green, blue) with the largest spread and writes that spread.
    // Ties keep the earlier channel, and starting `range` at -1 makes a one-colour box report red
    // with a spread of 0.
    int widestChannel(int* range) const {
        int best = 0;
        *range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (const auto& e : entries) {
                lo = std::min(lo, channel(e.colour, ch));
                hi = std::max(hi, channel(e.colour, ch));
            }
            if (hi - lo > *range) {
                *range = hi - lo;
                best = ch;
            }
        }
        return best;
    }

    // A pixel-weighted average, rounded per channel. A mean that lands on white becomes 0xfefefe,
    // so a merged box never yields the see-through colour.
    QRgb mean() const {
        double sum[3] = {0, 0, 0};
        double total = 0;
        for (const auto& e : entries) {
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] += double(channel(e.colour, ch)) * e.count;
            total += e.count;
        }
        const QRgb m =
            qRgb(int(sum[0] / total + 0.5), int(sum[1] / total + 0.5), int(sum[2] / total + 0.5));
        return m == white ? qRgb(0xfe, 0xfe, 0xfe) : m;
    }
};

// Splits the box with the widest spread at its pixel-weighted median until
// there are as many boxes as colours to hand out.
std::vector<QRgb> medianCut(std::vector<ColourCount> entries, int wanted) {
    std::vector<Box> boxes{Box{std::move(entries)}};
    // Each round splits the box of two or more colours with the largest spread. When no box can
    // split, the loop stops early and fewer colours come back than wanted.
    while (int(boxes.size()) < wanted) {
        int pick = -1, pickRange = 0, pickChannel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].entries.size() < 2)
                continue;
            int range = 0;
            const int ch = boxes[i].widestChannel(&range);
            if (range > pickRange) {
                pick = i;
                pickRange = range;
                pickChannel = ch;
            }
        }
        if (pick < 0)
            break;
        auto& e = boxes[pick].entries;
        // The colour breaks ties, so the split does not depend on the hash's iteration order.
        std::sort(e.begin(), e.end(), [&](const ColourCount& a, const ColourCount& b) {
            const int ca = channel(a.colour, pickChannel), cb = channel(b.colour, pickChannel);
            return ca != cb ? ca < cb : a.colour < b.colour;
        });
        long long total = 0;
        for (const auto& c : e)
            total += c.count;
        long long run = 0;
        // `cut` is the first index where the colours before it hold at least half the pixels,
        // limited to between 1 and size − 1 so both halves keep a colour. Counts 1, 1, 8 (total
        // 10) give cut 2: lower {1, 1}, upper {8}.
        size_t cut = 1;
        for (; cut < e.size() - 1; ++cut) {
            run += e[cut - 1].count;
            if (2 * run >= total)
                break;
        }
        // The upper half becomes a new box, and the lower half stays in place of the old one.
        Box upper{{e.begin() + long(cut), e.end()}};
        e.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> colours;
    for (const auto& b : boxes)
        colours.push_back(b.mean());
    return colours;
}

// Squared channel differences weighted 3, 4 and 2, so green counts most and blue least.
int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Colours are sorted by count, most common first, then by colour. When there are at most 256,
// every colour is kept exactly in that order.
std::vector<QRgb> choosePalette(const QHash<QRgb, int>& histogram, int pixels) {
    std::vector<ColourCount> all;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        all.push_back({it.key(), it.value()});
    std::sort(all.begin(), all.end(), [](const ColourCount& a, const ColourCount& b) {
        return a.count != b.count ? a.count > b.count : a.colour < b.colour;
    });
    if (int(all.size()) <= maxColours) {
        std::vector<QRgb> colours;
        for (const auto& c : all)
            colours.push_back(c.colour);
        return colours;
    }
    std::vector<QRgb> kept;
    std::vector<ColourCount> rest;
    for (const auto& c : all) {
        // A colour covering at least 0.2% of the pixels, such as 20 of 10,000, is kept exactly
        // while fewer than 64 have been kept; white is always kept.
        const bool flat = c.count >= flatShare * pixels && int(kept.size()) < maxFlatColours;
        if (c.colour == white || flat)
            kept.push_back(c.colour);
        else
            rest.push_back(c);
    }
    // Median cut of the other colours fills the remaining slots. A mean equal to a kept colour is
    // skipped, so the palette can end up shorter than 256.
    for (QRgb c : medianCut(std::move(rest), maxColours - int(kept.size())))
        if (std::find(kept.begin(), kept.end(), c) == kept.end())
            kept.push_back(c);
    return kept;
}

// A non-white colour never maps to white, so the see-through areas stay exactly where the picture
// was white. On equal distances the lower index wins.
uint8_t nearest(QRgb colour, const std::vector<QRgb>& colours) {
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < int(colours.size()); ++i) {
        if (colours[i] == white && colour != white)
            continue;
        const int d = distance(colour, colours[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return uint8_t(best);
}

// Alpha is forced to 0xff so that colours differing only in their alpha byte count as one.
QHash<QRgb, int> histogram(const QImage& rgb) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000];
    }
    return counts;
}

// Fills in the indices of every pixel, colours not yet in `lookup` taking
// the nearest of the palette.
void index(const QImage& rgb, IndexedImage& out, QHash<QRgb, uint8_t>& lookup) {
    // Indices are appended row by row after any already in `out.indices`.
    out.indices.reserve(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xff000000;
            auto it = lookup.constFind(c);
            // Each new colour searches the palette once; later pixels of that colour reuse the
            // stored index.
            if (it == lookup.cend())
                it = lookup.insert(c, nearest(c, out.colours));
            out.indices.push_back(it.value());
        }
    }
}

} // namespace

// Exact palette colours map to their own index through `lookup`; every other colour takes the
// nearest palette colour.
IndexedImage quantise(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    IndexedImage out;
    out.width = rgb.width();
    out.height = rgb.height();
    out.colours = choosePalette(histogram(rgb), out.width * out.height);
    QHash<QRgb, uint8_t> lookup;
    for (int i = 0; i < int(out.colours.size()); ++i)
        lookup.insert(out.colours[i], uint8_t(i));
    index(rgb, out, lookup);
    return out;
}

// Quantises the original first and records the index each of its colours received. A colour the
// original shares then gets the same palette entry here. Colours found only in `picture` are
// appended exactly, most common first, while fewer than 256 entries exist. Any beyond that take
// the nearest colour of the full palette.
IndexedImage quantiseLike(const QImage& picture, const QImage& original) {
    const QImage source = original.convertToFormat(QImage::Format_RGB32);
    const IndexedImage reduced = quantise(source);
    QHash<QRgb, uint8_t> lookup;
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            lookup.insert(line[x] | 0xff000000, reduced.indices[size_t(y * source.width() + x)]);
    }
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    IndexedImage out;
    out.width = rgb.width();
    out.height = rgb.height();
    out.colours = reduced.colours;
    const QHash<QRgb, int> counts = histogram(rgb);
    std::vector<ColourCount> added;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (!lookup.contains(it.key()))
            added.push_back({it.key(), it.value()});
    std::sort(added.begin(), added.end(), [](const ColourCount& a, const ColourCount& b) {
        return a.count != b.count ? a.count > b.count : a.colour < b.colour;
    });
    for (const ColourCount& c : added) {
        if (int(out.colours.size()) == maxColours)
            break;
        lookup.insert(c.colour, uint8_t(out.colours.size()));
        out.colours.push_back(c.colour);
    }
    index(rgb, out, lookup);
    return out;
}
