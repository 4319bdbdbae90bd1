// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_set.h"

#include "backdrop.h"
#include "keys.h"
#include "lamps.h"
#include "led_glyphs.h"
#include "look.h"

namespace {

// Pushes the key's two pictures, the "_on" file first, drawn with the flag false, then the "_off"
// file, drawn with it true.
void addKey(std::vector<Picture>& set, const QString& stem, keys::Legend legend, Lettering& words) {
    set.push_back({stem + "_on.gif", keys::key(legend, false, words)});
    set.push_back({stem + "_off.gif", keys::key(legend, true, words)});
}

} // namespace

// Yields exactly the seven files that panel_words::places names rooms in: the backdrop and both
// faces of the run, step and reset keys.
std::vector<Picture> wordPictures(Lettering& words) {
    std::vector<Picture> set;
    set.push_back({"bkgrnd.gif", backdrop(words)});
    addKey(set, "play", keys::Legend::Run, words);
    addKey(set, "step", keys::Legend::Step, words);
    addKey(set, "reset", keys::Legend::Reset, words);
    return set;
}

std::vector<Picture> pictureSet(Lettering& words) {
    std::vector<Picture> set;
    // Only the icon and the two lamps are marked transparent, so their white pixels are the ones
    // the app shows through.
    set.push_back({"icon.gif", lamps::icon(), true});
    // Builds the word pictures through wordPictures, so the full set and a single language's set
    // come out alike.
    for (Picture& picture : wordPictures(words))
        set.push_back(std::move(picture));
    addKey(set, "up", keys::Legend::Up, words);
    addKey(set, "down", keys::Legend::Down, words);
    addKey(set, "plus", keys::Legend::Plus, words);
    addKey(set, "minus", keys::Legend::Minus, words);
    set.push_back({"bullet.gif", lamps::lit(), true});
    set.push_back({"bullet2.gif", lamps::socket(), true});
    for (const char* op : {"inc", "deb", "end"}) {
        const QString word = QString::fromLatin1(op).toUpper();
        // Each operation gives a red and a green file, e.g. "inc" becomes "INC" drawn into
        // "incR.gif" and "incG.gif".
        set.push_back({QString::fromLatin1(op) + "R.gif", led::word(word, look::ledRed)});
        set.push_back({QString::fromLatin1(op) + "G.gif", led::word(word, look::ledGreen)});
    }
    set.push_back({"noOp.gif", led::blankWord()});
    // Ten red digits "R0.gif" to "R9.gif", then the ten green ones.
    for (int d = 0; d < 10; ++d)
        set.push_back({QStringLiteral("R%1.gif").arg(d), led::digit(d, look::ledRed)});
    for (int d = 0; d < 10; ++d)
        set.push_back({QStringLiteral("G%1.gif").arg(d), led::digit(d, look::ledGreen)});
    set.push_back({"none.gif", led::blankDigit()});
    set.push_back({"brkpt.gif", led::breakpointMark()});
    return set;
}
