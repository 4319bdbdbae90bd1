// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resource_finder.h"
#include "sound_output.h"

// The one entry point of the sound library, looked up by name when the first
// sound is requested.
extern "C" {
using MakeSoundPlayer = panel::SoundOutput* (*)(panel::ResourceFinder& resources);
// A new player of the resource folder's sounds, owned by the caller, who
// keeps resources alive as long as the player.
panel::SoundOutput* pelmora_make_sound_player(panel::ResourceFinder& resources);
}

namespace panel {
inline constexpr char MakeSoundPlayerSymbol[] = "pelmora_make_sound_player";
} // namespace panel
