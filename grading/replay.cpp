// SPDX-License-Identifier: GPL-3.0-or-later
#include "results.h"

#include <QRegularExpression>

namespace grading {

namespace {

// The file name as a shell reads it back: quoted when it holds anything but
// plain name characters, and never taken for an option.
QString shellWord(QString path) {
    if (path.startsWith(u'-'))
        path.prepend(QStringLiteral("./"));
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+,:@%=-]+$"));
    if (plain.match(path).hasMatch())
        return path;
    return u'\'' + path.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

} // namespace

QString replayCommand(const Results& r, const SubmissionResult& s, int64_t caseIndex) {
    QStringList values;
    for (int32_t v : r.cases[size_t(caseIndex)].start)
        values << QString::number(v);
    return QStringLiteral("pelmora-run --max-steps %1 --registers %2 --trace %3")
        .arg(r.exercise.maxSteps)
        .arg(values.join(u','), shellWord(s.file));
}

QString faultReplayCommand(const SubmissionResult& s) {
    return QStringLiteral("pelmora-run ") + shellWord(s.file);
}

} // namespace grading
