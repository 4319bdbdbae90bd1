// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_player.h"

#include "mp3_decoder.h"
#include "sound_library.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace panel {

struct SoundPlayer::Sound {
    QBuffer pcm;
    // Declared after the buffer it reads, so it is destroyed first.
    std::unique_ptr<QAudioSink> sink;
};

namespace {

QAudioFormat formatOf(const Pcm& pcm) {
    QAudioFormat format;
    format.setSampleRate(pcm.sampleRate);
    format.setChannelCount(pcm.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// A sink that could not open its device, or lost it, will not play again.
bool broken(const QAudioSink& sink) {
    return sink.error() == QAudio::OpenError || sink.error() == QAudio::FatalError;
}

} // namespace

SoundPlayer::SoundPlayer(ResourceFinder& resources) : resources_(resources) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(int32_t t) {
    Sound* s = sound(t);
    if (!s)
        return;
    // A sink still pulling its sound just reads it again from the start;
    // restarting the stream costs a round trip to the sound server.
    if (s->sink->state() == QAudio::ActiveState) {
        s->pcm.seek(0);
        return;
    }
    s->sink->stop();
    s->pcm.seek(0);
    s->sink->start(&s->pcm);
    if (broken(*s->sink)) {
        sounds_[t].reset();
        silenced_[t] = true;
    }
}

SoundPlayer::Sound* SoundPlayer::sound(int32_t t) {
    if (t < 0 || t >= SoundCount)
        return nullptr;
    if (sounds_[t] || silenced_[t])
        return sounds_[t].get();
    // A sink made without a device only complains and never plays.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        silenced_[t] = true;
        return nullptr;
    }
    const QString file = QStringLiteral("sound%1.mp3").arg(t);
    const QString path = resources_.path(file);
    const Pcm pcm = path.isEmpty() ? Pcm() : decodeMp3File(path);
    if (pcm.isEmpty()) {
        resources_.missing(file);
        return nullptr;
    }
    auto s = std::make_unique<Sound>();
    s->pcm.setData(pcm.samples);
    s->sink = std::make_unique<QAudioSink>(device, formatOf(pcm));
    if (!s->pcm.open(QIODevice::ReadOnly) || broken(*s->sink)) {
        silenced_[t] = true;
        return nullptr;
    }
    sounds_[t] = std::move(s);
    return sounds_[t].get();
}

} // namespace panel

panel::SoundOutput* pelmora_make_sound_player(panel::ResourceFinder& resources) {
    return new panel::SoundPlayer(resources);
}
