// SPDX-License-Identifier: GPL-3.0-or-later
#include "submissions.h"

#include "file_names.h"
#include "folder_entries.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace grading {

namespace {

// Reads errno, so it must be called right after the call that failed, before anything else can
// change errno.
QString systemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// Walks one folder and those below it by the names' bytes, as they are
// stored, so that every entry is either a submission or a note.
class Walk {
public:
    explicit Walk(FoundSubmissions& found) : found_(found) {}

    // A folder that cannot be read becomes a note rather than a fault, and the walk goes on with
    // the other entries.
    void folder(const QString& path) {
        QList<QByteArray> names;
        if (!folderEntries(path, names)) {
            skip(path, QStringLiteral("cannot be read: ") + systemReason());
            return;
        }
        for (const QByteArray& name : names)
            entry(joined(path, pelmora::fileNameFromBytes(name)), name);
    }

private:
    void entry(const QString& path, const QByteArray& name) {
        // The name goes back to its stored bytes for the system calls, so names that are not UTF-8
        // still open.
        const QByteArray bytes = pelmora::fileNameBytes(path);
        struct stat link {};
        struct stat target {};
        // lstat tells whether the entry itself is a link. stat follows the link, so the target's
        // type decides the rest, and a link whose stat fails is a link to nothing.
        if (lstat(bytes.constData(), &link) != 0) {
            skip(path, QStringLiteral("cannot be read: ") + systemReason());
            return;
        }
        const bool isLink = S_ISLNK(link.st_mode);
        if (stat(bytes.constData(), &target) != 0) {
            skip(path, isLink ? QStringLiteral("a link to nothing")
                              : QStringLiteral("cannot be read: ") + systemReason());
            return;
        }
        // The order matters. "._" names also start with '.', so they are tested first, and the
        // hidden test comes before the folder test, so hidden folders are never walked.
        if (name.startsWith("._")) {
            skip(path, QStringLiteral("an AppleDouble file of a Mac archive"));
        } else if (name == "__MACOSX") {
            skip(path, QStringLiteral("a Mac archive's folder of AppleDouble files"));
        } else if (name.startsWith('.')) {
            skip(path, S_ISDIR(target.st_mode) ? QStringLiteral("a hidden folder")
                                               : QStringLiteral("a hidden file"));
        } else if (S_ISDIR(target.st_mode)) {
            // Links to folders are never followed, so no link can send the walk round in a loop.
            if (isLink)
                skip(path, QStringLiteral("a link to a folder, not followed"));
            else
                folder(path);
        } else if (!S_ISREG(target.st_mode)) {
            skip(path, QStringLiteral("not a regular file"));
        } else if (!name.toLower().endsWith(".plm")) {
            skip(path, QStringLiteral("not a .plm file"));
        } else {
            found_.files << path;
        }
    }

    // Records the raw path for callers that need the names, and a readable note for the reports.
    void skip(const QString& path, const QString& reason) {
        found_.skipped << path;
        found_.notChecked << pelmora::shownFileName(path) + QStringLiteral(": not checked: ") +
                                 reason;
    }

    FoundSubmissions& found_;
};

} // namespace

// All three lists are sorted by text, so the result does not depend on the order the entries were
// listed in.
FoundSubmissions walkFolder(const QString& folder) {
    FoundSubmissions found;
    Walk(found).folder(folder);
    found.files.sort();
    found.skipped.sort();
    found.notChecked.sort();
    return found;
}

// The first path that cannot be used ends the search with a fault. Notes already gathered from
// earlier folders are kept.
FoundSubmissions findSubmissions(const QStringList& paths) {
    FoundSubmissions found;
    for (const QString& path : paths) {
        struct stat info {};
        if (stat(pelmora::fileNameBytes(path).constData(), &info) != 0) {
            found.fault =
                pelmora::shownFileName(path) + QStringLiteral(": ") +
                (errno == ENOENT ? QStringLiteral("no such file or folder") : systemReason());
            return found;
        }
        // Anything that is not a folder is taken as given, whatever its extension or type.
        if (!S_ISDIR(info.st_mode)) {
            found.files << path;
            continue;
        }
        const FoundSubmissions inFolder = walkFolder(path);
        found.notChecked += inFolder.notChecked;
        // A folder without any .plm file is a fault for the whole search, not a note.
        if (inFolder.files.isEmpty()) {
            found.fault = QStringLiteral("%1: no .plm files in this folder")
                              .arg(pelmora::shownFileName(path));
            return found;
        }
        found.files += inFolder.files;
    }
    found.notChecked.sort();
    return found;
}

} // namespace grading
