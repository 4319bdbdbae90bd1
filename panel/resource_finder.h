// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace panel {

// Where the panel's pictures and sounds come from. Each request for one not
// yet loaded asks again, so a resource folder that appears while the
// application runs is used from then on.
class ResourceFinder {
public:
    virtual ~ResourceFinder() = default;

    // The path of file in the resource folder as it stands now; empty when
    // there is no resource folder.
    virtual QString path(const QString& file) = 0;
    // Tells that file could not be loaded from path(file): it is missing,
    // damaged, or there is no folder at all.
    virtual void missing(const QString& file) = 0;
};

} // namespace panel
