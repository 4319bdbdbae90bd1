// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resource_finder.h"
#include "sound_output.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace panel {

// Plays through the sound player of its own library, loaded at the first
// request: the audio stack it brings (Qt Multimedia, the sound server's
// client, the MP3 decoder) then costs start-up neither time nor memory.
// Without the library every request is silent.
class SoundLoader final : public SoundOutput {
public:
    // The library is the first of libraryFiles that loads; resources is
    // where the player finds its sounds.
    SoundLoader(std::shared_ptr<ResourceFinder> resources, QStringList libraryFiles);
    ~SoundLoader() override;

    void play(int32_t t) override;
    // Whether a request found the library and made its player.
    bool loaded() const { return player_ != nullptr; }

private:
    void load();

    std::shared_ptr<ResourceFinder> resources_;
    QStringList libraryFiles_;
    bool tried_ = false;
    std::unique_ptr<SoundOutput> player_;
};

// The application's sound library: beside the executable, else the
// installed ../lib/pelmora.
QStringList soundLibraryFiles();

} // namespace panel
