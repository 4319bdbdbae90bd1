// SPDX-License-Identifier: GPL-3.0-or-later
#include "mp3_decoder.h"

#include <QFile>
#include <array>
#include <memory>
#include <mpg123.h>

namespace panel {

namespace {

// Each sample is two bytes, matching the signed 16-bit output that openDecoder requests.
// frameCount divides by this.
constexpr qsizetype BytesPerSample = 2;

// With this deleter, the handle is released by mpg123_delete on every return path.
struct HandleDeleter {
    void operator()(mpg123_handle* h) const { mpg123_delete(h); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

// A feeder-mode decoder that trims the encoder's padding (gapless), keeps
// quiet on damaged input and always produces signed 16-bit samples.
Handle openDecoder() {
    Handle h(mpg123_new(nullptr, nullptr));
    if (!h)
        return nullptr;
    // mpg123_format_none first clears every accepted output format. mpg123_format2 then allows
    // only signed 16-bit mono or stereo, with rate 0 meaning any rate. The && chain stops at the
    // first step that fails.
    const bool ready =
        mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0) == MPG123_OK &&
        mpg123_format_none(h.get()) == MPG123_OK &&
        mpg123_format2(h.get(), 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) ==
            MPG123_OK &&
        mpg123_open_feed(h.get()) == MPG123_OK;
    // A failed setup returns nullptr, and the handle is deleted as it goes out of scope.
    return ready ? std::move(h) : nullptr;
}

// Reads the format the decoder has settled on; false when it is one we
// cannot hand on (or differs from the one already decoded).
bool takeFormat(mpg123_handle* h, Pcm& pcm) {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK ||
        encoding != MPG123_ENC_SIGNED_16 || rate <= 0 || channels <= 0)
        return false;
    // A channel count of zero means no format has been taken yet. Once one has, a later one is
    // accepted only if it matches exactly.
    if (pcm.channels != 0)
        return rate == pcm.sampleRate && channels == pcm.channels;
    pcm.sampleRate = static_cast<int32_t>(rate);
    pcm.channels = channels;
    return true;
}

void drain(mpg123_handle* h, Pcm& pcm) {
    std::array<unsigned char, 16384> chunk{};
    for (;;) {
        size_t done = 0;
        // In feed mode, once the fed bytes are used up, the read reports that it needs more input
        // instead of OK. That report ends the loop.
        const int result = mpg123_read(h, chunk.data(), chunk.size(), &done);
        if (result == MPG123_NEW_FORMAT && !takeFormat(h, pcm))
            return;
        // Bytes decoded before any format has been accepted are dropped.
        if (done > 0 && pcm.channels > 0)
            pcm.samples.append(reinterpret_cast<const char*>(chunk.data()),
                               static_cast<qsizetype>(done));
        // Any result other than OK or NEW_FORMAT ends draining with what was gathered so far,
        // whether that result means end of input or an error.
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            return;
    }
}

} // namespace

// For example, 4000 bytes of stereo audio give 4000 / (2 × 2) = 1000 frames.
qsizetype Pcm::frameCount() const {
    return channels > 0 ? samples.size() / (BytesPerSample * channels) : 0;
}

// The whole stream is fed in one call and then drained, so a partial or damaged tail simply yields
// fewer samples.
Pcm decodeMp3(QByteArrayView bytes) {
    Pcm pcm;
    const Handle h = openDecoder();
    if (!h || bytes.isEmpty() ||
        mpg123_feed(h.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<size_t>(bytes.size())) != MPG123_OK)
        return pcm;
    drain(h.get(), pcm);
    // A fresh Pcm is returned here, so a format that was read but produced no samples does not
    // leave a rate and channel count behind.
    if (pcm.isEmpty())
        return Pcm{};
    return pcm;
}

// The whole file is read into memory before it is decoded.
Pcm decodeMp3File(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Pcm{};
    return decodeMp3(file.readAll());
}

} // namespace panel
