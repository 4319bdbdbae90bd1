// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_output.h"

// The benchmarks measure the window, not the audio stack.
class Silent final : public panel::SoundOutput {
public:
    void play(int32_t) override {}
};
