// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resource_finder.h"

#include <QSet>
#include <QStringList>
#include <functional>

namespace panel {

// The resource folder is the first of a list of candidate folders that
// exists. Whatever cannot be loaded is told once, in one line naming it and
// the folders searched: the application keeps running without it, and this
// line is the only hint why the panel is blank or partial.
class ResourceFolders final : public ResourceFinder {
public:
    using Report = std::function<void(const QString& line)>;

    // By default the lines go to standard error.
    explicit ResourceFolders(QStringList candidates, Report report = {});

    QString path(const QString& file) override;
    void missing(const QString& file) override;

private:
    QString folder() const;

    QStringList candidates_;
    Report report_;
    QSet<QString> told_;
};

// The application's candidates: resources/ beside the executable, then the
// installed ../share/pelmora/resources.
QStringList resourceFolderCandidates();

} // namespace panel
