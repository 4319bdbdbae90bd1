#pragma once

#include <QString>
#include <QStringList>

namespace grading {

struct FoundSubmissions {
    QStringList files;
    QString fault; // a path that is neither a file nor a folder with .plm files in it
};

// Files as given; folders replaced by the .plm files anywhere below them,
// sorted by path.
FoundSubmissions findSubmissions(const QStringList& paths);

} // namespace grading
