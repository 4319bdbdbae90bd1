// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resource_finder.h"
#include "sound_output.h"

#include <array>
#include <cstdint>
#include <memory>

namespace panel {

// Plays the resource folder's "sound0.mp3" to "sound3.mp3". Each sound is
// decoded once, at its first request that finds it, and then kept with its
// own audio sink; a sound missing or damaged is looked for again at its next
// request. A sound whose sink cannot play stays silent for the rest of the
// process, and without an audio device every request is silent.
class SoundPlayer final : public SoundOutput {
public:
    // resources outlives the player.
    explicit SoundPlayer(ResourceFinder& resources);
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // A sound still playing starts again from its beginning.
    void play(int32_t t) override;

private:
    static constexpr int32_t SoundCount = 4;
    struct Sound;

    // The sound t (0 to 3), loaded at its first request that finds it;
    // null when absent.
    Sound* sound(int32_t t);

    ResourceFinder& resources_;
    std::array<bool, SoundCount> silenced_{};
    std::array<std::unique_ptr<Sound>, SoundCount> sounds_;
};

} // namespace panel
