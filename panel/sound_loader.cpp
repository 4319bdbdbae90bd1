// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_loader.h"

#include "sound_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace panel {

SoundLoader::SoundLoader(std::shared_ptr<ResourceFinder> resources, QStringList libraryFiles)
    : resources_(std::move(resources)), libraryFiles_(std::move(libraryFiles)) {}

// The library stays loaded for the rest of the process, so the player's code
// is still there when it is destroyed.
SoundLoader::~SoundLoader() = default;

void SoundLoader::play(int32_t t) {
    if (!tried_)
        load();
    if (player_)
        player_->play(t);
}

void SoundLoader::load() {
    tried_ = true;
    for (const QString& file : std::as_const(libraryFiles_)) {
        QLibrary library(file);
        auto make = reinterpret_cast<MakeSoundPlayer>(library.resolve(MakeSoundPlayerSymbol));
        if (make) {
            player_.reset(make(*resources_));
            return;
        }
    }
}

QStringList soundLibraryFiles() {
    const QDir exe(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(PELMORA_SOUND_LIBRARY);
    return {exe.filePath(name),
            QDir::cleanPath(exe.filePath(QStringLiteral("../lib/pelmora/") + name))};
}

} // namespace panel
