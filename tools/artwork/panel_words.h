// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel_geometry.h"

#include <QRect>
#include <array>

// The words the panel's pictures carry, in every language the window
// speaks, and the room each word has in its picture. The artwork draws
// every language from this one table and writes nothing for a language with
// a word its room cannot hold; the tests read the rooms from here to check
// the pictures the artwork wrote.
namespace panel_words {

enum Word {
    Machine,
    Version,
    Registers,
    Program,
    Control,
    LineColumn,
    OperationColumn,
    RegisterColumn,
    TargetsColumn,
    Run,
    Step,
    Reset,
    WordCount
};

struct Language {
    // The folder under the resource folder that holds the language's
    // pictures, named as the translations are; English, the language the
    // pictures are first drawn in, lies at the top of the resource folder.
    const char* folder;
    // Capitals, in UTF-8, as the panel shows them.
    std::array<const char*, WordCount> words;
};

// The keys and group names say what the screen reader says for the same
// part, so that a sighted and a blind student use the same words.
inline constexpr std::array<Language, 6> languages{{
    {"",
     {"REGISTER MACHINE", "VER.", "REGISTERS", "PROGRAM", "CONTROL", "LINE", "OP", "REG", "TARGETS",
      "RUN", "STEP", "RESET"}},
    {"de",
     {"REGISTERMASCHINE", "VER.", "REGISTER", "PROGRAMM", "STEUERUNG", "ZEILE", "OP", "REG",
      "ZIELE", "START", "SCHRITT", "ZURÜCKSETZEN"}},
    {"fr",
     {"MACHINE À REGISTRES", "VER.", "REGISTRES", "PROGRAMME", "COMMANDE", "LIGNE", "OP", "REG",
      "CIBLES", "LANCER", "PAS", "RÉINITIALISER"}},
    {"es",
     {"MÁQUINA DE REGISTROS", "VER.", "REGISTROS", "PROGRAMA", "CONTROL", "LÍNEA", "OP", "REG",
      "DESTINOS", "EJECUTAR", "PASO", "REINICIAR"}},
    {"it",
     {"MACCHINA A REGISTRI", "VER.", "REGISTRI", "PROGRAMMA", "CONTROLLO", "RIGA", "OP", "REG",
      "SALTI", "ESEGUI", "PASSO", "AZZERA"}},
    {"pt_BR",
     {"MÁQUINA DE REGISTRADORES", "VER.", "REGISTRADORES", "PROGRAMA", "CONTROLE", "LINHA", "OP",
      "REG", "DESTINOS", "EXECUTAR", "PASSO", "REINICIAR"}},
}};

// The listing's dark well, a little wider than its cells, with the column
// heads in its top strip.
constexpr QRect listingWell() {
    const QRect cells = geometry::listingArea();
    return {cells.left() - 6, cells.top() - 15, cells.width() + 9, cells.height() + 19};
}
// The faint rule between column `left` and the next.
constexpr int columnRule(int left) {
    const auto& before = geometry::listingColumns[size_t(left)];
    return (before.left + before.width + geometry::listingColumns[size_t(left) + 1].left) / 2;
}

struct Place {
    Word word;
    const char* file;
    // Everything the word's ink may cover, in the picture's pixels. The
    // room's outermost pixels stay clear of it.
    QRect room;
};

namespace detail {

constexpr int columnHeadRoomTop = listingWell().top() + 1;
constexpr int columnHeadHeight = 10;
constexpr QRect columnHead(int left, int right) {
    return {left, columnHeadRoomTop, right - left + 1, columnHeadHeight};
}
// A key's face inside its rim, where its sign and word are centred.
constexpr QRect keyFace(QSize key) {
    return {2, 2, key.width() - 4, key.height() - 4};
}

} // namespace detail

// The headings reach as far as the next heading, or to a little short of
// the version plate; the column heads as far as the rules between the
// columns.
inline constexpr std::array<Place, 15> places{{
    {Machine, "bkgrnd.gif", {16, 32, 214, 15}},
    {Version, "bkgrnd.gif", {235, 47, 24, 9}},
    {Registers, "bkgrnd.gif", {14, 53, 142, 14}},
    {Program, "bkgrnd.gif", {159, 53, 70, 14}},
    {Control, "bkgrnd.gif", {153, 279, 160, 14}},
    {LineColumn, "bkgrnd.gif", detail::columnHead(listingWell().left() + 1, columnRule(1) - 1)},
    {OperationColumn, "bkgrnd.gif", detail::columnHead(columnRule(1) + 1, columnRule(2) - 1)},
    {RegisterColumn, "bkgrnd.gif", detail::columnHead(columnRule(2) + 1, columnRule(3) - 1)},
    {TargetsColumn, "bkgrnd.gif", detail::columnHead(columnRule(3) + 1, listingWell().right() - 1)},
    {Run, "play_on.gif", detail::keyFace(geometry::runButton.size())},
    {Run, "play_off.gif", detail::keyFace(geometry::runButton.size())},
    {Step, "step_on.gif", detail::keyFace(geometry::stepButton.size())},
    {Step, "step_off.gif", detail::keyFace(geometry::stepButton.size())},
    {Reset, "reset_on.gif", detail::keyFace(geometry::resetButton.size())},
    {Reset, "reset_off.gif", detail::keyFace(geometry::resetButton.size())},
}};

constexpr QRect room(Word word) {
    for (const Place& place : places)
        if (place.word == word)
            return place.room;
    return {};
}

} // namespace panel_words
