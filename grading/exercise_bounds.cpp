// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_bounds.h"

namespace grading {

namespace {

// Walks the text byte by byte, skipping strings and comments, and counts
// the dots of the current key (or value: a number has at most one) and the
// open brackets and braces.
class Scan {
public:
    explicit Scan(const QByteArray& text) : text_(text) {}

    std::optional<BoundsFault> run() {
        while (i_ < text_.size()) {
            const char c = text_[i_];
            if (c == '"' || c == '\'') {
                skipString(c);
                continue;
            }
            if (c == '#') {
                skipComment();
                continue;
            }
            if (c == '.' && ++dots_ >= MaxKeyParts)
                return fault(QStringLiteral("a key of more than %1 dotted parts").arg(MaxKeyParts));
            if (c == '[' || c == '{') {
                dots_ = 0;
                if (++depth_ > MaxNesting)
                    return fault(QStringLiteral("lists and tables nested more than %1 deep")
                                     .arg(MaxNesting));
            } else if (c == ']' || c == '}') {
                dots_ = 0;
                depth_ = depth_ > 0 ? depth_ - 1 : 0;
            } else if (c == '=' || c == ',' || c == '\n') {
                dots_ = 0;
            }
            advance();
        }
        return std::nullopt;
    }

private:
    void advance() {
        if (text_[i_] == '\n') {
            ++line_;
            lineStart_ = i_ + 1;
        }
        ++i_;
    }

    bool startsHere(const char* s) const { return QByteArrayView(text_).sliced(i_).startsWith(s); }

    // A basic string ("..."), with escapes, or a literal one ('...'), each
    // also in its multi-line form of three quotes.
    void skipString(char quote) {
        const QByteArray three(3, quote);
        const bool multiLine = startsHere(three.constData());
        for (int k = 0; k < (multiLine ? 3 : 1); ++k)
            advance();
        while (i_ < text_.size()) {
            if (quote == '"' && text_[i_] == '\\' && i_ + 1 < text_.size()) {
                advance();
                advance();
                continue;
            }
            if (multiLine ? startsHere(three.constData()) : text_[i_] == quote) {
                for (int k = 0; k < (multiLine ? 3 : 1); ++k)
                    advance();
                return;
            }
            if (!multiLine && text_[i_] == '\n')
                return; // the parser reports the unclosed string
            advance();
        }
    }

    void skipComment() {
        while (i_ < text_.size() && text_[i_] != '\n')
            advance();
    }

    BoundsFault fault(const QString& what) const {
        return {line_, i_ - lineStart_ + 1,
                what + QStringLiteral("; an exercise file needs no more than a few")};
    }

    const QByteArray& text_;
    qsizetype i_ = 0;
    int64_t line_ = 1;
    qsizetype lineStart_ = 0;
    int dots_ = 0;
    int depth_ = 0;
};

} // namespace

QString exerciseTooLarge() {
    return QStringLiteral("larger than %1 MB, too large for an exercise")
        .arg(MaxExerciseBytes / (1024 * 1024));
}

std::optional<BoundsFault> findBoundsFault(const QByteArray& text) {
    return Scan(text).run();
}

} // namespace grading
