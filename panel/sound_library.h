#pragma once

#include "sound_output.h"

#include <QString>

// The one entry point of the sound library, looked up by name when the first
// sound is requested.
extern "C" {
using MakeSoundPlayer = panel::SoundOutput* (*)(const QString& resourceFolder);
// A new player of the folder's sounds, owned by the caller.
panel::SoundOutput* pelmora_make_sound_player(const QString& resourceFolder);
}

namespace panel {
inline constexpr char MakeSoundPlayerSymbol[] = "pelmora_make_sound_player";
} // namespace panel
