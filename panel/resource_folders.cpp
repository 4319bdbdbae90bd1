// SPDX-License-Identifier: GPL-3.0-or-later
#include "resource_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace panel {

namespace {

void toStandardError(const QString& line) {
    std::fputs((line + u'\n').toLocal8Bit().constData(), stderr);
}

} // namespace

ResourceFolders::ResourceFolders(QStringList candidates, Report report)
    : candidates_(std::move(candidates)), report_(report ? std::move(report) : toStandardError) {}

QString ResourceFolders::path(const QString& file) {
    const QString found = folder();
    return found.isEmpty() ? QString() : QDir(found).filePath(file);
}

void ResourceFolders::missing(const QString& file) {
    const QString found = folder();
    // Without a folder everything is missing, and one line says so.
    const QString what = found.isEmpty()
                             ? QStringLiteral("no resource folder, so no pictures or sounds")
                             : QStringLiteral("missing or damaged: %1")
                                   .arg(QDir::toNativeSeparators(QDir(found).filePath(file)));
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

QStringList resourceFolderCandidates() {
    const QDir exe(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(exe.filePath(QStringLiteral("resources"))),
            QDir::cleanPath(exe.filePath(QStringLiteral("../share/pelmora/resources")))};
}

} // namespace panel
