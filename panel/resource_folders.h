// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resource_finder.h"

#include <QLocale>
#include <QSet>
#include <QStringList>
#include <functional>

namespace panel {

// The resource folder is the first of a list of candidate folders that
// exists. Whatever cannot be loaded is told once, in one line naming it and
// the folders searched: the application keeps running without it, and this
// line is the only hint why the panel is blank or partial.
//
// The pictures that carry words are drawn again for each language the window
// speaks, in a folder of the language's name inside the resource folder: a
// file found in the folder of one of the given languages is taken from there,
// the first language first; anything else from the resource folder itself.
class ResourceFolders final : public ResourceFinder {
public:
    using Report = std::function<void(const QString& line)>;

    // By default the lines go to standard error.
    explicit ResourceFolders(QStringList candidates, Report report = {},
                             QStringList languages = {});

    QString path(const QString& file) override;
    void missing(const QString& file) override;

private:
    QString folder() const;

    QStringList candidates_;
    Report report_;
    QStringList languages_;
    QSet<QString> told_;
};

// The application's candidates: resources/ beside the executable, then the
// installed ../share/pelmora/resources.
QStringList resourceFolderCandidates();

// The folder names that may hold the pictures of `language`, most fitting
// first, tried in the order in which its translation is looked for: each of
// the user's languages in full and then shortened ("pt_BR", then "pt").
QStringList languageFolders(const QLocale& language);

} // namespace panel
