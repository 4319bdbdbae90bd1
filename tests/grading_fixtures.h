// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise_reader.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The checker's fixtures: the exercises and classes in tests/check.
inline const QString Fixtures = QStringLiteral(PELMORA_SOURCE_DIR "/tests/check");

inline grading::Exercise exerciseAt(const QString& file) {
    const auto r = grading::readExercise(file);
    if (!r.exercise)
        qFatal("%s", qPrintable(r.fault.text()));
    return *r.exercise;
}

// A test's own folder, removed after it, and the files it writes there.
class TempFiles {
protected:
    QString write(const QString& name, const QByteArray& text) {
        QFile f(dir_.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(f.fileName()));
        return f.fileName();
    }

    QTemporaryDir dir_;
};
