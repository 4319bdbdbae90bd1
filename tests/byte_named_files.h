// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <cstdio>

// The first bytes of a file found by the bytes of its name, which Qt's own
// file classes cannot open when the name is not valid in the locale's
// encoding; "<missing>" when there is no such file.
inline QByteArray contentsByBytes(const QByteArray& path) {
    QByteArray bytes(64, '\0');
    FILE* f = std::fopen(path.constData(), "rb");
    if (!f)
        return "<missing>";
    bytes.resize(qsizetype(std::fread(bytes.data(), 1, size_t(bytes.size()), f)));
    std::fclose(f);
    return bytes;
}
