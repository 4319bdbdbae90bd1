// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the panel into the resource folder as GIF, with
// the pictures that carry words again in a folder of each other language, the
// panel mock-up and contact sheet into the documentation folder as PNG, and
// the desktop's icons into a hicolor icon theme folder as PNG at every size
// and as SVG for the scalable ones.
//
//   pelmora-artwork RESOURCE_DIR DOCS_DIR ICON_THEME_DIR

#include "desktop_icons.h"
#include "gif_file.h"
#include "lettering.h"
#include "mockup.h"
#include "paint_kit.h"
#include "palette.h"
#include "picture_set.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <functional>
#include <tuple>

namespace {

// The pictures as the GIF files hold them, so the documentation shows
// exactly what the app will.
QImage decoded(const IndexedImage& indexed) {
    QImage img(indexed.width, indexed.height, QImage::Format_RGB32);
    for (int y = 0; y < indexed.height; ++y)
        for (int x = 0; x < indexed.width; ++x)
            img.setPixel(x, y, indexed.colours[indexed.indices[size_t(y * indexed.width + x)]]);
    return img;
}

bool fail(const QString& what) {
    std::fprintf(stderr, "pelmora-artwork: %s\n", qPrintable(what));
    return false;
}

bool writePicture(const QDir& folder, Picture& pic, const IndexedImage& indexed) {
    const QString error = writeGif(folder.filePath(pic.file), indexed);
    if (!error.isEmpty())
        return fail(pic.file + ": " + error);
    pic.image = decoded(indexed);
    return true;
}

bool writePictures(const QDir& resources, std::vector<Picture>& pictures) {
    for (auto& pic : pictures)
        if (!writePicture(resources, pic, quantise(pic.image)))
            return false;
    return true;
}

// Nothing is written for a language one of whose words does not fit.
bool lettered(const Lettering& words) {
    for (const QString& word : words.unfit())
        fail(QStringLiteral("%1: does not fit: %2")
                 .arg(words.folder().isEmpty() ? QStringLiteral("English") : words.folder(), word));
    return words.unfit().isEmpty();
}

// The other languages' pictures in their folders beside the English ones.
// What a language leaves unchanged keeps the English picture's colours, so
// its pictures differ from the English ones in the words alone.
bool writeLanguages(const QDir& resources) {
    Lettering english(panel_words::languages.front());
    const std::vector<Picture> originals = wordPictures(english);
    bool allLettered = true;
    for (const panel_words::Language& language : panel_words::languages) {
        Lettering words(language);
        if (words.folder().isEmpty())
            continue;
        std::vector<Picture> pictures = wordPictures(words);
        // Every language's misfits are told before the tool gives up.
        if (!lettered(words)) {
            allLettered = false;
            continue;
        }
        if (!resources.mkpath(words.folder()))
            return fail("cannot create " + resources.filePath(words.folder()));
        const QDir folder(resources.filePath(words.folder()));
        for (size_t i = 0; i < pictures.size(); ++i)
            if (!writePicture(folder, pictures[i],
                              quantiseLike(pictures[i].image, originals[i].image)))
                return false;
    }
    return allLettered;
}

bool writePng(const QDir& docs, const QString& file, const QImage& image) {
    return image.save(docs.filePath(file), "PNG") || fail("cannot write " + docs.filePath(file));
}

bool writeSvg(const QDir& folder, const QString& file, const QString& title,
              const std::function<void(QPainter&, int)>& paint) {
    constexpr int size = desktop_icons::ScalableSize;
    QSvgGenerator svg;
    svg.setFileName(folder.filePath(file));
    svg.setSize({size, size});
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Drawn by pelmora-artwork"));
    QPainter p;
    if (!p.begin(&svg))
        return fail("cannot write " + folder.filePath(file));
    paint(p, size);
    return p.end() || fail("cannot write " + folder.filePath(file));
}

// Both icons as SVG, in the theme's scalable/CONTEXT/ folders.
bool writeScalableIcons(const QDir& theme) {
    for (const auto& [context, name, title, paint] :
         {std::tuple{"apps", "org.pelmora.Pelmora", "Pelmora", &desktop_icons::paintApplication},
          std::tuple{"mimetypes", "text-x-pelmora", "Pelmora program",
                     &desktop_icons::paintProgramFile}}) {
        const QString path = QStringLiteral("scalable/") + context;
        if (!theme.mkpath(path) ||
            !writeSvg(QDir(theme.filePath(path)), QStringLiteral("%1.svg").arg(name), title, paint))
            return false;
    }
    return true;
}

// Every size of both icons, in the theme's SIZExSIZE/CONTEXT/ folders.
bool writeIcons(const QDir& theme) {
    for (int size : desktop_icons::sizes()) {
        const QString folder = QStringLiteral("%1x%1/").arg(size);
        for (const auto& [context, name, image] :
             {std::tuple{"apps", "org.pelmora.Pelmora", desktop_icons::application(size)},
              std::tuple{"mimetypes", "text-x-pelmora", desktop_icons::programFile(size)}}) {
            const QString path = folder + context;
            if (!theme.mkpath(path) ||
                !writePng(QDir(theme.filePath(path)), QStringLiteral("%1.png").arg(name), image))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: pelmora-artwork RESOURCE_DIR DOCS_DIR ICON_THEME_DIR\n");
        return 2;
    }
    const QDir resources(args[1]), docs(args[2]), icons(args[3]);
    if (!QDir().mkpath(resources.path()) || !QDir().mkpath(docs.path()) ||
        !QDir().mkpath(icons.path()))
        return fail("cannot create the output folders") ? 0 : 1;
    paint::loadFonts();
    Lettering english(panel_words::languages.front());
    std::vector<Picture> pictures = pictureSet(english);
    const bool ok = lettered(english) && writePictures(resources, pictures) &&
                    writeLanguages(resources) &&
                    writePng(docs, "panel.png", mockup::panel(pictures)) &&
                    writePng(docs, "contact-sheet.png", mockup::contactSheet(pictures)) &&
                    writeIcons(icons) && writeScalableIcons(icons);
    return ok ? 0 : 1;
}
