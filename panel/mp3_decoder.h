// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace panel {

// Decoded sound: interleaved signed 16-bit samples in the machine's byte
// order, ready for an audio sink.
struct Pcm {
    int32_t sampleRate = 0;
    int32_t channels = 0;
    QByteArray samples;

    bool isEmpty() const { return samples.isEmpty(); }
    // Samples per channel.
    qsizetype frameCount() const;
};

// Decodes a whole MP3 stream. Anything that holds no decodable audio gives
// an empty result; decoding stops at a change of sample rate or channels.
Pcm decodeMp3(QByteArrayView bytes);

// The same for a file; a missing or unreadable file gives an empty result.
Pcm decodeMp3File(const QString& path);

} // namespace panel
