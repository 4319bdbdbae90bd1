// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resource_finder.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <memory>

namespace panel {

// Every picture of the panel: accessor name, file in the resource folder,
// and whether its white pixels are see-through.
#define PELMORA_PICTURES(X)                                                                        \
    X(PLMicon, "icon.gif", true)                                                                   \
    X(bkgrnd, "bkgrnd.gif", false)                                                                 \
    X(playon, "play_on.gif", false)                                                                \
    X(playoff, "play_off.gif", false)                                                              \
    X(stepon, "step_on.gif", false)                                                                \
    X(stepoff, "step_off.gif", false)                                                              \
    X(reseton, "reset_on.gif", false)                                                              \
    X(resetoff, "reset_off.gif", false)                                                            \
    X(upon, "up_on.gif", false)                                                                    \
    X(upoff, "up_off.gif", false)                                                                  \
    X(downon, "down_on.gif", false)                                                                \
    X(downoff, "down_off.gif", false)                                                              \
    X(pluson, "plus_on.gif", false)                                                                \
    X(plusoff, "plus_off.gif", false)                                                              \
    X(minuson, "minus_on.gif", false)                                                              \
    X(minusoff, "minus_off.gif", false)                                                            \
    X(bullet, "bullet.gif", true)                                                                  \
    X(bullet2, "bullet2.gif", true)                                                                \
    X(incR, "incR.gif", false)                                                                     \
    X(debR, "debR.gif", false)                                                                     \
    X(endR, "endR.gif", false)                                                                     \
    X(incG, "incG.gif", false)                                                                     \
    X(debG, "debG.gif", false)                                                                     \
    X(endG, "endG.gif", false)                                                                     \
    X(noOp, "noOp.gif", false)                                                                     \
    X(R0, "R0.gif", false)                                                                         \
    X(R1, "R1.gif", false)                                                                         \
    X(R2, "R2.gif", false)                                                                         \
    X(R3, "R3.gif", false)                                                                         \
    X(R4, "R4.gif", false)                                                                         \
    X(R5, "R5.gif", false)                                                                         \
    X(R6, "R6.gif", false)                                                                         \
    X(R7, "R7.gif", false)                                                                         \
    X(R8, "R8.gif", false)                                                                         \
    X(R9, "R9.gif", false)                                                                         \
    X(G0, "G0.gif", false)                                                                         \
    X(G1, "G1.gif", false)                                                                         \
    X(G2, "G2.gif", false)                                                                         \
    X(G3, "G3.gif", false)                                                                         \
    X(G4, "G4.gif", false)                                                                         \
    X(G5, "G5.gif", false)                                                                         \
    X(G6, "G6.gif", false)                                                                         \
    X(G7, "G7.gif", false)                                                                         \
    X(G8, "G8.gif", false)                                                                         \
    X(G9, "G9.gif", false)                                                                         \
    X(none, "none.gif", false)                                                                     \
    X(brkpt, "brkpt.gif", false)

// The panel's pictures, each read on its first request and kept. A picture
// that could not be read is looked for again at its next request, so a
// resource folder that appears later is still used.
class Pictures {
public:
    // The finder is shared with its other users. Construction only stores it, and no picture is
    // read until it is first asked for.
    explicit Pictures(std::shared_ptr<ResourceFinder> resources);

// The list is expanded here to declare one parameterless accessor per entry. pictures.cpp expands
// it twice more: once for the accessor bodies, which call load with the entry's file and flag, and
// once for byName. A new entry therefore gains a declaration, a definition and a byName match
// together. For example, bkgrnd() reads "bkgrnd.gif" as it is, while bullet() reads "bullet.gif"
// with white made see-through. The accessors are not const because a first request fills the
// cache.
#define PELMORA_PICTURE_ACCESSOR(name, file, transparent) QPixmap name();
    PELMORA_PICTURES(PELMORA_PICTURE_ACCESSOR)
#undef PELMORA_PICTURE_ACCESSOR

    // The picture for a resource name such as "bkgrnd"; null for an unknown one.
    QPixmap byName(const QString& name);

private:
    // The cache is checked first. Otherwise the file's path is resolved, and an empty path or a
    // failed decode reports the file as missing. That case returns a null pixmap without caching
    // it, which is what makes the next request look again. When the flag is set, white
    // colour-table entries become transparent before the picture is kept. The cache is keyed by
    // file name alone, not by the flag, which holds only while each file appears in the list once.
    QPixmap load(const QString& file, bool transparent);

    // The pointer is never null-checked before use, so a Pictures built with a null finder fails
    // on its first uncached request.
    std::shared_ptr<ResourceFinder> resources_;
    // The cache holds only pictures that were read successfully, keyed by file name such as
    // "bkgrnd.gif"; byName matches accessor names such as "bkgrnd" instead. Nothing is ever
    // removed, so each picture lasts as long as this object. Returning a QPixmap by value shares
    // its data with the cached copy rather than duplicating the pixels.
    QHash<QString, QPixmap> cache_;
};

} // namespace panel
