#pragma once

#include "sound_output.h"

// The benchmarks measure the window, not the audio stack.
class Silent final : public panel::SoundOutput {
public:
    void play(int32_t) override {}
};
