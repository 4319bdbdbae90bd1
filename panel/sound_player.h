#pragma once

#include "sound_output.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace panel {

// Plays the resource folder's "sound0.mp3" to "sound3.mp3". Each sound is
// decoded once, at its first request, and then kept with its own audio sink;
// a sound that cannot be decoded or played at that first request stays
// silent for the rest of the process. Without an audio device every request
// is silent.
class SoundPlayer final : public SoundOutput {
public:
    // An empty folder means there is none: every sound is absent.
    explicit SoundPlayer(QString folder);
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // A sound still playing starts again from its beginning.
    void play(int32_t t) override;

private:
    static constexpr int32_t SoundCount = 4;
    struct Sound;

    // The sound t (0 to 3), loaded at its first request; null when absent.
    Sound* sound(int32_t t);

    QString folder_;
    std::array<bool, SoundCount> requested_{};
    std::array<std::unique_ptr<Sound>, SoundCount> sounds_;
};

} // namespace panel
