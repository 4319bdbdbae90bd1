// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_entries.h"

#include "file_names.h"

#include <dirent.h>
#include <memory>

namespace grading {

bool folderEntries(const QString& path, QList<QByteArray>& names) {
    // closedir is the deleter, so the folder handle is closed on every return; a failed opendir
    // leaves it null and errno as opendir set it.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(pelmora::fileNameBytes(path).constData()),
                                                  closedir);
    if (!dir)
        return false;
    while (const dirent* e = readdir(dir.get())) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    return true;
}

} // namespace grading
