// SPDX-License-Identifier: GPL-3.0-or-later
#include "autograder.h"

#include "exit_codes.h"
#include "file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

namespace {

namespace exit_code = pelmora::exit_code;

// A word the shell takes as it is, whatever the name holds.
QString quoted(QString s) {
    // Closes the single quotes, writes an escaped quote and reopens them, so a name like it's
    // becomes 'it'\''s' and reaches the shell as one word, spaces and all.
    return u'\'' + s.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// %1 takes the quoted package file name; the script asks apt for the candidate of either Qt core
// package name and exits 1 before installing when none is offered or it is older than 6.4.
const char* const SetupScript = R"sh(#!/bin/sh
# Installs Pelmora's checker for this autograder: the package beside this
# script, with apt, on an image that carries Qt 6.4 or newer.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
package="$here/"%1
export DEBIAN_FRONTEND=noninteractive
apt-get update
qt=""
for name in libqt6core6t64 libqt6core6; do
    candidate=$(apt-cache policy "$name" | sed -n 's/^ *Candidate: *//p')
    if [ -n "$candidate" ] && [ "$candidate" != "(none)" ]; then
        qt=$candidate
        break
    fi
done
if [ -z "$qt" ] || ! dpkg --compare-versions "$qt" ge 6.4; then
    echo "setup.sh: Pelmora needs Qt 6.4 or newer, and this image offers ${qt:-no Qt 6}." >&2
    echo "setup.sh: choose the Ubuntu 24.04 base image in the autograder's settings." >&2
    exit 1
fi
apt-get install -y --no-install-recommends "$package"
)sh";

// The grading script of both platforms: the report, whatever the student
// handed in; a fault in the exercise fails the script for the teacher.
const char* const GradeScript = R"sh(#!/bin/sh
# Grades the student's submission into results.json.
root=${PELMORA_GRADER_ROOT:-%1}
mkdir -p "$root/results"
pelmora-check --format %2 "$root/"%3 "$root/"%4 > "$root/results/results.json"
status=$?
# 0: every case passes, 1: some fail or cannot be graded; anything else is
# the teacher's to mend.
if [ "$status" -gt 1 ]; then
    exit "$status"
fi
exit 0
)sh";

// %1 takes the bare package file name, and since QString::arg fills every %1, the same name
// appears in the COPY, the install and the clean-up.
const char* const Dockerfile = R"sh(# The grader's image: Debian 12 with Pelmora's checker.
FROM debian:bookworm-slim
COPY %1 /tmp/
RUN apt-get update \
    && apt-get install -y --no-install-recommends /tmp/%1 \
    && rm -rf /var/lib/apt/lists/* /tmp/%1
)sh";

// Writes files below one folder and keeps the reason for the latest failure; callers chain its
// calls with && so the first false stops the writing and fault() then explains that step.
class Writer {
public:
    explicit Writer(const QString& folder) : folder_(folder) {}

    bool text(const QString& name, const QString& text, bool executable = false) {
        return bytes(name, text.toUtf8(), executable);
    }

    // A source that cannot be opened is reported under its own shown name, before anything is
    // written.
    bool copy(const QString& from, const QString& name) {
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly)) {
            fault_ = QStringLiteral("%1: %2").arg(pelmora::shownFileName(from), in.errorString());
            return false;
        }
        return bytes(name, in.readAll(), false);
    }

    // Records a fault found by the caller rather than by file I/O, returning false so it can end a
    // && chain.
    bool fail(const QString& fault) {
        fault_ = fault;
        return false;
    }

    const QString& fault() const { return fault_; }

private:
    // Subfolders in name, such as image/ or tests/, are made first; one that cannot be made shows
    // up as open failing.
    bool bytes(const QString& name, const QByteArray& data, bool executable) {
        const QString path = folder_ + u'/' + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        // Scripts get 0755 so the platform can run them; every other file gets 0644.
        const auto mode = executable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther
                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // A short write counts as failure, as does any step up to the flush; the message uses the
        // file's own error string.
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() ||
            !out.setPermissions(mode) || !out.flush()) {
            fault_ = QStringLiteral("%1: %2").arg(pelmora::shownFileName(path), out.errorString());
            return false;
        }
        return true;
    }

    QString folder_;
    QString fault_;
};

// The exercise and its model solution's file, at the same places relative
// to each other below where.
bool copyExercise(Writer& w, const AutograderRequest& r, const QString& where) {
    const QString name = QFileInfo(r.exercise).fileName();
    if (!w.copy(r.exercise, where + name))
        return false;
    if (r.solution.isEmpty())
        return true;
    // The solution's path relative to the exercise's folder: exercise /c/ex.pel and solution
    // /c/sol/m.pel give sol/m.pel, copied to where + sol/m.pel, while /d/m.pel would give
    // ../d/m.pel and be refused.
    const QString below = QFileInfo(r.exercise)
                              .absoluteDir()
                              .relativeFilePath(QFileInfo(r.solution).absoluteFilePath());
    // The exercise names it by this path, which must stay inside the autograder.
    if (below.startsWith(QStringLiteral("../")) || QDir::isAbsolutePath(below))
        return w.fail(QStringLiteral("%1: the model solution lies outside the exercise's folder")
                          .arg(pelmora::shownFileName(r.solution)));
    return w.copy(r.solution, where + below);
}

// Fills the shared script per platform: root /autograder, format gradescope and folder submission,
// or root /grade, format prairielearn and folder student; exercise is a path below the root,
// quoted for the shell.
QString gradeScript(const AutograderRequest& r, const QString& exercise) {
    const bool gradescope = r.platform == Platform::Gradescope;
    return QString::fromLatin1(GradeScript)
        .arg(gradescope ? QStringLiteral("/autograder") : QStringLiteral("/grade"),
             gradescope ? QStringLiteral("gradescope") : QStringLiteral("prairielearn"),
             quoted(exercise),
             gradescope ? QStringLiteral("submission") : QStringLiteral("student"));
}

bool writeGradescope(Writer& w, const AutograderRequest& r) {
    const QString package = QFileInfo(r.package).fileName();
    const QString exercise = QFileInfo(r.exercise).fileName();
    // The exercise goes under exercises/ and the package at the top; run_autograder names the
    // exercise as source/exercises/<name> below its root.
    return copyExercise(w, r, QStringLiteral("exercises/")) && w.copy(r.package, package) &&
           w.text(QStringLiteral("setup.sh"), QString::fromLatin1(SetupScript).arg(quoted(package)),
                  true) &&
           w.text(QStringLiteral("run_autograder"),
                  gradeScript(r, QStringLiteral("source/exercises/") + exercise), true);
}

QString infoFragment() {
    // The entrypoint matches the tests/run.sh that writePrairieLearn writes and the /grade root
    // the grade script defaults to; grading is cut off after 60.
    const QJsonObject options{{QStringLiteral("enabled"), true},
                              {QStringLiteral("image"), QStringLiteral("pelmora-grader")},
                              {QStringLiteral("entrypoint"), QStringLiteral("/grade/tests/run.sh")},
                              {QStringLiteral("timeout"), 60}};
    const QJsonObject info{{QStringLiteral("gradingMethod"), QStringLiteral("External")},
                           {QStringLiteral("externalGradingOptions"), options}};
    return QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Indented));
}

bool writePrairieLearn(Writer& w, const AutograderRequest& r) {
    const QString package = QFileInfo(r.package).fileName();
    const QString exercise = QFileInfo(r.exercise).fileName();
    // The Dockerfile sits in image/ beside the package it copies, so its COPY finds the package
    // when image/ is the build context.
    return copyExercise(w, r, QStringLiteral("tests/")) &&
           w.text(QStringLiteral("tests/run.sh"),
                  gradeScript(r, QStringLiteral("tests/") + exercise), true) &&
           w.text(QStringLiteral("info.json"), infoFragment()) &&
           w.copy(r.package, QStringLiteral("image/") + package) &&
           w.text(QStringLiteral("image/Dockerfile"), QString::fromLatin1(Dockerfile).arg(package));
}

} // namespace

AutograderOutcome writeAutograder(const AutograderRequest& request) {
    const QString shown = pelmora::shownFileName(request.folder);
    // The package is checked first, so a missing one is reported as CannotRead before any folder
    // is made.
    if (!QFileInfo(request.package).isFile())
        return {
            QStringLiteral("%1: no such package file").arg(pelmora::shownFileName(request.package)),
            exit_code::CannotRead};
    const QDir folder(request.folder);
    // Never over files the teacher may still need.
    if (folder.exists() && !folder.isEmpty())
        return {QStringLiteral("%1: the folder is not empty").arg(shown), exit_code::Usage};
    // An existing empty folder passes the check above and is used as it is; mkpath succeeds on it
    // too.
    if (!QDir().mkpath(request.folder))
        return {QStringLiteral("%1: cannot make the folder").arg(shown), exit_code::OutputFailed};
    Writer w(request.folder);
    const bool done = request.platform == Platform::Gradescope ? writeGradescope(w, request)
                                                               : writePrairieLearn(w, request);
    // Files written before the failing step stay in the folder; the outcome carries Writer's fault
    // and OutputFailed.
    if (!done)
        return {w.fault(), exit_code::OutputFailed};
    // An empty fault with exit 0 means the whole autograder was written.
    return {};
}

} // namespace cli
