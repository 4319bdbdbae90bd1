// SPDX-License-Identifier: GPL-3.0-or-later
#include "resource_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace panel {

namespace {

// Resolves resource files against the first candidate folder that exists, preferring copies in
// language subfolders, and reports each unloadable resource once. path() calls folder() again on
// every call, so a folder created while the application runs is picked up. missing() goes through
// path() so its line names the same file that was tried. told_ keeps each reported line from
// repeating.
void toStandardError(const QString& line) {
    std::fputs((line + u'\n').toLocal8Bit().constData(), stderr);
}

} // namespace

// An empty Report is replaced by toStandardError, so report_ can always be called.
ResourceFolders::ResourceFolders(QStringList candidates, Report report, QStringList languages)
    : candidates_(std::move(candidates)), report_(report ? std::move(report) : toStandardError),
      languages_(std::move(languages)) {}

QString ResourceFolders::path(const QString& file) {
    const QString found = folder();
    if (found.isEmpty())
        return QString();
    const QDir resources(found);
    for (const QString& language : std::as_const(languages_)) {
        const QString translated = resources.filePath(language + u'/' + file);
        if (QFileInfo(translated).isFile())
            return translated;
    }
    // With no language copy this path is returned even if the file does not exist; the caller's
    // load then fails and it calls missing().
    return resources.filePath(file);
}

void ResourceFolders::missing(const QString& file) {
    const QString found = path(file);
    // Without a folder everything is missing, and one line says so.
    const QString what =
        found.isEmpty()
            ? QStringLiteral("no resource folder, so no pictures or sounds")
            : QStringLiteral("missing or damaged: %1").arg(QDir::toNativeSeparators(found));
    // Duplicates are judged by the message text, so with no folder every file shares one line.
    if (told_.contains(what))
        return;
    told_.insert(what);
    QStringList searched;
    for (const QString& candidate : std::as_const(candidates_))
        searched << QDir::toNativeSeparators(candidate);
    report_(QStringLiteral("pelmora: %1 (folders searched: %2)")
                .arg(what, searched.join(QStringLiteral(", "))));
}

QString ResourceFolders::folder() const {
    for (const QString& candidate : candidates_)
        if (QFileInfo(candidate).isDir())
            return candidate;
    return QString();
}

QStringList languageFolders(const QLocale& language) {
    QStringList folders;
    for (QString name : language.uiLanguages()) {
        name.replace(u'-', u'_');
        // For "pt-BR": end 5 gives "pt_BR", then lastIndexOf('_', 4) is 2 and gives "pt", then -1
        // ends the loop.
        for (qsizetype end = name.size(); end > 0; end = name.lastIndexOf(u'_', end - 1)) {
            const QString folder = name.left(end);
            if (!folders.contains(folder))
                folders << folder;
        }
    }
    return folders;
}

QStringList resourceFolderCandidates() {
    const QDir exe(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(exe.filePath(QStringLiteral("resources"))),
            QDir::cleanPath(exe.filePath(QStringLiteral("../share/pelmora/resources")))};
}

} // namespace panel
