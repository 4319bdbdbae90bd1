// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_saving.h"

#include "file_names.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora {

namespace {

QString systemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The file a link leads to; the name itself when it is no link or leads
// nowhere yet.
QByteArray savedPath(const QByteArray& path) {
    struct stat info {};
    if (lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    return realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
}

// A new file beside target, named after it; its permissions those of the
// file it replaces, or what the user's umask gives a new file.
int createBeside(const QByteArray& target, QByteArray& temporary) {
    struct stat old {};
    const bool replacing = stat(target.constData(), &old) == 0;
    const mode_t mode = replacing ? old.st_mode & 07777 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        // The umask narrowed the old file's permissions too.
        if (fd >= 0 && replacing)
            fchmod(fd, mode);
        return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes bytes through to the disk; a full disk shows at the latest when
// the buffers are flushed or synced.
bool writeThrough(int fd, const QByteArray& bytes, QString& reason) {
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) ||
        file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    if (fsync(fd) != 0) {
        reason = systemReason();
        return false;
    }
    return true;
}

// A folder, or a file that its permissions keep from being written, is not
// replaced, though the folder around it would allow it.
bool replaceable(const QByteArray& target) {
    struct stat info {};
    if (stat(target.constData(), &info) != 0)
        return true;
    if (S_ISDIR(info.st_mode))
        errno = EISDIR;
    return !S_ISDIR(info.st_mode) && access(target.constData(), W_OK) == 0;
}

} // namespace

bool saveWhole(const QString& name, const QByteArray& bytes, QString& reason) {
    const QByteArray target = savedPath(fileNameBytes(name));
    QByteArray temporary;
    const int fd = replaceable(target) ? createBeside(target, temporary) : -1;
    if (fd < 0) {
        reason = systemReason();
        return false;
    }
    bool saved = writeThrough(fd, bytes, reason);
    if (::close(fd) != 0 && saved) {
        reason = systemReason();
        saved = false;
    }
    if (saved && ::rename(temporary.constData(), target.constData()) != 0) {
        reason = systemReason();
        saved = false;
    }
    if (!saved)
        ::unlink(temporary.constData());
    return saved;
}

} // namespace pelmora
