// SPDX-License-Identifier: GPL-3.0-or-later
#include "string_places.h"

namespace grading {

namespace {

// Walks the source a character at a time, keeping its place.
class Cursor {
public:
    Cursor(QByteArrayView source, SourcePlace at) : s_(source), place_(at) {}

    // Walks from the file's start, counting line feeds to reach the line and then whole UTF-8
    // characters to reach the column. It is false when the file has fewer lines than asked for, or
    // when the place lies at or past the end.
    bool seek() {
        SourcePlace p{1, 1};
        while (i_ < s_.size() && p.line < place_.line)
            if (s_[i_++] == '\n')
                ++p.line;
        for (; p.column < place_.column && i_ < s_.size(); ++p.column)
            step();
        return i_ < s_.size() && p.line == place_.line;
    }
    bool atEnd() const { return i_ >= s_.size(); }
    bool startsWith(QByteArrayView token) const { return s_.sliced(i_).startsWith(token); }
    char current() const { return s_[i_]; }
    SourcePlace place() const { return place_; }

    // One character (a UTF-8 sequence) forward; a line feed starts the next line.
    void advance() {
        // A line feed is a single byte, so the column restarts at 1 without stepping over any
        // continuation bytes.
        if (s_[i_] == '\n') {
            ++i_;
            place_ = {place_.line + 1, 1};
            return;
        }
        step();
        ++place_.column;
    }
    void skip(qsizetype characters) {
        for (qsizetype k = 0; k < characters && !atEnd(); ++k)
            advance();
    }

private:
    // Continuation bytes have the form 10xxxxxx, so one call moves past one whole UTF-8 sequence
    // and columns count characters, not bytes.
    void step() {
        ++i_;
        while (i_ < s_.size() && (uint8_t(s_[i_]) & 0xC0) == 0x80)
            ++i_;
    }

    QByteArrayView s_;
    SourcePlace place_;
    qsizetype i_ = 0;
};

// advance treats '\r' as an ordinary character, so "\r\n" is skipped as two characters and still
// counts as one line break.
bool isLineBreak(const Cursor& c) {
    return c.startsWith("\n") || c.startsWith("\r\n");
}

void skipLineBreak(Cursor& c) {
    c.skip(c.startsWith("\r\n") ? 2 : 1);
}

// A backslash at the end of a line in a multi-line basic string: it and
// every space and line break after it stand for nothing.
bool skipLineEndingBackslash(Cursor& c) {
    // Works on a copy so that c stays on the backslash unless spaces or tabs and then a line break
    // follow it. Otherwise it is an ordinary escape.
    Cursor ahead = c;
    ahead.advance();
    while (!ahead.atEnd() && (ahead.current() == ' ' || ahead.current() == '\t'))
        ahead.advance();
    if (ahead.atEnd() || !isLineBreak(ahead))
        return false;
    while (!ahead.atEnd() &&
           (ahead.current() == ' ' || ahead.current() == '\t' || isLineBreak(ahead)))
        ahead.advance();
    c = ahead;
    return true;
}

} // namespace

std::vector<SourcePlace> stringLinePlaces(QByteArrayView source, SourcePlace quote) {
    Cursor c(source, quote);
    if (!c.seek())
        return {};
    const bool basic = c.current() == '"';
    const bool multiLine = c.startsWith(basic ? "\"\"\"" : "'''");
    if (!basic && c.current() != '\'')
        return {};
    const QByteArrayView close = multiLine ? (basic ? "\"\"\"" : "'''") : (basic ? "\"" : "'");
    // Opening quotes are the same characters as the closing ones, so skipping close.size()
    // characters passes them.
    c.skip(close.size());
    if (multiLine && isLineBreak(c))
        skipLineBreak(c);
    std::vector<SourcePlace> lines{c.place()};
    while (!c.atEnd() && !c.startsWith(close)) {
        if (basic && c.startsWith("\\n")) {
            c.skip(2);
            lines.push_back(c.place());
        } else if (basic && c.current() == '\\') {
            if (!(multiLine && skipLineEndingBackslash(c)))
                c.skip(2);
        } else if (isLineBreak(c)) {
            skipLineBreak(c);
            lines.push_back(c.place());
        } else {
            c.advance();
        }
    }
    return lines;
}

} // namespace grading
