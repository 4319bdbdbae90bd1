// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

// A picture reduced to at most 256 colours, as GIF stores it.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> colours;
    std::vector<uint8_t> indices; // row by row
};

// Reduces the picture to a palette. Pictures of 256 colours or fewer keep
// every colour exactly. Larger ones keep their frequent flat colours exactly
// and share the rest by median cut, without dithering, so flat areas stay
// flat. Pure white survives exactly and no other colour ever becomes white:
// the app treats white as see-through in some pictures.
IndexedImage quantise(const QImage& picture);
// Reduces a picture drawn over `original` to the original's palette: every
// colour the original has is reduced as it was there, so the pixels both
// share come out alike; colours of its own take the palette's free places
// while there are any, then the nearest colour.
IndexedImage quantiseLike(const QImage& picture, const QImage& original);
