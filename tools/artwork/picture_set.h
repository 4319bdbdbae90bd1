// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <vector>

class Lettering;

// Every picture the panel shows, under the file name the app loads it from.
struct Picture {
    QString file;
    QImage image;
    // The app treats this picture's white pixels as see-through.
    bool transparent = false;
};

// Every picture, in the lettering's language.
std::vector<Picture> pictureSet(Lettering& words);
// Only the pictures that carry words: what another language changes.
std::vector<Picture> wordPictures(Lettering& words);
