// SPDX-License-Identifier: GPL-3.0-or-later
#include "student_ids.h"

#include "file_format.h"
#include "file_names.h"
#include "program_file.h"

#include <QDir>
#include <QSet>
#include <optional>

namespace grading {

namespace {

// The fields of one CSV line; a field may be quoted, with "" for a quote.
QStringList csvFields(const QString& line) {
    // Starts with one empty field, so an empty line gives one field and "a," gives two, the last
    // one empty.
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Inside quotes a doubled quote stands for one quote and its second half is skipped, so
        // "a""b" reads as a"b. Any other quote only switches quoting on or off.
        if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
            fields.back() += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            fields << QString();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Reports show ids as they are: none may hold a character a terminal
// obeys or one that splits a report's lists (a line break).
bool usableName(const QString& s) {
    // A name without '/' stays one path part, and "." and ".." would name folders themselves. The
    // text must also come back unchanged from pelmora::printableText.
    return !s.isEmpty() && !s.contains(u'/') && s != u"." && s != u".." &&
           pelmora::printableText(s) == s;
}

QString lineFault(const QString& path, qsizetype line, const QString& message) {
    return QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(message);
}

// The rows after the header, into ids; answers the first fault.
QString readRows(const QString& path, const QStringList& lines, StudentIds& ids) {
    QSet<QString> used;
    // Row 0 is the header. Blank lines are skipped, and n + 1 is the line of the file counted from
    // 1.
    for (qsizetype n = 1; n < lines.size(); ++n) {
        if (lines[n].trimmed().isEmpty())
            continue;
        const QStringList f = csvFields(lines[n]);
        // Example: "ann,42,x" gives three fields and is refused, as is a line without a comma.
        if (f.size() != 2)
            return lineFault(path, n + 1, QStringLiteral("a row holds a folder and an id"));
        const QString folder = f[0].trimmed();
        const QString id = f[1].trimmed();
        if (!usableName(folder) || !usableName(id))
            return lineFault(
                path, n + 1,
                QStringLiteral("a folder and an id are names without '/' or control characters"));
        // Checking both folders and ids keeps the map one-to-one, so two students are never
        // renamed to the same id.
        if (ids.byFolder.contains(folder))
            return lineFault(path, n + 1,
                             QStringLiteral("the folder '%1' is given twice").arg(folder));
        if (used.contains(id))
            return lineFault(path, n + 1, QStringLiteral("the id '%1' is given twice").arg(id));
        ids.byFolder.insert(folder, id);
        used.insert(id);
    }
    return {};
}

} // namespace

StudentIds readStudentIds(const QString& path) {
    StudentIds ids;
    QString reason;
    const auto bytes = readRegularFile(path, reason);
    // unreadable tells a file that cannot be read apart from one with bad content. fault is set in
    // both cases.
    if (!bytes) {
        ids.fault = QStringLiteral("%1: cannot read: %2").arg(path, reason);
        ids.unreadable = true;
        return ids;
    }
    const QStringList lines = pelmora::programText(*bytes).split(u'\n');
    // The line is trimmed, which also drops a trailing '\r'. An empty file splits into one empty
    // line, which fails this check. Quoted header fields compare equal too, because csvFields
    // removes the quotes.
    if (csvFields(lines.front().trimmed()) !=
        QStringList{QStringLiteral("folder"), QStringLiteral("id")}) {
        ids.fault = lineFault(path, 1, QStringLiteral("the first line must be 'folder,id'"));
        return ids;
    }
    ids.fault = readRows(path, lines, ids);
    // On any fault no ids are kept, so a partly read file renames no one.
    if (!ids.fault.isEmpty())
        ids.byFolder.clear();
    return ids;
}

namespace {

// A path below a class folder, cut around its student's part.
struct StudentPart {
    QString before; // the class folder and its '/'
    QString name;   // the folder below it, or the stem of a file in it
    QString after;
};

std::optional<StudentPart> studentPart(const QString& path, const QString& classFolder) {
    // Tries the folder as given and then cleaned, so "./class" also matches paths that start with
    // "class/". The first prefix that matches wins.
    for (QString prefix : {classFolder, QDir::cleanPath(classFolder)}) {
        if (!prefix.endsWith(u'/'))
            prefix += u'/';
        if (!path.startsWith(prefix))
            continue;
        const QString rest = path.mid(prefix.size());
        // Example: below "class/", the path "class/ann/x.plm" gives the name "ann" and after
        // "/x.plm". A file "class/ann.PLM" gives "ann" and ".PLM", with the extension matched
        // case-insensitively.
        qsizetype end = rest.indexOf(u'/');
        if (end < 0)
            end = rest.endsWith(QStringLiteral(".plm"), Qt::CaseInsensitive) ? rest.size() - 4
                                                                             : rest.size();
        return StudentPart{prefix, rest.left(end), rest.mid(end)};
    }
    return std::nullopt;
}

} // namespace

QString StudentIds::renamed(const QString& path, const QString& classFolder) const {
    const auto part = studentPart(path, classFolder);
    // Paths outside the folder, or of a student without an id, come back unchanged.
    if (!part || !byFolder.contains(part->name))
        return path;
    return part->before + byFolder[part->name] + part->after;
}

// Each student without an id is named once, in the order the paths first reach them.
QStringList StudentIds::missing(const QStringList& paths, const QStringList& classFolders) const {
    QStringList out;
    for (const QString& path : paths)
        for (const QString& folder : classFolders)
            if (const auto part = studentPart(path, folder);
                part && !byFolder.contains(part->name) && !out.contains(part->name))
                out << part->name;
    return out;
}

void renameSubmissions(Results& r, const QStringList& classFolders, const StudentIds& ids) {
    // Each folder is tried in turn, so a path renamed under one folder is matched again against
    // the later ones.
    const auto rename = [&](QString& path) {
        for (const QString& folder : classFolders)
            path = ids.renamed(path, folder);
    };
    for (SubmissionResult& s : r.submissions) {
        const QString shown = s.file;
        rename(s.file);
        if (s.file != shown)
            s.path.clear();
    }
}

} // namespace grading
