// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_names.h"
#include "results.h"

#include <QRegularExpression>

namespace grading {

namespace {

bool plainByte(char b) {
    return b >= 0x20 && b < 0x7F && b != '\\' && b != '\'';
}

// The file name as a POSIX shell reads it back: quoted when it holds
// anything but plain name characters, as $'...' with each byte that is not
// printable written as \xHH, and never taken for an option.
QString shellWord(QString path) {
    if (path.startsWith(u'-'))
        path.prepend(QStringLiteral("./"));
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+,:@%=-]+$"));
    if (plain.match(path).hasMatch())
        return path;
    const QByteArray bytes = pelmora::fileNameBytes(path);
    if (bytes == path.toUtf8() && pelmora::printableText(path) == path)
        return u'\'' + path.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
    QString word = QStringLiteral("$'");
    for (char b : bytes) {
        if (plainByte(b))
            word += QLatin1Char(b);
        else if (b == '\\' || b == '\'')
            word += QStringLiteral("\\") + QLatin1Char(b);
        else
            word += QStringLiteral("\\x%1").arg(uint(uint8_t(b)), 2, 16, QChar(u'0'));
    }
    return word + u'\'';
}

// The file as it is stored, when the report names it so; else as shown.
QString storedName(const SubmissionResult& s) {
    return s.path.isEmpty() ? s.file : s.path;
}

} // namespace

QString runnerWord(const QString& path) {
    return shellWord(path);
}

QString replayCommand(const Results& r, const SubmissionResult& s, int64_t caseIndex) {
    QStringList values;
    for (int32_t v : r.cases[size_t(caseIndex)].start)
        values << QString::number(v);
    return QStringLiteral("%1 --max-steps %2 --registers %3 --trace %4")
        .arg(r.runner)
        .arg(r.exercise.maxSteps)
        .arg(values.join(u','), shellWord(storedName(s)));
}

QString faultReplayCommand(const Results& r, const SubmissionResult& s) {
    return r.runner + u' ' + shellWord(storedName(s));
}

} // namespace grading
