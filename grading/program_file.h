#pragma once

#include <QByteArray>
#include <QString>

namespace grading {

// A program file's text as the window's program pane holds it after File >
// Open, which is what Run loads: UTF-8 (its byte order mark dropped) or,
// when the bytes are not UTF-8, Latin-1; every CR LF, CR or LF one line feed.
// Fault messages then name the lines the student sees in the window.
QString programFileText(const QByteArray& bytes);

} // namespace grading
