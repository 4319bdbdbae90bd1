// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <vector>

// Every picture the panel shows, under the file name the app loads it from.
struct Picture {
    QString file;
    QImage image;
    // The app treats this picture's white pixels as see-through.
    bool transparent = false;
};

std::vector<Picture> pictureSet();
